// Each button runs its call on the page's sound output; #played tells what
// the last Play answered (1 taken, 0 refused). Ready once the program is.
'use strict';
var Module = {
  onRuntimeInitialized: () => {
    const play = (which) => {
      document.getElementById('played').textContent = String(Module._SoundTestPlay(which));
    };
    document.getElementById('sweep').addEventListener('click', () => play(0));
    document.getElementById('long').addEventListener('click', () => play(1));
    document.getElementById('stop').addEventListener('click', () => Module._SoundTestStop());
    document.body.dataset.ready = 'true';
  },
  printErr: (line) => console.error(line),
};
