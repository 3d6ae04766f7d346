// Shows each line the benchmark prints; "done" ends it.
'use strict';
var Module = {
  print: (line) => {
    if (line === 'done') document.body.dataset.done = 'true';
    else document.getElementById('times').textContent += `${line}\n`;
  },
  printErr: (line) => console.error(line),
};
