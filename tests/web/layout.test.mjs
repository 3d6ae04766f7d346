// The page laid out for the screen it is on. Phones upright: the plot across
// the screen at its own pixels (shrunk at most to fit), the other controls
// under it with every target at least 24 x 24 pixels on the screen and every
// text at least 12, in the window's order for Tab, none over another and
// none cut off, and the same pixels as on a desktop. A tablet and a desktop
// keep the designed window. Phones on their side show the whole window in
// what the browser's bars leave, fitted again as that changes. On a touch
// screen every text field's text is at least 16 pixels, the field shown at
// the size it would have without.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';

import { assertPhoneLayout, Plot, shown, tabOrder, Targets, Window } from './on-screen.mjs';
import { Fields, Lists, plotPixels, servedPage } from './page.mjs';

const served = servedPage();

const Phones = [
  { name: 'iPhone SE (1st)', width: 320, height: 568 },
  { name: 'Galaxy S20', width: 360, height: 800 },
  { name: 'iPhone 8', width: 375, height: 667 },
  { name: 'iPhone 12', width: 390, height: 844 },
  { name: 'Pixel 5', width: 393, height: 873 },
  { name: 'Galaxy S20 Ultra', width: 412, height: 915 },
];
async function open({ width, height, screen, mobile = true, touch = true, ratio = 2 }) {
  const context = await served.browser.newContext({
    viewport: { width, height }, screen, isMobile: mobile, hasTouch: touch, deviceScaleFactor: ratio, locale: 'en-US',
  });
  const page = await context.newPage();
  await page.goto(`${served.server.origin}/index.html`);
  await page.waitForSelector('body[data-ready="true"]');
  return { page, context };
}

async function drawnPlot(page) {
  await page.click('#Button1');
  return plotPixels(page);
}

describe('the page on the screen it is on', () => {
  let desktop;

  test('a desktop: the designed window, its fields as designed', async () => {
    const { page, context } = await open({ width: 1280, height: 800, mobile: false, touch: false, ratio: 1 });
    try {
      const s = await page.evaluate(shown);
      assert.equal(s.layout, 'window');
      assert.deepEqual([s.window.right - s.window.left, s.window.bottom - s.window.top], [Window.width, Window.height]);
      assert.equal(await page.locator('.phone-panel').count(), 0);
      for (const field of Fields) {
        assert.equal(await page.$eval(`#${field}`, (el) => getComputedStyle(el).fontSize), '11px', field);
      }
      desktop = { order: await tabOrder(page), pixels: await drawnPlot(page) };
    } finally {
      await context.close();
    }
  });

  for (const phone of Phones) {
    test(`${phone.name} upright (${phone.width} x ${phone.height}): laid out for the phone`, async () => {
      const { page, context } = await open(phone);
      try {
        const s = await page.evaluate(shown);
        const screenWidth = phone.width;
        // The plot across the screen, one CSS pixel for each of its own,
        // shrunk only as far as the screen needs.
        assert.equal(s.plot.css, Plot.width, 'the canvas one to one on CSS pixels');
        assert.equal(s.plot.picture, Plot.width);
        const plot = s.controls.find((c) => c.id === 'PaintBox1');
        const expectedScale = Math.min(1, screenWidth / Plot.width);
        assert.ok(Math.abs(s.scale - expectedScale) < 0.01, `the page at ${s.scale}, not ${expectedScale}`);
        assert.ok(Math.abs(plot.right - plot.left - Plot.width * expectedScale) < 1, `the plot ${plot.right - plot.left} wide`);
        assert.ok(plot.left >= -0.5 && plot.right <= screenWidth + 0.5, `the plot from ${plot.left} to ${plot.right}`);

        assertPhoneLayout(s, screenWidth);

        assert.deepEqual(await tabOrder(page), desktop.order, 'the order for Tab');
        assert.deepEqual(await drawnPlot(page), desktop.pixels, 'the plot\'s pixels');
        // A tap on the fields' row and the buttons still reach them.
        await page.tap('#Button4');
        assert.equal(await page.textContent('#Button4'), 'Polinomio per Punti');
        await page.tap('#Edit3');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'Edit3');
        for (const list of Lists) {
          const rows = await page.$$eval(`#${list} > [role="option"]`, (r) => r.length);
          assert.equal(rows, 0, `${list} empty`);
        }
      } finally {
        await context.close();
      }
    });
  }

  test('a phone upright with points: its lists\' lines legible', async () => {
    const { page, context } = await open(Phones[0]);
    try {
      const plot = await page.locator('#PaintBox1').boundingBox();
      for (const x of [40, 120, 200]) await page.touchscreen.tap(plot.x + x * plot.width / Plot.width, plot.y + plot.height / 2);
      const s = await page.evaluate(shown);
      assert.equal(s.rows.length, 6);
      for (const r of s.rows) assert.ok(r.text >= 12, `a list's line at ${r.text} pixels`);
    } finally {
      await context.close();
    }
  });

  for (const [name, device] of [
    ['a tablet upright', { width: 768, height: 1024 }],
    ['a tablet on its side', { width: 1024, height: 768 }],
    ['a desktop with a touch screen', { width: 1280, height: 800, mobile: false }],
  ]) {
    test(`${name}: the designed window, its fields' text at 16 pixels shown at their size`, async () => {
      const { page, context } = await open(device);
      try {
        const s = await page.evaluate(shown);
        assert.equal(s.layout, 'window');
        assert.equal(s.scale, 1);
        assert.deepEqual([s.window.right - s.window.left, s.window.bottom - s.window.top], [Window.width, Window.height]);
        const design = { Edit1: [33, 21], Edit2: [33, 21], Edit3: [41, 21], Edit4: [33, 21], Edit5: [33, 21], Edit6: [33, 21] };
        for (const field of Fields) {
          assert.ok(await page.$eval(`#${field}`, (el) => parseFloat(getComputedStyle(el).fontSize)) >= 16, field);
          const c = s.controls.find((x) => x.id === field);
          const size = [c.right - c.left, c.bottom - c.top];
          assert.ok(Math.abs(size[0] - design[field][0]) < 0.05 && Math.abs(size[1] - design[field][1]) < 0.05,
            `${field} shown ${size.join(' x ')}, designed ${design[field].join(' x ')}`);
        }
        assert.deepEqual(await tabOrder(page), desktop.order, 'the order for Tab');
      } finally {
        await context.close();
      }
    });
  }

  test('a phone upright: its fields\' text at 16 pixels or more', async () => {
    const { page, context } = await open(Phones[1]);
    try {
      for (const field of Fields) {
        assert.ok(await page.$eval(`#${field}`, (el) => parseFloat(getComputedStyle(el).fontSize)) >= 16, field);
      }
    } finally {
      await context.close();
    }
  });

  // The browser's bars take part of the screen, and show or hide as the
  // page scrolls; the phone turns.
  test('a phone on its side: the whole window shows in what the bars leave, as they change and as it turns', async () => {
    const { page, context } = await open({ width: 800, height: 300, screen: { width: 800, height: 360 } });
    try {
      const whole = async () => {
        const s = await page.evaluate(shown);
        const v = await page.evaluate(() => ({ width: window.visualViewport.width * window.visualViewport.scale,
          height: window.visualViewport.height * window.visualViewport.scale }));
        assert.equal(s.layout, 'window');
        assert.ok(s.window.left >= -0.5 && s.window.top >= -0.5 && s.window.right <= v.width + 0.5 && s.window.bottom <= v.height + 0.5,
          `the window at ${JSON.stringify(s.window)}, the screen shows ${v.width} x ${v.height}`);
        return s;
      };
      await whole();
      await page.setViewportSize({ width: 800, height: 250 });
      await page.waitForFunction(() => window.visualViewport.height * window.visualViewport.scale < 260);
      await page.waitForTimeout(100);
      await whole();
      await page.setViewportSize({ width: 360, height: 740 });
      await page.waitForFunction(() => document.documentElement.dataset.layout === 'phone');
      await page.waitForTimeout(100);
      const s = await page.evaluate(shown);
      for (const c of s.controls.filter((c) => Targets.includes(c.id))) {
        assert.ok(c.right - c.left >= 24 && c.bottom - c.top >= 24, `${c.id} is ${c.right - c.left} x ${c.bottom - c.top} after turning`);
      }
      await page.setViewportSize({ width: 740, height: 360 });
      await page.waitForFunction(() => document.documentElement.dataset.layout === 'window');
      await page.waitForTimeout(100);
      const back = await whole();
      assert.equal(await page.locator('.phone-panel').count(), 0);
      assert.ok(back.controls.every((c) => c.bottom <= back.window.bottom + 0.5), 'every control in the window again');
    } finally {
      await context.close();
    }
  });
});
