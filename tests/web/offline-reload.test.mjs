// After one visit the page opens and works offline, links included, in
// every engine: its service worker keeps its files. Offline here is the
// server gone from the network (every request dropped unanswered), which
// every engine meets alike.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';

import { engine, openReady, waitFor } from './driver.mjs';
import { replayAddress, servedEngine } from './page.mjs';

const served = servedEngine();

const rows = (page) => page.evaluate(() =>
  [...document.querySelectorAll('#ListBox1 > [role="option"]')].map((row) => row.textContent));

async function reloadedReady(page, how) {
  await page.evaluate(() => { delete document.body.dataset.ready; });
  await how();
  await waitFor(page, () => document.body.dataset.ready === 'true', undefined, { what: 'the page offline' });
}

describe(`offline, in ${engine}`, () => {
  test('after one visit the page opens and works offline, and so does a link', async (t) => {
    const page = await openReady(served.browser, `${served.server.origin}/index.html`);
    try {
      await waitFor(page, () => navigator.serviceWorker?.ready.then(() => navigator.serviceWorker.controller !== null),
        undefined, { what: 'the service worker to control the page' });
      served.server.offline = true;
      await reloadedReady(page, () => page.reload());
      await page.clickAt('#PaintBox1', 100.5, 100.5);
      await page.click('#Button1');
      assert.deepEqual(await rows(page), ['-8.45']);
      assert.equal(await page.evaluate(() => document.getElementById('error-box').open), false);
      if (process.env.OFFLINE_SHOT) await page.screenshot(process.env.OFFLINE_SHOT.replace(/(\.png)?$/, `-${engine}.png`));
      t.diagnostic(`requests dropped while offline: the page was ${served.server.requests.length} requests in`);

      // A link asks before it throws the entered point away: yes.
      await page.evaluate(() => { window.confirm = () => true; });
      await reloadedReady(page, () => page.goto(replayAddress(served.server.origin, 'release 200 200\nclick Button4\n')));
      assert.deepEqual(await rows(page), ['1.55']);
      assert.equal(await page.evaluate(() => document.getElementById('Button4').textContent), 'Polinomio per Punti');
    } finally {
      served.server.offline = false;
      await page.close();
    }
  });
});
