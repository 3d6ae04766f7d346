// Starts the program on the page, then runs the script of the address's
// fragment, if it has one (index.html#replay=SCRIPT, URL-encoded).
'use strict';

const ReplayPrefix = '#replay=';

// The script of the fragment: null when there is none, an Error when it is
// not URL-encoded text.
function fragmentScript(hash) {
  if (!hash.startsWith(ReplayPrefix)) return null;
  try {
    return decodeURIComponent(hash.slice(ReplayPrefix.length));
  } catch (error) {
    return new Error('#replay: the script is not URL-encoded text');
  }
}

// The script, in the program's memory (not on its stack, which a long one
// would overflow), to WebReplay.
function replay(script) {
  const size = Module.lengthBytesUTF8(script) + 1;
  const text = Module._malloc(size);
  if (!text) {
    Controls.errorBox('interpolazione', '#replay: the script is too long for the memory.');
    return;
  }
  Module.stringToUTF8(script, text, size);
  try {
    Module._WebReplay(text);
  } finally {
    Module._free(text);
  }
}

var Module = {
  postRun: [() => {
    const script = fragmentScript(window.location.hash);
    if (script instanceof Error) Controls.errorBox('interpolazione', `${script.message}.`);
    else if (script !== null) replay(script);
    document.body.dataset.ready = 'true';
  }],
  printErr: (text) => console.error(text),
  // The program could not be loaded or started (a browser without
  // WebAssembly, say): the page says so instead of staying blank.
  onAbort: (what) => {
    const notice = document.createElement('p');
    notice.className = 'notice';
    notice.textContent = `interpolazione non può partire in questo browser (${what}).`;
    document.getElementById('desktop').append(notice);
  },
};

Controls.setUpErrorBox();

// Another script in the address: a fresh window to run it on.
window.addEventListener('hashchange', () => {
  if (window.location.hash.startsWith(ReplayPrefix)) window.location.reload();
});
