// The page in a browser's window as narrow as a phone, in every engine:
// laid out for the phone, every target at least 24 x 24 pixels on the screen
// and every text at least 12, none over another and none cut off, the
// plot's canvas one to one on the page with the desktop's pixels for a
// replay link, the window's order for Tab. A wide window keeps the designed
// window. A phone's own screen (a touch screen, its pixel ratio, the
// browser's bars) is Chromium's device emulation: layout.test.mjs and
// phone.test.mjs.
import { after, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { desktopReplay } from './desktop-replay.mjs';
import { engine, openReady, waitFor } from './driver.mjs';
import { assertPhoneLayout, Plot, shown, tabOrder, Window } from './on-screen.mjs';
import { Buttons, comparePictures, plotPixels, replayAddress, servedEngine } from './page.mjs';

const scratch = mkdtempSync(join(tmpdir(), 'interpolazione-narrow-'));
after(() => rmSync(scratch, { recursive: true, force: true }));

// Points entered across the plot, the polynomial through them drawn.
const script = 'set Edit3 20\nclick Button1\nrelease 60 100\nrelease 180 250\nrelease 300 120\n';

// A window narrower than the plot is a fault yet: a desktop browser takes
// no scale from the page's viewport, and the plot, 369 pixels wide, is cut
// off (a test to do, run and reported, until the page shrinks it there).
const Narrower = 'a desktop browser takes no scale from the page\'s viewport: the plot is cut off';
const Sizes = [
  ['a desktop\'s window, 1280 x 800', { width: 1280, height: 800 }, 'window'],
  ['a window of a phone\'s size, 375 x 667', { width: 375, height: 667 }, 'phone'],
  ['a window of a phone\'s size, 390 x 844', { width: 390, height: 844 }, 'phone'],
  ['a window of a phone\'s size, 360 x 800', { width: 360, height: 800 }, 'phone', Narrower],
  // Still upright and too narrow for the window.
  ['a narrow window, 480 x 800', { width: 480, height: 800 }, 'phone'],
];

describe(`the page in a narrow window, in ${engine}`, () => {
  const served = servedEngine();
  let expected, order;

  for (const [name, size, layout, todo] of Sizes) {
    test(name, { todo }, async () => {
      expected ??= desktopReplay(scratch, 'points', script);
      assert.equal(expected.status, 0, expected.err);
      // The window as it starts, before any point is entered; then a link.
      const page = await openReady(served.browser, `${served.server.origin}/index.html`, size);
      try {
        const inner = await page.evaluate(() => [window.innerWidth, window.innerHeight]);
        assert.deepEqual(inner, [size.width, size.height], 'the window\'s inner size');
        const s = await page.evaluate(shown);
        if (layout === 'phone') {
          assertPhoneLayout(s, size.width);
        } else {
          assert.equal(s.layout, 'window');
          assert.deepEqual([s.window.right - s.window.left, s.window.bottom - s.window.top], [Window.width, Window.height]);
          assert.equal(await page.evaluate(() => document.querySelectorAll('.phone-panel').length), 0);
        }
        // One canvas pixel for each CSS pixel, at the scale of the page.
        assert.equal(s.plot.css, Plot.width, 'the canvas one to one on CSS pixels');
        assert.equal(s.plot.picture, Plot.width);
        const plot = s.controls.find((c) => c.id === 'PaintBox1');
        assert.ok(Math.abs(plot.right - plot.left - Plot.width * s.scale) < 0.5, `the plot ${plot.right - plot.left} wide`);

        const tabs = await tabOrder(page);
        if (order === undefined) {
          // From "Disegna" through the other buttons to the plot.
          for (const id of [...Buttons, 'PaintBox1']) assert.ok(tabs.includes(id), `${id} in the order for Tab: ${tabs}`);
          order = tabs;
        }
        assert.deepEqual(tabs, order, 'the order for Tab');

        // The link reloads the page, which runs it.
        await page.goto(replayAddress(served.server.origin, script));
        assert.equal(await waitFor(page, () => document.body.dataset.ready === 'true' && document.body.dataset.link,
          undefined, { what: 'the link to run' }), 'done');
        assert.equal(await page.evaluate(() => document.documentElement.dataset.layout), layout);
        const difference = comparePictures(await plotPixels(page), expected.picture, { randomColours: 0 });
        assert.equal(difference, null, difference);
        assert.deepEqual(page.problems, []);
      } finally {
        await page.close();
      }
    });
  }

  test('a phone\'s own screen: a touch screen, its pixel ratio, the browser\'s bars', (t) => {
    t.skip(served.browser.cannot.phoneScreen ?? 'in Chromium\'s device emulation: layout.test.mjs and phone.test.mjs');
  });
});
