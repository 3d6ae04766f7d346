// The page's folder copied anywhere and opened from the disk, in every
// engine: it runs a link as the served page does, with the same texts and
// pixels, in its own font.
import { after, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { engine, openReady, waitFor } from './driver.mjs';
import { comparePictures, plotPixels, replayAddress, servedEngine, windowTexts } from './page.mjs';
import { site } from './settings.mjs';

const served = servedEngine();
const folder = mkdtempSync(join(tmpdir(), 'interpolazione copia '));
cpSync(site, folder, { recursive: true });
export const folderAddress = pathToFileURL(join(folder, 'index.html')).href;
after(() => rmSync(folder, { recursive: true, force: true }));

describe(`from a folder, in ${engine}`, () => {
  const script = 'set Edit3 15\nclick Button1\nrelease 100 100\nrelease 250 40\nclick Button4\nclick Button2\n';

  test('opens and runs a link as the served page does, in its own font', async () => {
    const fromDisk = await openReady(served.browser, `${folderAddress}#replay=${encodeURIComponent(script)}`);
    const fromServer = await openReady(served.browser, replayAddress(served.server.origin, script));
    try {
      assert.equal(await fromDisk.evaluate(() => document.body.dataset.link), 'done');
      assert.equal(await windowTexts(fromDisk), await windowTexts(fromServer));
      const difference = comparePictures(await plotPixels(fromDisk), await plotPixels(fromServer), { randomColours: 1 });
      assert.equal(difference, null, difference);
      // The face the page makes of the font's bytes loads, after the window.
      await waitFor(fromDisk, () => [...document.fonts].some((face) =>
        face.family.replace(/"/g, '') === 'Liberation Sans' && face.status === 'loaded'), undefined,
      { what: "the window's font" });
      assert.deepEqual(fromDisk.problems, []);
      await fromDisk.clickAt('#PaintBox1', 300.5, 300.5);
      assert.equal(await fromDisk.evaluate(() => document.getElementById('Edit1').value), '3');
    } finally {
      await fromDisk.close();
      await fromServer.close();
    }
  });
});
