// The page used as its user uses it: real mouse clicks and drags on the plot
// and the buttons, typing into the fields, the keyboard's Tab, Return and
// Space, the error box opened and closed every way, the decimal separator
// of the page's language, and nothing asked of any server but the page's
// own files.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join, relative } from 'node:path';

import { closeErrorBoxes, errorBox, errorBoxOpen, openPage, plotPixels, replayAddress, servedPage, windowTexts } from './page.mjs';
import { readPng } from './png.mjs';
import { root, site } from './settings.mjs';

const served = servedPage();

async function fresh(options) {
  return openPage(served.browser, `${served.server.origin}/index.html`, options);
}

// The page's point (x + 0.5, y + 0.5) of the plot: inside its pixel (x, y).
async function plotPoint(page, x, y) {
  const box = await page.locator('#PaintBox1').boundingBox();
  return { x: box.x + x + 0.5, y: box.y + y + 0.5 };
}

async function releaseOnPlot(page, x, y, { button = 'left', from } = {}) {
  const start = await plotPoint(page, ...(from || [x, y]));
  const end = await plotPoint(page, x, y);
  await page.mouse.move(start.x, start.y);
  await page.mouse.down({ button });
  await page.mouse.move(end.x, end.y);
  await page.mouse.up({ button });
}

async function value(page, id) {
  return page.locator(`#${id}`).inputValue();
}

async function rows(page, id) {
  return page.locator(`#${id} > [role="option"]`).allTextContents();
}

function countDiffering(a, b) {
  let n = 0;
  for (let i = 0; i < a.pixels.length; ++i) if (a.pixels[i] !== b.pixels[i]) ++n;
  return n;
}

describe('the mouse', () => {
  test('a release over the plot enters a point, one per column, with any button', async () => {
    const { page, context } = await fresh();
    try {
      await releaseOnPlot(page, 100, 100);
      assert.deepEqual([await value(page, 'Edit1'), await value(page, 'Edit2')], ['1', '0']);
      assert.deepEqual(await rows(page, 'ListBox1'), ['-8.45']);
      assert.deepEqual(await rows(page, 'ListBox2'), ['7.25']);
      await releaseOnPlot(page, 100, 250);  // the same column: refused
      await releaseOnPlot(page, 200, 50, { button: 'right' });
      await releaseOnPlot(page, 300, 300, { button: 'middle' });
      assert.deepEqual(await rows(page, 'ListBox1'), ['-8.45', '1.55', '11.55']);
      assert.deepEqual(await rows(page, 'ListBox2'), ['7.25', '12.25', '-12.75']);
      assert.equal(await value(page, 'Edit1'), '3');
      assert.equal(await value(page, 'Edit2'), '2');
      assert.equal(await errorBoxOpen(page), false);
    } finally {
      await context.close();
    }
  });

  test('a tap on the plot enters a point too, and a tap presses a button', async () => {
    const context = await served.browser.newContext({ hasTouch: true, isMobile: false, locale: 'en-US' });
    const page = await context.newPage();
    try {
      await page.goto(`${served.server.origin}/index.html`);
      await page.waitForSelector('body[data-ready="true"]');
      const at = await plotPoint(page, 100, 100);
      await page.touchscreen.tap(at.x, at.y);
      assert.deepEqual(await rows(page, 'ListBox1'), ['-8.45']);
      assert.deepEqual(await rows(page, 'ListBox2'), ['7.25']);
      await page.tap('#Button4');
      assert.equal(await page.textContent('#Button4'), 'Polinomio per Punti');
    } finally {
      await context.close();
    }
  });

  test('a press on the plot released beyond it enters the point where it was released', async () => {
    const { page, context } = await fresh();
    try {
      await releaseOnPlot(page, 420, -30, { from: [360, 10] });
      assert.deepEqual(await rows(page, 'ListBox1'), ['23.55']);
      assert.deepEqual(await rows(page, 'ListBox2'), ['20.25']);
      // A press elsewhere released over the plot is no release of the plot's.
      const field = await page.locator('#Edit3').boundingBox();
      const inside = await plotPoint(page, 50, 50);
      await page.mouse.move(field.x + 5, field.y + 5);
      await page.mouse.down();
      await page.mouse.move(inside.x, inside.y);
      await page.mouse.up();
      assert.deepEqual(await rows(page, 'ListBox1'), ['23.55']);
    } finally {
      await context.close();
    }
  });

  test('the buttons and the fields work with the mouse and the keyboard', async () => {
    const { page, context } = await fresh();
    try {
      const empty = await plotPixels(page);
      await page.click('#Edit3');
      await page.keyboard.type('20');
      await page.click('#Button1');  // Disegna at zoom 20
      const sine = await plotPixels(page);
      assert.ok(countDiffering(empty, sine) > 500, 'Disegna draws');
      await releaseOnPlot(page, 100, 100);
      assert.deepEqual(await rows(page, 'ListBox1'), ['-4.225'], 'the point at the zoom typed');

      await page.focus('#Button4');
      await page.keyboard.press('Enter');
      assert.equal(await page.textContent('#Button4'), 'Polinomio per Punti');
      await page.keyboard.press('Space');
      assert.equal(await page.textContent('#Button4'), 'Funzione Preimpostata');

      await page.focus('#Button3');
      await page.keyboard.press('Enter');  // Cancella
      assert.deepEqual(await rows(page, 'ListBox1'), []);
      assert.equal(await value(page, 'Edit1'), '');
      assert.equal(countDiffering(empty, await plotPixels(page)), 0, 'the plot is empty again');
    } finally {
      await context.close();
    }
  });

  test('Tab goes through the controls in their tab order, from Disegna, which has the focus at the start', async () => {
    const { page, context } = await fresh();
    try {
      const order = [await page.evaluate(() => document.activeElement.id)];
      for (let i = 0; i < 11; ++i) {
        await page.keyboard.press('Tab');
        order.push(await page.evaluate(() => document.activeElement.id));
      }
      // Edit1 (TabOrder 0) is disabled and takes no focus; the plot comes
      // after the designed order. After the last, Tab leaves the window for
      // the browser, as on any page.
      assert.deepEqual(order, ['Button1', 'Button2', 'Button3', 'Edit2', 'ListBox1', 'Edit3', 'Edit4', 'Edit5',
        'Edit6', 'Button4', 'ListBox2', 'PaintBox1']);
    } finally {
      await context.close();
    }
  });
});

describe('the error box', () => {
  test('opens modal over the window and closes with Return, Escape and its button', async () => {
    const { page, context } = await fresh();
    try {
      await releaseOnPlot(page, 100, 100);
      await page.fill('#Edit4', 'abc');
      for (const way of ['Enter', 'Escape', 'button']) {
        await page.click('#Button1');
        const box = await errorBox(page);
        assert.deepEqual(box, {
          open: true, caption: 'interpolazione', text: "'abc' is not a valid integer value.", buttonFocused: true,
        });
        // The window takes no clicks meanwhile.
        const cancella = await page.locator('#Button3').boundingBox();
        await page.mouse.click(cancella.x + 5, cancella.y + 5);
        assert.deepEqual(await rows(page, 'ListBox1'), ['-8.45']);
        if (way === 'button') await page.click('#error-box button');
        else await page.keyboard.press(way);
        assert.equal(await errorBoxOpen(page), false, `closed by ${way}`);
        assert.equal(await page.evaluate(() => document.activeElement.id), 'Button1', 'the focus back');
      }
      // And the window goes on.
      await page.fill('#Edit4', '300');
      await page.click('#Button1');
      assert.equal(await errorBoxOpen(page), false);
    } finally {
      await context.close();
    }
  });

  test('boxes raised while one is open follow it, and a very long text stays within the page', async () => {
    const long = 'x'.repeat(40000);
    const { page, context } = await fresh();
    try {
      await page.fill('#Edit3', long);
      await page.click('#Button1');
      // Another while it is open (none of the window's can be, but the page's can).
      await page.evaluate(() => Controls.errorBox('interpolazione', 'Floating point division by zero.'));
      const box = await page.locator('#error-box').boundingBox();
      assert.ok(box.width <= 700 && box.height <= 460, `the box is ${box.width} x ${box.height}`);
      const ok = await page.locator('#error-box button').boundingBox();
      assert.ok(ok.y + ok.height <= 460, 'its button can be reached');
      const texts = await closeErrorBoxes(page, ['Enter']);
      assert.equal(texts.length, 2);
      assert.ok(texts[0] === `'${long}' is not a valid integer value.`, `${texts[0].slice(0, 40)}...`);
      assert.equal(texts[1], 'Floating point division by zero.');
    } finally {
      await context.close();
    }
  });

  test('a link whose script is not URL-encoded text says so, and the window works', async () => {
    const { page, context } = await openPage(served.browser, `${served.server.origin}/index.html#replay=click%20Button1%E0%A4%A`);
    try {
      assert.deepEqual(await closeErrorBoxes(page), ['#replay: lo script non è testo codificato per URL.']);
      await releaseOnPlot(page, 100, 100);
      assert.deepEqual(await rows(page, 'ListBox1'), ['-8.45']);
    } finally {
      await context.close();
    }
  });
});

describe('the page', () => {
  test("shows the window and every control at the design's place and size", async () => {
    // The description's blocks: "Name : Class {" and their Left, Top, Width, Height.
    const form = readFileSync(join(root, 'window', 'Unit1.form'), 'utf8');
    const design = {};
    let current = null, inGroup = false;
    for (const line of form.split('\n')) {
      const block = line.match(/^\s*(\w+)\s*:\s*(\w+)\s*\{/);
      if (block) current = design[block[1]] = { kind: block[2] };
      else if (/^\s*\w+\s*\{/.test(line)) inGroup = true;  // a group such as Font { ... }
      else if (inGroup && /^\s*\}/.test(line)) inGroup = false;
      const value = line.match(/^\s*(Left|Top|Width|Height)\s*=\s*(-?\d+)/);
      if (value && current && !inGroup) current[value[1]] = Number(value[2]);
    }
    const { page, context } = await fresh();
    try {
      const client = await page.locator('.window > .client').boundingBox();
      const frame = await page.locator('.window').boundingBox();
      assert.deepEqual([frame.width, frame.height], [design.Form1.Width, design.Form1.Height]);
      assert.deepEqual([client.width, client.height], [design.Form1.Width - 8, design.Form1.Height - 27]);
      for (const [name, d] of Object.entries(design)) {
        if (d.kind === 'TForm1') continue;
        const box = await page.locator(`#${name}`).boundingBox();
        const shown = [box.x - client.x, box.y - client.y];
        // Labels take the size of their text.
        if (d.kind !== 'TLabel') shown.push(box.width, box.height);
        const expected = [d.Left, d.Top];
        if (d.kind !== 'TLabel') expected.push(d.Width, d.Height);
        assert.deepEqual(shown, expected, name);
      }
    } finally {
      await context.close();
    }
  });

  test("is titled Interpolazione in its tab, its window keeps the design's caption", async () => {
    const { page, context } = await fresh();
    try {
      assert.equal(await page.title(), 'Interpolazione');
      assert.equal(await page.textContent('.window > .caption'), 'Form1');
    } finally {
      await context.close();
    }
  });

  test('says so when the program cannot start, instead of staying blank', async () => {
    const context = await served.browser.newContext();
    const page = await context.newPage();
    try {
      await page.route('**/interpolazione.wasm', (route) => route.fulfill({ status: 404, body: '' }));
      await page.goto(`${served.server.origin}/index.html`);
      await page.waitForSelector('.notice');
      assert.match(await page.textContent('.notice'), /^Interpolazione non può partire in questo browser/);
    } finally {
      await context.close();
    }
  });

  test("writes reals with its language's decimal separator", async () => {
    const { page, context } = await fresh({ locale: 'it-IT' });
    try {
      await releaseOnPlot(page, 100, 100);
      assert.deepEqual(await rows(page, 'ListBox1'), ['-8,45']);
      assert.deepEqual(await rows(page, 'ListBox2'), ['7,25']);
    } finally {
      await context.close();
    }
  });

  test('asks for nothing but its own files, and nothing more while it is used', async () => {
    const { page, context, requests, problems } = await openPage(served.browser,
      replayAddress(served.server.origin, 'click Button1\nrelease 100 100\nclick Button2\n'));
    try {
      await page.click('#Button3');
      await releaseOnPlot(page, 50, 50);
      await page.click('#Button2');
      await page.waitForTimeout(300);
      const files = new Set();
      const walk = (dir) => {
        for (const name of readdirSync(dir)) {
          const path = join(dir, name);
          if (statSync(path).isDirectory()) walk(path);
          else files.add(`/${relative(site, path).split('\\').join('/')}`);
        }
      };
      walk(site);
      assert.ok(requests.length > 0);
      for (const address of requests) {
        const url = new URL(address);
        assert.equal(url.origin, served.server.origin, address);
        assert.ok(files.has(url.pathname), `${url.pathname} is not a file of the page`);
      }
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });

  test('shows the plot one to one, crisp, at a pixel ratio of 2 and of 1.5', async () => {
    for (const deviceScaleFactor of [2, 1.5]) {
      const { page, context } = await fresh({ deviceScaleFactor });
      try {
        const box = await page.locator('#PaintBox1').boundingBox();
        assert.deepEqual([box.width, box.height], [369, 345]);
        // Across a row of the screen's pixels: the left border, the y axis
        // and the right border, all of one width, the screen's pixels of one.
        const shot = readPng(await page.locator('#PaintBox1').screenshot());
        const y = Math.floor(shot.height / 3);
        const runs = [];
        let n = 0;
        for (let x = 0; x < shot.width; ++x) {
          const dark = (shot.pixels[y * shot.width + x] >> 16) < 128;
          if (dark) ++n;
          else if (n) { runs.push(n); n = 0; }
        }
        if (n) runs.push(n);
        assert.deepEqual(runs, [1, 1, 1].map(() => Math.ceil(deviceScaleFactor)), `at ${deviceScaleFactor}`);
      } finally {
        await context.close();
      }
    }
  });
});

// Device pixels of the window's client area at 125, 150, 175 and 200 %, and
// the window's pixel each belongs to (its centre's, an edge's to the later
// pixel), as the desktop's tests have them (tests/support/DevicePixelCases.h).
const devicePixels = [
  [1.25, 11, 9], [1.25, 12, 10], [1.25, 13, 10], [1.25, 16, 13],
  [1.5, 198, 132], [1.5, 199, 133], [1.5, 200, 133], [1.5, 201, 134], [1.5, 202, 135],
  [1.75, 8, 4], [1.75, 10, 6], [1.75, 12, 7], [1.75, 15, 8],
  [2, 20, 10], [2, 21, 10], [2, 22, 11], [2, 399, 199],
];

describe('the mouse at a fractional pixel ratio', () => {
  test('a device pixel enters the point of the pixel it belongs to, as on the desktop', async () => {
    for (const ratio of [1.25, 1.5, 1.75, 2]) {
      const { page, context } = await fresh({ deviceScaleFactor: ratio });
      try {
        const client = await page.evaluate(() => {
          const rect = document.getElementById('PaintBox1').parentElement.getBoundingClientRect();
          return { left: rect.left, top: rect.top };
        });
        // The mouse at the device pixel's corner, as a real one is.
        const clickDevice = async (x, y) => {
          await page.mouse.move(client.left + x / ratio, client.top + y / ratio);
          await page.mouse.down();
          await page.mouse.up();
        };
        for (const [scale, device, pixel] of devicePixels.filter(([scale]) => scale === ratio)) {
          await page.click('#Button3');
          await clickDevice(device, device);
          const entered = [await rows(page, 'ListBox1'), await rows(page, 'ListBox2')];
          await page.click('#Button3');
          await releaseOnPlot(page, pixel - 4, pixel - 1);
          assert.deepEqual(entered, [await rows(page, 'ListBox1'), await rows(page, 'ListBox2')],
            `device pixel ${device} at ${scale}: the pixel ${pixel}`);
        }
        if (ratio === 1.5) {
          // The screen's rows 198 to 202, each in a column of its own.
          await page.click('#Button3');
          for (let row = 198; row <= 202; ++row) await clickDevice(300 + 3 * (row - 198), row);
          assert.deepEqual(await rows(page, 'ListBox2'), ['4.15', '4.05', '4.05', '3.95', '3.85']);
        }
      } finally {
        await context.close();
      }
    }
  });
});

describe('the look', () => {
  test('the point count, written by the program only, stays readable: contrast at least 4.5:1', async () => {
    const { page, context } = await openPage(served.browser, replayAddress(served.server.origin, 'release 100 100\n'));
    try {
      const ratio = await page.evaluate(() => {
        const style = getComputedStyle(document.getElementById('Edit1'));
        const luminance = (css) => {
          const [r, g, b] = css.match(/[\d.]+/g).slice(0, 3).map(Number).map((c) => {
            const v = c / 255;
            return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
          });
          return 0.2126 * r + 0.7152 * g + 0.0722 * b;
        };
        const [a, b] = [luminance(style.color), luminance(style.backgroundColor)].sort((x, y) => y - x);
        return (a + 0.05) / (b + 0.05);
      });
      assert.ok(ratio >= 4.5, `contrast ${ratio.toFixed(2)}:1`);
      assert.equal(await page.locator('#Edit1').isDisabled(), true, 'and it still looks and acts read-only');
    } finally {
      await context.close();
    }
  });
});
