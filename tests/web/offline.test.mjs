// The page kept by the browser: installable (a manifest and a service
// worker, and no complaint of Chromium's), after one visit it opens and
// works offline, links included, and a new version of the page, once
// online, replaces the kept one on the next visit.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { launch, launchWithProfile } from './browser.mjs';
import { replayAddress } from './page.mjs';
import { serve } from './server.mjs';
import { site } from './settings.mjs';

// A copy of the site of its own, to be changed as a new build would.
const copy = mkdtempSync(join(tmpdir(), 'interpolazione-site-'));
const served = {};
before(async () => {
  cpSync(site, copy, { recursive: true });
  served.server = await serve(copy);
  served.browser = await launch();
});
after(async () => {
  await served.browser?.close();
  await served.server?.close();
  rmSync(copy, { recursive: true, force: true });
});

// A page of a context of its own, once its files are kept.
async function visit(address = `${served.server.origin}/index.html`) {
  const context = await served.browser.newContext();
  const page = await context.newPage();
  await page.goto(address);
  await page.waitForSelector('body[data-ready="true"]');
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  return { page, context };
}

async function reloaded(page) {
  await page.evaluate(() => { delete document.body.dataset.ready; });
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
}

async function rows(page) {
  return page.locator('#ListBox1 > [role="option"]').allTextContents();
}

describe('offline', () => {
  test('Chromium finds the page installable, with its manifest', async () => {
    const profile = mkdtempSync(join(tmpdir(), 'interpolazione-profile-'));
    const context = await launchWithProfile(profile);
    try {
      const page = context.pages()[0] || await context.newPage();
      await page.goto(`${served.server.origin}/index.html`);
      await page.waitForSelector('body[data-ready="true"]');
      await page.evaluate(() => navigator.serviceWorker.ready);
      const cdp = await context.newCDPSession(page);
      const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, []);
      const manifest = await page.evaluate(() => fetch('manifest.webmanifest').then((r) => r.json()));
      assert.equal(manifest.name, 'Interpolazione');
      assert.equal(manifest.display, 'standalone');
    } finally {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    }
  });

  test('after one visit the page opens and works offline, and so does a link', async () => {
    const { page, context } = await visit();
    try {
      await context.setOffline(true);
      await reloaded(page);
      const box = await page.locator('#PaintBox1').boundingBox();
      await page.mouse.click(box.x + 100.5, box.y + 100.5);
      await page.click('#Button1');
      assert.deepEqual(await rows(page), ['-8.45']);
      assert.equal(await page.evaluate(() => document.getElementById('error-box').open), false);
      // To look at: the page reloaded offline, used.
      if (process.env.OFFLINE_SHOT) await page.screenshot({ path: process.env.OFFLINE_SHOT });

      await page.evaluate(() => { delete document.body.dataset.ready; });
      page.once('dialog', (dialog) => dialog.accept());
      await page.goto(replayAddress(served.server.origin, 'release 200 200\nclick Button4\n'));
      await page.waitForSelector('body[data-ready="true"]');
      assert.deepEqual(await rows(page), ['1.55']);
      assert.equal(await page.textContent('#Button4'), 'Polinomio per Punti');
    } finally {
      await context.close();
    }
  });

  test('a new version replaces the kept one on the next visit online', async () => {
    const { page, context } = await visit();
    try {
      assert.equal(await page.locator('#new-version').count(), 0);
      // A new build: another page and, so, another worker.
      const index = join(copy, 'index.html'), worker = join(copy, 'service-worker.js');
      writeFileSync(index, readFileSync(index, 'utf8').replace('<body>', '<body><p id="new-version">nuova</p>'));
      writeFileSync(worker, readFileSync(worker, 'utf8').replace(/const Version = '([0-9a-f]+)'/, "const Version = 'new-$1'"));
      await reloaded(page);  // the visit that finds the new version
      for (let waited = 0; ; waited += 100) {
        const names = await page.evaluate(() => caches.keys());
        if (names.length === 1 && names[0].includes('new-')) break;
        assert.ok(waited < 20000, `the new version is not kept: ${names.join(', ')}`);
        await page.waitForTimeout(100);
      }
      await reloaded(page);  // and the one after it
      assert.equal(await page.locator('#new-version').count(), 1, 'the new page');
      await context.setOffline(true);
      await reloaded(page);
      assert.equal(await page.locator('#new-version').count(), 1, 'kept for offline');
      const kept = await page.evaluate(() => caches.keys());
      assert.equal(kept.length, 1, `the old version is thrown away: ${kept.join(', ')}`);
    } finally {
      await context.close();
    }
  });
});
