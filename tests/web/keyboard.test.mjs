// The page with the keyboard alone: points entered with the plot's crosshair
// are the mouse's at the same pixels (the same lines, counters, refusals
// and curve); the crosshair is seen over the plot only while it has the
// focus, never in its pixels; what happens is told through a polite live
// region; a list's line is copied with Ctrl+C and shown whole when selected,
// and a new point is scrolled into view.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';

import { comparePictures, openPage, plotPixels, servedPage, windowTexts } from './page.mjs';

const served = servedPage();

async function fresh(options) {
  return openPage(served.browser, `${served.server.origin}/index.html`, options);
}

// The plot's corners, the centre's neighbour, columns 100 and 368 twice each.
const pixels = [[100, 100], [0, 0], [368, 344], [100, 250], [185, 173], [250, 30], [37, 300], [368, 0], [1, 344]];

// Tab from the last control of the designed order reaches the plot (on a
// page the focus does not go round from the first to the last); the
// crosshair starts at its centre.
async function focusPlot(page) {
  await page.focus('#ListBox2');
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'PaintBox1');
  return { x: 184, y: 172 };
}

// The arrows from `at` to (x, y), by ten with Shift where they can, then `enter`.
async function keyTo(page, at, x, y, enter = 'Space') {
  for (const [axis, to, less, more] of [['x', x, 'ArrowLeft', 'ArrowRight'], ['y', y, 'ArrowUp', 'ArrowDown']]) {
    while (at[axis] !== to) {
      const distance = to - at[axis];
      const ten = Math.abs(distance) >= 10;
      await page.keyboard.press(`${ten ? 'Shift+' : ''}${distance < 0 ? less : more}`);
      at[axis] += Math.sign(distance) * (ten ? 10 : 1);
    }
  }
  await page.keyboard.press(enter);
}

async function releaseAt(page, x, y) {
  const box = await page.locator('#PaintBox1').boundingBox();
  await page.mouse.move(box.x + x + 0.5, box.y + y + 0.5);
  await page.mouse.down();
  await page.mouse.up();
}

async function announced(page) {
  return page.evaluate(() => document.querySelector('.announcer').textContent);
}

async function crosshairShown(page) {
  return page.evaluate(() => {
    const overlay = document.querySelector('.crosshair');
    return overlay !== null && !overlay.hidden;
  });
}

// At zoom 7 ("Disegna"), the points by mouse or by keyboard, then
// "Approssima" through them in the points' own mode.
async function session(byKeyboard) {
  const { page, context } = await fresh();
  try {
    await page.fill('#Edit3', '7');
    await page.click('#Button1');
    await page.click('#Button4');
    const at = byKeyboard ? await focusPlot(page) : null;
    for (const [i, [x, y]] of pixels.entries()) {
      if (byKeyboard) await keyTo(page, at, x, y, i % 2 === 0 ? 'Space' : 'Enter');
      else await releaseAt(page, x, y);
    }
    await page.click('#Button2');
    return { texts: await windowTexts(page), picture: await plotPixels(page) };
  } finally {
    await context.close();
  }
}

describe('points by keyboard', () => {
  test('are the mouse\'s at the same pixels, and the same curve goes through them', async () => {
    const byMouse = await session(false);
    const byKeyboard = await session(true);
    assert.equal(byMouse.texts.split('\n').filter((line) => line.startsWith('ListBox1')).length, pixels.length - 2);
    assert.equal(byKeyboard.texts, byMouse.texts);
    assert.equal(comparePictures(byKeyboard.picture, byMouse.picture, { randomColours: 1 }), null);
  });

  test('the crosshair is seen over the plot only while it has the focus, never in its pixels', async () => {
    const { page, context } = await fresh();
    try {
      await page.click('#Button1');
      const drawn = await plotPixels(page);
      // A click enters a point and leaves the focus where it was.
      await releaseAt(page, 50, 50);
      assert.notEqual(await page.evaluate(() => document.activeElement.id), 'PaintBox1');
      assert.equal(await crosshairShown(page), false);
      const at = await focusPlot(page);
      assert.equal(await crosshairShown(page), true);
      await keyTo(page, at, 300, 60);
      assert.deepEqual(await plotPixels(page), drawn, 'the crosshair went into the plot\'s pixels');
      // The overlay's pixel on an arm: the crosshair's colour.
      const arm = await page.evaluate(() => {
        const overlay = document.querySelector('.crosshair');
        const ratio = overlay.width / parseFloat(overlay.style.width);
        const [r, g, b, a] = overlay.getContext('2d').getImageData(Math.floor((300 + 5.5) * ratio), Math.floor(60.5 * ratio), 1, 1).data;
        return { r, g, b, a };
      });
      assert.deepEqual(arm, { r: 0x1a, g: 0x5f, b: 0xb4, a: 255 });
      await page.keyboard.press('Tab');
      assert.equal(await crosshairShown(page), false);
    } finally {
      await context.close();
    }
  });

  test('the plot tells where the crosshair is, and the live region what happened', async () => {
    const { page, context } = await fresh();
    try {
      const description = () => page.evaluate(() => document.getElementById('PaintBox1').getAttribute('aria-description'));
      assert.equal(await page.evaluate(() => document.querySelector('.announcer').getAttribute('aria-live')), 'polite');
      await page.focus('#Button2');
      await page.keyboard.press('Enter');
      assert.equal(await announced(page), 'Approssima: nessun punto inserito.');
      const at = await focusPlot(page);
      assert.equal(await description(), 'Assi cartesiani, nessuna curva. Mirino in colonna 184, riga 172: x -0.05, y 0.05.');
      await keyTo(page, at, 100, 100);
      assert.equal(await announced(page), 'Punto 1 inserito: x -8.45, y 7.25.');
      assert.equal(await description(),
        'Assi cartesiani, nessuna curva. Mirino in colonna 100, riga 100: x -8.45, y 7.25, ascissa già inserita.');
      await keyTo(page, at, 100, 30, 'Enter');
      assert.equal(await announced(page), "Punto rifiutato: l'ascissa -8.45 è già inserita.");
      await page.keyboard.press('Tab');  // out of the plot, the page's last control
      assert.equal(await description(), 'Assi cartesiani, nessuna curva.');
      await page.focus('#Button2');
      await page.keyboard.press('Enter');
      assert.match(await announced(page), /^Curva disegnata: polinomio di Lagrange per 1 punto di sin x, zoom 10, colore \d+, \d+, \d+\.$/);
      // Nothing of it on the screen.
      const box = await page.locator('.announcer').boundingBox();
      assert.ok(box === null || (box.width <= 1 && box.height <= 1), `the live region is ${JSON.stringify(box)}`);
    } finally {
      await context.close();
    }
  });
});

describe('the lists by keyboard', () => {
  test('a new point is in view, Ctrl+C copies the selected line, a long one is shown whole', async () => {
    const { page, context } = await fresh();
    try {
      await context.grantPermissions(['clipboard-read', 'clipboard-write']);
      await page.fill('#Edit3', '3');
      await page.click('#Button1');
      for (let k = 0; k < 12; ++k) {
        await releaseAt(page, 10 + 15 * k, 20 + 13 * k);
        const inView = await page.evaluate(() => ['ListBox1', 'ListBox2'].every((id) => {
          const list = document.getElementById(id);
          const row = list.lastElementChild;
          return row.offsetTop >= list.scrollTop && row.offsetTop + row.offsetHeight <= list.scrollTop + list.clientHeight;
        }));
        assert.ok(inView, `the newest of ${k + 1} points is out of view`);
      }
      await page.focus('#ListBox1');
      await page.keyboard.press('Home');
      await page.keyboard.press('ArrowDown');
      const line = await page.evaluate(() => document.querySelector('#ListBox1 > [aria-selected="true"]').textContent);
      assert.ok(line.length > 8, `${line} fits the list`);
      await page.keyboard.press('Control+C');
      assert.equal(await page.evaluate(() => navigator.clipboard.readText()), line);
      const shown = await page.evaluate(() => {
        const whole = document.querySelector('.whole-value');
        return whole && !whole.hidden ? whole.textContent : null;
      });
      assert.equal(shown, line);
      // The focused list's selection is told from the other's.
      const colours = await page.evaluate(() => ['ListBox1', 'ListBox2'].map((id) =>
        getComputedStyle(document.querySelector(`#${id} > [aria-selected="true"]`)).backgroundColor));
      assert.notEqual(colours[0], colours[1]);
      await page.keyboard.press('Tab');
      assert.equal(await page.evaluate(() => document.querySelector('.whole-value').hidden), true);
    } finally {
      await context.close();
    }
  });
});
