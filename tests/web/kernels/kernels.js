// Shows each line the check prints; "done" ends it.
'use strict';
var Module = {
  print: (line) => {
    if (line === 'done') document.body.dataset.done = 'true';
    else document.getElementById('figures').textContent += `${line}\n`;
  },
  printErr: (line) => console.error(line),
};
