// Starts the program on the page. The WebAssembly is asked for from the
// page's head (program-file.js), the progress bar shows how much of it has
// arrived, and the window is built as soon as it is there. The window's font
// is asked for only then, so that it takes none of a slow link from the
// program: until it comes the window's texts are in a stand-in of the same
// widths (the style sheets' font list: the machine's own Liberation Sans, or
// Arimo or Arial), and once it is in, every text takes it and the page lays
// the window out again, as it would have with the font there from the
// start. Then the script of the address's fragment runs, if it has one
// (link-runner.js).
'use strict';

const PageStart = (() => {
  const FontName = 'Liberation Sans';
  const FontFile = 'fonts/LiberationSans-Regular.ttf';
  const ProgramFile = UsableProgramFile();  // program-file.js
  // Opened from a folder: the browser lets no page read its folder's files,
  // but it runs its scripts, so each file comes in a script of its own too
  // (`${file}.js`, built beside it) that hands over its bytes.
  const fromFolder = window.location.protocol === 'file:';

  function notice(text) {
    const loading = document.getElementById('loading');
    if (loading) loading.remove();
    const p = document.createElement('p');
    p.className = 'notice';
    p.setAttribute('role', 'alert');
    p.textContent = text;
    document.getElementById('desktop').append(p);
  }

  function cannotStart(what) {
    if (fromFolder) {
      notice('Questo browser non avvia Interpolazione da una cartella. Apri index.html con Chromium, Chrome, ' +
        'Edge o Firefox, oppure servi la cartella con un server web (per esempio "python3 -m http.server" ' +
        `nella cartella, poi http://localhost:8000/). (${what})`);
    } else {
      notice(`Interpolazione non può partire in questo browser (${what}).`);
    }
  }

  function showProgress(received, total) {
    const bar = document.getElementById('loading-bar');
    if (!bar) return;
    if (total > 0) {
      bar.max = total;
      bar.value = Math.min(received, total);
    }
  }

  // A file of the page's folder, as its bytes.
  async function fetchBytes(file, onProgress, asked = null) {
    const response = await (asked || fetch(file, { credentials: 'same-origin' }));
    if (!response.ok) throw new Error(`${file}: ${response.status}`);
    // The reader counts the bytes decoded: the file's size as built, or
    // else the length the server gives if it sends the file as it is
    // (compressed on the way, that length is not that of the bytes read).
    const encoding = response.headers.get('Content-Encoding');
    const sent = !encoding || encoding === 'identity' ? Number(response.headers.get('Content-Length')) || 0 : 0;
    const total = FileSizes[file] || sent;
    if (!response.body || !onProgress) return new Uint8Array(await response.arrayBuffer());
    const reader = response.body.getReader();
    const parts = [];
    let received = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      parts.push(value);
      received += value.length;
      onProgress(received, total);
    }
    const bytes = new Uint8Array(received);
    let at = 0;
    for (const part of parts) {
      bytes.set(part, at);
      at += part.length;
    }
    return bytes;
  }

  // The bytes of a file of the folder, from its script (FolderFiles).
  function scriptBytes(file) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = `${file}.js`;
      script.onload = () => {
        const text = window.FolderFiles && window.FolderFiles[file];
        if (typeof text !== 'string') {
          reject(new Error(`${file}.js holds no ${file}`));
          return;
        }
        const binary = atob(text);
        const bytes = new Uint8Array(binary.length);
        for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
        delete window.FolderFiles[file];
        resolve(bytes);
      };
      script.onerror = () => reject(new Error(`${file}.js cannot be read`));
      document.head.append(script);
    });
  }

  const program = fromFolder ? scriptBytes(ProgramFile) : fetchBytes(ProgramFile, showProgress, ProgramAnswer);

  // The window's font, once the program is there; a face added to the
  // page's fonts, which the texts in its family take as soon as it loads.
  // From a folder the browser lets the page read no font file, and its bytes
  // come from their script. Without it the window stays in the stand-in.
  let windowShown = false;
  async function loadFont() {
    const source = fromFolder ? await scriptBytes(FontFile) : `url("${FontFile}")`;
    // Swapped in when it comes: the texts are never hidden while it loads.
    const face = new FontFace(FontName, source, { display: 'swap' });
    document.fonts.add(face);
    await face.load();
    // What was placed from the stand-in's measures is placed again.
    if (windowShown) WindowLayout.arrange();
  }
  // A program that does not come is told of by cannotStart.
  program.then(() => loadFont().catch((error) => console.warn(`the window's font: ${error.message}`)), () => {});

  // Every file kept by the browser, for the page to open offline (not from
  // a folder, which has no service workers).
  function keepOffline() {
    if (!('serviceWorker' in navigator) || fromFolder) return;
    const updating = Boolean(navigator.serviceWorker.controller);
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (updating) PageStatus.say('Scaricata una nuova versione della pagina: sarà usata alla prossima apertura.');
    });
    navigator.serviceWorker.register('service-worker.js', { updateViaCache: 'none' })
      .catch((error) => console.warn(`the page cannot be kept for offline use: ${error.message}`));
  }

  const ready = () => {
    const loading = document.getElementById('loading');
    if (loading) loading.remove();
    windowShown = true;
    WindowLayout.arrange();
    document.getElementById('page-tools').hidden = false;
    keepOffline();
  };

  return { program, cannotStart, ready };
})();

var Module = {
  // The program's bytes, compiled once they are all there.
  instantiateWasm: (imports, receiveInstance) => {
    PageStart.program
      .then((bytes) => WebAssembly.instantiate(bytes, imports))
      .then(({ instance, module }) => receiveInstance(instance, module))
      .catch((error) => PageStart.cannotStart(error.message || String(error)));
    return {};
  },
  postRun: [() => {
    PageStart.ready();
    SessionRecord.start();
    // In a task of its own, after the window's first frame.
    setTimeout(async () => {
      const script = LinkRunner.scriptOf(window.location.hash);
      if (script instanceof Error) Controls.errorBox('interpolazione', `${script.message}.`);
      else if (script !== null) await LinkRunner.run(script);
      document.body.dataset.ready = 'true';
    }, 0);
  }],
  printErr: (text) => console.error(text),
  // The program could not be loaded or started (a browser without
  // WebAssembly, say): the page says so instead of staying blank.
  onAbort: (what) => PageStart.cannotStart(String(what)),
};

Controls.setUpErrorBox();
