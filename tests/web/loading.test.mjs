// The page on a slow network: a progress bar from the first paint while the
// program arrives, the window's font asked for at once, and no caption ever
// shown before the font is there.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';

import { after, before } from 'node:test';
import { statSync } from 'node:fs';
import { join } from 'node:path';
import { launch } from './browser.mjs';
import { serve } from './server.mjs';
import { site } from './settings.mjs';

const font = '/fonts/LiberationSans-Regular.ttf', program = '/interpolazione.wasm';
// The network below: 300 KB/s.
const throughput = 300 * 1024;
// The font later than the program, whatever the program's size: the window
// must wait for it.
const fontDelay = 1000 + Math.ceil((1.5 * statSync(join(site, program)).size * 1000) / throughput);
const served = {};
before(async () => {
  served.server = await serve(site, { delays: { [font]: fontDelay } });
  served.browser = await launch();
});
after(async () => {
  await served.browser?.close();
  await served.server?.close();
});

// What the page shows as it loads, seen from inside it: the progress bar's
// values, and whether the font was there when the window appeared.
function watchLoading() {
  window.loading = { bar: [], windowWithFont: null, barBeforeWindow: null };
  const look = () => {
    if (window.loading.barBeforeWindow === null && document.getElementById('loading-bar')) {
      window.loading.barBeforeWindow = document.querySelector('.window') === null;
    }
    const bar = document.getElementById('loading-bar');
    if (bar && window.loading.bar.at(-1) !== bar.value) window.loading.bar.push(bar.value);
    if (window.loading.windowWithFont === null && document.querySelector('.window')) {
      window.loading.windowWithFont = document.fonts.check('11px "Liberation Sans"');
    }
  };
  new MutationObserver(look).observe(document, { childList: true, subtree: true, attributes: true });
  setInterval(look, 10);
}

describe('loading', () => {
  test('shows a progress bar from the first paint, asks for the font at once, and shows no caption without it', async () => {
    const context = await served.browser.newContext();
    await context.addInitScript(watchLoading);
    const page = await context.newPage();
    try {
      const cdp = await context.newCDPSession(page);
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', {
        offline: false, latency: 100, downloadThroughput: throughput, uploadThroughput: throughput,
      });
      const started = {}, finished = {};
      page.on('request', (r) => { started[new URL(r.url()).pathname] = Date.now(); });
      page.on('requestfinished', (r) => { finished[new URL(r.url()).pathname] = Date.now(); });
      await page.goto(`${served.server.origin}/index.html`, { waitUntil: 'commit' });
      await page.waitForSelector('#loading-bar', { state: 'visible' });
      await page.waitForSelector('body[data-ready="true"]', { timeout: 60000 });
      const seen = await page.evaluate(() => window.loading);
      assert.equal(seen.barBeforeWindow, true, 'the bar shows before the window');
      assert.ok(started[font] < finished[program], 'the font is asked for before the program has arrived');
      assert.ok(finished[font] > finished[program], 'the font came last');
      assert.ok(started[font] <= started[program] + 200, 'the font is asked for with the program, not after it');
      assert.equal(seen.windowWithFont, true, 'the window appeared with its font');
      const values = seen.bar.filter((v) => v > 0);
      assert.ok(values.length >= 3, `the bar moved: ${seen.bar.join(', ')}`);
      assert.deepEqual(values, [...values].sort((a, b) => a - b), 'and only forward');
      assert.equal(await page.locator('#loading').count(), 0, 'it goes with the window');
    } finally {
      await context.close();
    }
  });
});
