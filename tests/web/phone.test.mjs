// The page on a phone, upright and on its side, with a touch screen. Upright,
// laid out for the phone: the plot across the screen at its own pixels, the
// other controls under it large enough for an eye and a finger, in the
// window's order for Tab, none over another and none cut off; tablets and
// desktops keep the designed window. On its side the whole window shows in
// what the browser's bars leave of the screen, fitted again when that
// changes. Nothing pans when the focus lands on "Disegna", pinch-zoom works,
// a tap on the plot enters a point, a drag or a pinch starting on the plot
// moves or zooms the page and enters none, and what a tap did shows where
// the user is looking. On a touch screen no text field's text is under 16
// pixels (a browser would zoom in on it).
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';

import { servedPage } from './page.mjs';

const served = servedPage();

// `screen`, if given, is larger than the viewport by the browser's bars.
async function phone({ width, height, screen, mobile = true, touch = true }) {
  const context = await served.browser.newContext({
    viewport: { width, height }, screen, isMobile: mobile, hasTouch: touch, deviceScaleFactor: 2, locale: 'en-US',
  });
  const page = await context.newPage();
  await page.goto(`${served.server.origin}/index.html`);
  await page.waitForSelector('body[data-ready="true"]');
  const cdp = await context.newCDPSession(page);
  return { page, context, cdp };
}

// What the screen shows, in the page's CSS pixels.
const view = (page) => page.evaluate(() => {
  const v = window.visualViewport;
  return { left: v.pageLeft, top: v.pageTop, width: v.width, height: v.height, scale: v.scale };
});

async function box(page, selector) {
  return page.evaluate((s) => {
    const r = document.querySelector(s).getBoundingClientRect();
    return { left: r.left + window.scrollX, top: r.top + window.scrollY, right: r.right + window.scrollX, bottom: r.bottom + window.scrollY };
  }, selector);
}

// A point of the page (CSS pixels) where the screen shows it.
async function onScreen(page, x, y) {
  const v = await view(page);
  return { x: (x - v.left) * v.scale, y: (y - v.top) * v.scale };
}

async function rows(page) {
  return page.locator('#ListBox1 > [role="option"]').allTextContents();
}

describe('a phone', () => {
  for (const [name, size, whole] of [
    ['upright', { width: 360, height: 740 }, false],
    ['on its side', { width: 740, height: 360 }, true],
    ['on its side, the browser\'s bars taking 60 pixels', { width: 800, height: 300, screen: { width: 800, height: 360 } }, true],
  ]) {
    test(`${name}: the window fits the screen's width${whole ? ' and height' : ''} at first, with the focus on Disegna and no pan`, async () => {
      const { page, context } = await phone(size);
      try {
        const v = await view(page);
        const win = await box(page, '.window');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'Button1');
        assert.deepEqual([v.left, v.top], [0, 0], 'not panned');
        assert.ok(win.right <= v.width + 0.5 && (!whole || win.bottom <= v.height + 0.5),
          `the window ends at ${win.right} x ${win.bottom}, the screen shows ${v.width} x ${v.height}`);
        if (whole) assert.ok(v.scale < 1, 'shown smaller to fit');
      } finally {
        await context.close();
      }
    });
  }

  // Headless Chromium carries out a finger's drag but not a pinch: the
  // pinch is checked as far as the page takes part in it (it leaves the
  // gesture to the browser, and two fingers enter no point).
  test('a tap on the plot enters a point; a drag or a pinch starting on it is the browser\'s and enters none', async () => {
    const { page, context, cdp } = await phone({ width: 740, height: 360 });
    try {
      // A page taller than the screen, to be moved.
      await page.evaluate(() => { document.body.style.minHeight = '3000px'; });
      const v = await view(page);
      const plot = await box(page, '#PaintBox1');
      const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', {
        type, touchPoints: points.map(([x, y], id) => ({ x: (x - v.left) * v.scale, y: (y - v.top) * v.scale, id })),
      });
      const x = plot.left + 100, y = plot.top + 150;
      await touch('touchStart', [[x, y]]);
      for (let i = 1; i <= 10; ++i) await touch('touchMove', [[x, y - 15 * i]]);
      await touch('touchEnd', []);
      assert.ok((await view(page)).top > 50, 'the drag moved the page');
      assert.deepEqual(await rows(page), [], 'the drag entered no point');

      const after = await view(page);
      const at = (px, py) => [px, py + after.top];
      await touch('touchStart', [at(x - 20, y - 150), at(x + 20, y - 150)]);
      for (let i = 1; i <= 10; ++i) await touch('touchMove', [at(x - 20 - 5 * i, y - 150), at(x + 20 + 5 * i, y - 150)]);
      await touch('touchEnd', []);
      assert.deepEqual(await rows(page), [], 'two fingers entered no point');
      assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('PaintBox1')).touchAction),
        'manipulation', 'the browser may pan and pinch-zoom from the plot');
      assert.doesNotMatch(await page.getAttribute('meta[name="viewport"]', 'content'), /user-scalable|maximum-scale/);

      // A tap, with the counters above the screen: a note says what it did.
      await page.evaluate(() => window.scrollTo(0, document.getElementById('ListBox1').getBoundingClientRect().bottom + window.scrollY + 5));
      const now = await view(page);
      const tap = await onScreen(page, plot.left + 100, plot.bottom - 40);
      assert.ok(tap.y > 0 && tap.y < 360 && (await box(page, '#Edit1')).bottom < now.top, 'the counters are off the screen');
      await page.touchscreen.tap(tap.x, tap.y);
      assert.equal((await rows(page)).length, 1, 'the tap entered a point');
      const note = page.locator('#plot-note');
      assert.equal(await note.isVisible(), true);
      assert.match(await note.textContent(), /^Punto 1: x = -?[\d.]+, y = -?[\d.]+$/);
      const shown = await note.boundingBox();
      const screen = await view(page);
      assert.ok(shown.y >= screen.top && shown.y + shown.height <= screen.top + screen.height,
        `the note at ${JSON.stringify(shown)}, the screen ${JSON.stringify(screen)}`);
      await page.touchscreen.tap(tap.x, tap.y);
      assert.equal((await rows(page)).length, 1, 'the same column again');
      assert.match(await note.textContent(), /^Nessun punto nuovo/);
    } finally {
      await context.close();
    }
  });
});
