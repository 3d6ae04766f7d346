// What a release on the plot did, told where the user is looking: on a
// phone, zoomed in on the plot, the counters and the lists may be off the
// screen, so a short note shows at the bottom of what the screen shows.
'use strict';

(() => {
  const ShownMilliseconds = 2500;
  let hideTimer = 0;

  function visible(el) {
    const view = window.visualViewport;
    const box = el.getBoundingClientRect();
    if (!view) return box.top >= 0 && box.left >= 0 && box.bottom <= window.innerHeight && box.right <= window.innerWidth;
    // The visual viewport, in the layout viewport's coordinates.
    return box.left >= view.offsetLeft && box.top >= view.offsetTop &&
      box.right <= view.offsetLeft + view.width && box.bottom <= view.offsetTop + view.height;
  }

  function lastRow(id) {
    const list = document.getElementById(id);
    return list && list.lastElementChild ? list.lastElementChild.textContent : '';
  }

  function show(text) {
    const note = document.getElementById('plot-note');
    const view = window.visualViewport || { pageLeft: window.scrollX, pageTop: window.scrollY,
      width: window.innerWidth, height: window.innerHeight, scale: 1 };
    note.textContent = text;
    note.hidden = false;
    // Its size on the screen whatever the zoom, at the bottom left of it.
    const scale = 1 / view.scale;
    note.style.transform = `scale(${scale})`;
    note.style.left = `${view.pageLeft + 8 * scale}px`;
    note.style.top = `${view.pageTop + view.height - (note.offsetHeight + 8) * scale}px`;
    clearTimeout(hideTimer);
    hideTimer = setTimeout(() => { note.hidden = true; }, ShownMilliseconds);
  }

  // The count as a press on the plot found it, to tell what its release did
  // (controls.js's "plotrelease", after the program has taken it).
  let countBefore = null;
  document.addEventListener('pointerdown', (e) => {
    const count = document.getElementById('Edit1');
    if (count && e.target.closest && e.target.closest('.paintbox')) countBefore = count.value;
  }, true);
  document.addEventListener('plotrelease', () => {
    const count = document.getElementById('Edit1');
    const before = countBefore;
    countBefore = null;
    if (before === null || !count || document.getElementById('error-box').open) return;
    if (visible(count) && visible(document.getElementById('ListBox1'))) return;
    if (count.value !== before) show(`Punto ${count.value}: x = ${lastRow('ListBox1')}, y = ${lastRow('ListBox2')}`);
    else show('Nessun punto nuovo: la colonna ne ha già uno, o i punti sono 51.');
  });
})();
