// On a phone or a small tablet the page is laid out wide enough for the
// whole window and shown at the scale that fits it to the screen: its width
// upright, and its height too on its side. Pinch-zoom stays the user's.
// Run in the page's head, before its first layout; again when the screen
// turns.
'use strict';

(() => {
  // The window's outer 594 x 375 pixels and the page's 24-pixel margin
  // around it (page.css).
  const PageWidth = 594 + 2 * 24;
  const PageHeight = 375 + 2 * 24;

  function fit() {
    const meta = document.querySelector('meta[name="viewport"]');
    // Some browsers give the screen's size upright whichever way it is held.
    const upright = window.matchMedia('(orientation: portrait)').matches;
    const [short, long] = [window.screen.width, window.screen.height].sort((a, b) => a - b);
    const [width, height] = upright ? [short, long] : [long, short];
    if (!meta || !(width > 0 && height > 0)) return;
    const scale = Math.min(1, width / PageWidth, height / PageHeight);
    meta.content = scale === 1
      ? 'width=device-width, initial-scale=1'
      : `width=${Math.ceil(width / scale)}, initial-scale=${scale.toFixed(4)}`;
  }

  fit();
  window.matchMedia('(orientation: portrait)').addEventListener('change', fit);
})();
