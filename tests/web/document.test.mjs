// The page as a document, in every engine: one first-level heading (for
// screen readers, unseen) and a description, and a load that leaves the
// console clean, served and from a folder (the content security policy is
// one the engine knows whole).
import { after, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { engine, openReady, waitFor } from './driver.mjs';
import { servedEngine } from './page.mjs';
import { site } from './settings.mjs';

const served = servedEngine();
const folder = mkdtempSync(join(tmpdir(), 'interpolazione-cartella-'));
cpSync(site, folder, { recursive: true });
after(() => rmSync(folder, { recursive: true, force: true }));

describe(`the document, in ${engine}`, () => {
  test('has one first-level heading, unseen, and a description', async () => {
    const page = await openReady(served.browser, `${served.server.origin}/index.html`);
    try {
      const seen = await page.evaluate(() => {
        const headings = [...document.querySelectorAll('h1')];
        const box = headings[0]?.getBoundingClientRect();
        return {
          headings: headings.map((h) => h.textContent),
          size: box && [box.width, box.height],
          description: document.querySelector('meta[name="description"]')?.content ?? '',
        };
      });
      assert.deepEqual(seen.headings, ['Interpolazione']);
      assert.ok(seen.size[0] <= 1 && seen.size[1] <= 1, `the heading is seen: ${seen.size}`);
      assert.match(seen.description, /^Interpolazione polinomiale/);
    } finally {
      await page.close();
    }
  });

  test('a served load leaves the console clean', async () => {
    served.server.requests.length = 0;
    // The page has started once it registers its service worker.
    const until = () => waitFor({ evaluate: async () => served.server.requests.includes('/service-worker.js') },
      null, undefined, { what: 'the page to register its worker' });
    assert.deepEqual(await served.browser.consoleOf(`${served.server.origin}/index.html`, { until }), []);
  });

  test('a load from a folder leaves the console clean', async () => {
    assert.deepEqual(await served.browser.consoleOf(pathToFileURL(join(folder, 'index.html')).href), []);
  });
});
