// Where each window's controls stand on the page, for the layout viewport.js
// chose. 'window': where the design puts them. 'phone': the window as wide
// as the page, its plots across the top at their own pixels, and its other
// controls under them in the design's arrangement, shown larger, so that
// every text and every target is large enough for an eye and a finger. The
// controls themselves, their order for Tab and the plots' pixels stay the
// design's: the controls go into one box, scaled, that comes before the
// plots in the window as they did. Every window of the page is arranged
// alike, one under the other.
//
// On a touch screen a browser may zoom in on a text field whose text is
// under 16 pixels when it takes the focus: there every field's text is
// 16 pixels, the field that much larger, and the field scaled back to the
// size it is shown at; on a phone the labels' and buttons' too.
'use strict';

const WindowLayout = (() => {
  const Gap = 8;  // CSS pixels between the plots and the controls, and under them
  // The controls under the plots on a phone: this many times their design
  // size on the screen (text 16.5 pixels, fields 31.5 high), or as much as
  // the page's width holds.
  const OnScreen = 1.5;
  const LargeText = 16;

  const isPlot = (el) => el.classList.contains('paintbox') || el.classList.contains('crosshair');

  // Where elements stand in their window's client area, as they are shown
  // (a field scaled back counts at its size on the screen).
  function box(client, elements) {
    const origin = client.getBoundingClientRect();
    const rects = elements.filter((el) => !el.hidden).map((el) => el.getBoundingClientRect())
      .filter((r) => r.width > 0 || r.height > 0);
    if (rects.length === 0) return { left: 0, top: 0, right: 0, bottom: 0 };
    return {
      left: Math.min(...rects.map((r) => r.left)) - origin.left,
      top: Math.min(...rects.map((r) => r.top)) - origin.top,
      right: Math.max(...rects.map((r) => r.right)) - origin.left,
      bottom: Math.max(...rects.map((r) => r.bottom)) - origin.top,
    };
  }

  function toWindow(win) {
    const client = win.client;
    const panel = client.querySelector(':scope > .phone-panel');
    if (panel) {
      panel.before(...panel.children);
      panel.remove();
    }
    if (win.design) {
      win.style.width = win.design.width;
      win.style.height = win.design.height;
      delete win.design;
    }
    win.classList.remove('phone');
    client.style.removeProperty('--plots-dx');
  }

  function toPhone(win, pageWidth, pageScale) {
    toWindow(win);
    const client = win.client;
    const controls = Array.from(client.children).filter((el) => !isPlot(el));
    const plots = Array.from(client.children).filter((el) => el.classList.contains('paintbox'));
    // Measured where the design puts them.
    const around = box(client, controls), plotBox = box(client, plots);
    win.design = { width: win.style.width, height: win.style.height };
    win.classList.add('phone');
    const frame = win.offsetHeight - client.offsetHeight;  // the caption bar and the frame's edges
    win.style.width = `${pageWidth}px`;
    const width = pageWidth - (win.offsetWidth - client.offsetWidth);

    client.style.setProperty('--plots-dx', `${(width - (plotBox.right - plotBox.left)) / 2 - plotBox.left}px`);

    const panel = document.createElement('div');
    panel.className = 'phone-panel';
    client.prepend(panel);
    panel.append(...controls);
    const across = Math.max(1, around.right - around.left);
    const scale = Math.max(1, Math.min(OnScreen / pageScale, (width - 2 * Gap) / across));
    const top = plotBox.bottom + Gap;
    panel.style.left = `${(width - across * scale) / 2 - around.left * scale}px`;
    panel.style.top = `${top - around.top * scale}px`;
    panel.style.transform = `scale(${scale})`;
    win.style.height = `${frame + top + (around.bottom - around.top) * scale + Gap}px`;
  }

  // A control's text at 16 pixels, the control that much larger and scaled
  // back to the size it is shown at: it looks the same, and its text is no
  // smaller than 16 pixels to the browser.
  function withLargeText(control) {
    if (control.textScale) return;
    const font = parseFloat(getComputedStyle(control).fontSize);
    if (!(font > 0 && font < LargeText)) return;
    const k = LargeText / font;
    control.textScale = k;
    for (const side of ['width', 'height']) {
      // A label's size is its text's.
      if (control.style[side]) control.style[side] = `${parseFloat(control.style[side]) * k}px`;
    }
    control.style.fontSize = `${LargeText}px`;
    control.style.setProperty('--text-scale', String(k));
    control.classList.add('large-text');
  }

  const touchScreen = () => navigator.maxTouchPoints > 0 || window.matchMedia('(any-pointer: coarse)').matches;

  function arrange() {
    const { layout, width, scale } = PageViewport.current();
    const windows = Array.from(document.querySelectorAll('#desktop > .window')).filter((win) => !win.hidden);
    for (const win of windows) {
      // A browser on a touch screen may zoom in on a field whose text is
      // under 16 pixels; the phone's page, whose layout viewport is not the
      // screen's, wants its texts no smaller than 12.
      if (touchScreen()) win.querySelectorAll('.client .edit').forEach(withLargeText);
      if (layout === 'phone') win.querySelectorAll('.client .edit, .client .button, .client .label').forEach(withLargeText);
    }
    // A control moved into or out of the box loses the focus: it gets it back.
    const focused = document.activeElement;
    for (const win of windows) {
      if (layout === 'phone') toPhone(win, width, scale);
      else toWindow(win);
    }
    if (focused && focused !== document.activeElement && focused.isConnected) {
      focused.focus({ preventScroll: true, focusVisible: focused.matches(':focus-visible') });
    }
  }

  window.addEventListener('pagelayout', () => {
    if (document.querySelector('#desktop > .window')) arrange();
  });

  return { arrange };
})();
