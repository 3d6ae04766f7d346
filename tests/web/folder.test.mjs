// The page's folder copied anywhere and opened from the disk: it works in
// Chromium, links included, with the same pixels as served; where a browser
// still refuses to start it, the page says so in Italian and what to do.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { comparePictures, openPage, plotPixels, replayAddress, servedPage, windowTexts } from './page.mjs';
import { site } from './settings.mjs';

const served = servedPage();
const copies = [];

// A copy of the site in a new folder, less the files named.
function copiedSite(without = []) {
  const folder = mkdtempSync(join(tmpdir(), 'interpolazione copia '));
  cpSync(site, folder, { recursive: true });
  for (const file of without) rmSync(join(folder, file));
  copies.push(folder);
  return pathToFileURL(join(folder, 'index.html')).href;
}

after(() => {
  for (const folder of copies) rmSync(folder, { recursive: true, force: true });
});

describe('from a folder', () => {
  const script = 'set Edit3 15\nclick Button1\nrelease 100 100\nrelease 250 40\nclick Button4\nclick Button2\n';

  test('opens and runs a link as the served page does, in its own font', async () => {
    const address = copiedSite();
    const fromDisk = await openPage(served.browser, `${address}#replay=${encodeURIComponent(script)}`);
    const fromServer = await openPage(served.browser, replayAddress(served.server.origin, script));
    try {
      assert.equal(await fromDisk.page.evaluate(() => document.body.dataset.link), 'done');
      assert.equal(await windowTexts(fromDisk.page), await windowTexts(fromServer.page));
      const difference = comparePictures(await plotPixels(fromDisk.page), await plotPixels(fromServer.page), { randomColours: 1 });
      assert.equal(difference, null, difference);
      // The window's font comes after the window, from its script.
      await fromDisk.page.waitForFunction(() => [...document.fonts].some((face) =>
        face.family.replace(/"/g, '') === 'Liberation Sans' && face.status === 'loaded'));
      assert.equal(await fromDisk.page.evaluate(() => document.fonts.check('11px "Liberation Sans"')), true);
      assert.deepEqual(fromDisk.problems, []);
      const box = await fromDisk.page.locator('#PaintBox1').boundingBox();
      await fromDisk.page.mouse.click(box.x + 300.5, box.y + 300.5);
      assert.equal(await fromDisk.page.inputValue('#Edit1'), '3');
    } finally {
      await fromDisk.context.close();
      await fromServer.context.close();
    }
  });

  test('says in Italian what to do where the browser refuses the program', async () => {
    const address = copiedSite(['interpolazione.wasm.js']);
    const context = await served.browser.newContext();
    const page = await context.newPage();
    try {
      await page.goto(address);
      await page.waitForSelector('.notice');
      const text = await page.textContent('.notice');
      assert.match(text, /^Questo browser non avvia Interpolazione da una cartella\./);
      assert.match(text, /python3 -m http\.server/);
      assert.equal(await page.locator('#loading').count(), 0, 'no progress bar left waiting');
    } finally {
      await context.close();
    }
  });

  test('served, the page asks for none of the folder\'s scripts', async () => {
    const { context, requests } = await openPage(served.browser, `${served.server.origin}/index.html`);
    try {
      assert.deepEqual(requests.filter((r) => /\.(wasm|ttf)\.js$/.test(r)), []);
    } finally {
      await context.close();
    }
  });
});
