// How the page is laid out for the screen, and at what scale. On a phone held
// upright, too narrow for the designed window at a legible size, the page is
// laid out for the phone (window-layout.js): the plot across the screen at
// its own pixels, at most shrunk to fit, the rest of the window under it.
// Anywhere else the designed window, shown at the scale that fits it whole
// in what the screen shows of the page: its width, and its height too.
// Sized from the visual viewport, which leaves out the browser's own bars,
// and fitted again whenever that changes. Pinch-zoom stays the user's.
// Run in the page's head, before its first layout.
'use strict';

const PageViewport = (() => {
  // The window's outer 594 x 375 pixels and the page's 24-pixel margin
  // around it (page.css).
  const PageWidth = 594 + 2 * 24;
  const PageHeight = 375 + 2 * 24;
  // The plot's width: on a phone the page is never narrower.
  const PlotWidth = 369;

  // What the screen shows of the page, in CSS pixels at a scale of 1,
  // whatever the page's zoom.
  function visibleSize() {
    const v = window.visualViewport;
    if (v && v.width > 0 && v.height > 0) return [v.width * v.scale, v.height * v.scale];
    // Some browsers give the screen's size upright whichever way it is held.
    const upright = window.matchMedia('(orientation: portrait)').matches;
    const [short, long] = [window.screen.width, window.screen.height].sort((a, b) => a - b);
    return upright ? [short, long] : [long, short];
  }

  // Upright, on a screen too narrow for the window: 'phone'; else 'window'.
  // `width` is the page's layout width in CSS pixels, `scale` the page's.
  function choose(visibleWidth, visibleHeight, screenShort) {
    if (visibleHeight > visibleWidth && Math.min(screenShort, visibleWidth) < PageWidth) {
      const scale = Math.min(1, visibleWidth / PlotWidth);
      return { layout: 'phone', width: Math.max(PlotWidth, Math.round(visibleWidth)), scale };
    }
    const scale = Math.min(1, visibleWidth / PageWidth, visibleHeight / PageHeight);
    return { layout: 'window', width: Math.ceil(visibleWidth / scale), scale };
  }

  let current = { layout: 'window', width: 0, scale: 1 };

  function fit() {
    const meta = document.querySelector('meta[name="viewport"]');
    const [width, height] = visibleSize().map(Math.round);
    if (!(width > 0 && height > 0)) return;
    const screenShort = Math.min(window.screen.width, window.screen.height) || width;
    const chosen = choose(width, height, screenShort);
    const content = chosen.scale === 1
      ? 'width=device-width, initial-scale=1'
      : `width=${chosen.width}, initial-scale=${chosen.scale.toFixed(4)}`;
    // Written only when it changes: a pinch-zoom of the user's changes the
    // visual viewport but not what it shows at a scale of 1.
    if (meta && meta.content !== content) meta.content = content;
    const changed = chosen.layout !== current.layout || chosen.width !== current.width;
    current = chosen;
    document.documentElement.dataset.layout = chosen.layout;
    if (changed) window.dispatchEvent(new Event('pagelayout'));
  }

  fit();
  window.matchMedia('(orientation: portrait)').addEventListener('change', fit);
  window.addEventListener('orientationchange', fit);
  window.addEventListener('resize', fit);
  if (window.visualViewport) {
    window.visualViewport.addEventListener('resize', fit);
    window.visualViewport.addEventListener('scroll', fit);
  }

  // The layout chosen last: 'phone' or 'window', the page's width in CSS
  // pixels and its scale.
  return { current: () => current, choose };
})();
