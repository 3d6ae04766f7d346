// A session in a link: index.html#replay=SCRIPT (URL-encoded) runs SCRIPT,
// in the replay tool's language, on the window as its user would have done
// it. The program reads it whole first and refuses a script with a bad line
// (FragmentReplay.cpp); the page then runs it here, a slice of actions at a
// time, so that a long script never holds the page for more than
// SliceMilliseconds. Its progress shows beside the window; Escape or the
// "Interrompi" button stops it; its first error box ends it.
'use strict';

const LinkRunner = (() => {
  const Prefix = '#replay=';
  // A frame's worth of work is the aim; no slice may block the page longer
  // than 50 ms, and the next action is not begun when the longest one so
  // far would take the slice beyond this.
  const SliceMilliseconds = 25;
  // Lines read between two looks at the clock.
  const LinesPerRead = 500;

  // The script of an address's fragment: null when there is none, an Error
  // when it is not URL-encoded text.
  function scriptOf(hash) {
    if (!hash.startsWith(Prefix)) return null;
    try {
      return decodeURIComponent(hash.slice(Prefix.length));
    } catch {
      return new Error('#replay: lo script non è testo codificato per URL');
    }
  }

  // The script reader's words for a bad line (those the replay tool
  // prints), in the page's language (FragmentReplay.cpp asks for them); the quoted words of the script are
  // kept as the reader quoted them. Words of a reader newer than this table
  // are shown as they are.
  const ReaderWords = [
    [/^unknown action (.*): the actions are release X Y, set NAME TEXT and click NAME$/s,
      'azione sconosciuta $1: le azioni sono release X Y, set NOME TESTO e click NOME'],
    [/^(.*) is not a whole number of pixels$/s, '$1 non è un numero intero di pixel'],
    [/^(.*) is beyond the 32-bit range of a pixel coordinate$/s,
      '$1 è fuori dall\'intervallo a 32 bit di una coordinata in pixel'],
    [/^release needs two whole numbers: release X Y$/s, 'release vuole due numeri interi: release X Y'],
    [/^extra words after (release X Y|click \S+): (.*) \(a comment takes a line of its own\)$/s,
      'parole in più dopo $1: $2 (un commento va su una riga a sé)'],
    [/^click needs a button: click Button1 to Button4$/s, 'click vuole un pulsante: click da Button1 a Button4'],
    [/^(.*) is not a button: click takes Button1 to Button4$/s, '$1 non è un pulsante: click vuole da Button1 a Button4'],
    [/^set needs a field and its text: set NAME TEXT$/s, 'set vuole un campo e il suo testo: set NOME TESTO'],
    [/^(.*) is not a field: set takes Edit1 to Edit6$/s, '$1 non è un campo: set vuole da Edit1 a Edit6'],
    [/^a NUL byte at byte (\d+) of the line: a script is text$/s, 'un byte NUL al byte $1 della riga: uno script è testo'],
    [/^(.*) cannot be typed into: it is disabled$/s, 'in $1 non si può scrivere: è disattivato'],
  ];

  function inItalian(problem) {
    for (const [words, italian] of ReaderWords) {
      if (words.test(problem)) return problem.replace(words, italian);
    }
    return problem;
  }

  let running = null;

  function stop() {
    if (running) running.stopped = true;
  }

  const nextTask = () => new Promise((resolve) => setTimeout(resolve, 0));

  function showProgress(done, total) {
    const box = document.getElementById('link-progress');
    box.hidden = false;
    const bar = document.getElementById('link-bar');
    if (total === 0) {
      // Still being read.
      bar.removeAttribute('value');
      document.getElementById('link-count').textContent = 'Link: lettura…';
      return;
    }
    bar.max = total;
    bar.value = done;
    document.getElementById('link-count').textContent = `Link: azione ${done} di ${total}`;
  }

  function finish(status, line, total) {
    document.getElementById('link-progress').hidden = true;
    const says = {
      done: `Link eseguito: ${total} azioni.`,
      stopped: `Link interrotto alla riga ${line}.`,
      failed: `Link fermato alla riga ${line}, al suo primo errore.`,
    };
    if (status in says) PageStatus.say(says[status]);
    document.body.dataset.link = status;
    if (line) document.body.dataset.linkLine = String(line);
  }

  // Runs the script on the window; resolves when it has ended: 'done',
  // 'stopped', 'failed' (an error box), or 'refused' (a bad line).
  async function run(script) {
    // Its bytes with their length: a NUL byte in the script is one of its
    // characters, not its end.
    const length = Module.lengthBytesUTF8(script);
    const text = Module._malloc(length + 1);
    if (!text) {
      Controls.errorBox('interpolazione', '#replay: lo script è troppo lungo per la memoria.');
      return 'refused';
    }
    try {
      Module.stringToUTF8(script, text, length + 1);
      Module._WebReplayLoad(text, length);
    } finally {
      Module._free(text);
    }
    const session = running = { stopped: false, script };
    const onKey = (e) => {
      if (e.key === 'Escape' && !document.getElementById('error-box').open) stop();
    };
    window.addEventListener('keydown', onKey);
    try {
      return await runLoaded(session);
    } finally {
      window.removeEventListener('keydown', onKey);
      running = null;
    }
  }

  // The script, read whole (in slices too), then run.
  async function runLoaded(session) {
    document.body.dataset.linkStarted = String(performance.now());
    let read = 0;
    showProgress(0, 0);
    while (read === 0) {
      await nextTask();
      if (session.stopped) {
        Module._WebReplayEnd();
        finish('stopped', 0, 0);
        return 'stopped';
      }
      const start = performance.now();
      do read = Module._WebReplayRead(LinesPerRead);
      while (read === 0 && performance.now() - start < SliceMilliseconds);
    }
    if (read < 0) {
      finish('refused', 0, 0);
      return 'refused';
    }
    const total = read - 1;
    let done = 0, line = 0, status = 'done', longest = 0;
    try {
      showProgress(0, total);
      while (done < total) {
        await nextTask();
        if (session.stopped) {
          status = 'stopped';
          break;
        }
        const start = performance.now();
        do {
          const before = performance.now();
          const result = Module._WebReplayStep();
          longest = Math.max(longest, performance.now() - before);
          ++done;
          line = Math.abs(result);
          if (result < 0) status = 'failed';
        } while (status === 'done' && done < total && performance.now() - start + longest < SliceMilliseconds);
        Module._WebReplayShow();
        if (status !== 'done') break;
        showProgress(done, total);
      }
    } finally {
      Module._WebReplayEnd();
      SessionRecord.ran(session.script, line);
    }
    finish(status, line, total);
    return status;
  }

  document.getElementById('link-stop').addEventListener('click', stop);

  return { Prefix, scriptOf, run, stop, inItalian };
})();

// Another address of the page in the same tab: a new script runs on a fresh
// window, once its user has agreed to lose the points entered; back at the
// plain address the window is fresh too.
(() => {
  let shown = window.location.hash;

  function pointsEntered() {
    const count = document.getElementById('Edit1');
    return count !== null && count.value !== '';
  }

  function onHashChange() {
    const hash = window.location.hash;
    if (hash === shown) return;
    const toLink = hash.startsWith(LinkRunner.Prefix);
    const fromLink = shown.startsWith(LinkRunner.Prefix);
    if (!toLink && !(fromLink && hash === '')) {
      shown = hash;
      return;
    }
    if (toLink && pointsEntered() &&
        !window.confirm('Il nuovo link riparte da una finestra nuova: i punti inseriti andranno persi. Continuare?')) {
      // The address goes back to what the window shows.
      history.replaceState(history.state, '', shown || window.location.pathname + window.location.search);
      return;
    }
    LinkRunner.stop();
    window.location.reload();
  }

  window.addEventListener('hashchange', onHashChange);
})();
