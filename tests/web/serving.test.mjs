// The page's files compressed: the copies the build writes beside each file
// (web/compress-site.mjs) decode to the file, and the server scripts/web.sh
// starts (scripts/web-serve.py) sends the one the browser takes, with the
// file's own type and Vary: Accept-Encoding, and nothing from outside the
// folder, whatever the address. Behind it the page opens with its progress
// bar moving to the end, and works offline after one visit.
import { describe, test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, mkdirSync, readFileSync, rmSync, symlinkSync, writeFileSync, existsSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';

import { launch } from './browser.mjs';
import { serveCompressed } from './server.mjs';
import { root, site } from './settings.mjs';

// A folder of the page's kind: a script, a style sheet, a page in a
// sub-folder, a file too small to gain from compression, and a secret
// beside the folder that no address may reach, also through a link.
const folder = mkdtempSync(join(tmpdir(), 'serving-'));
const served = join(folder, 'site');
const Files = {
  'page.js': `'use strict';\n${'const line = "the same line, again and again";\n'.repeat(200)}`,
  'style.css': `body { margin: 0; }\n${'.x { color: #123456; }\n'.repeat(100)}`,
  'index.html': `<!DOCTYPE html>\n<title>t</title>\n${'<p>a paragraph</p>\n'.repeat(100)}`,
  'fonts/index.html': `<p>${'in a sub-folder '.repeat(50)}</p>\n`,
  'x.svg': 'x',
};
let server;
before(async () => {
  for (const [name, text] of Object.entries(Files)) {
    mkdirSync(join(served, name, '..'), { recursive: true });
    writeFileSync(join(served, name), text);
  }
  writeFileSync(join(folder, 'secret.txt'), 'not for the browser');
  symlinkSync(join(folder, 'secret.txt'), join(served, 'linked.txt'));
  execFileSync(process.execPath, [join(root, 'web', 'compress-site.mjs'), served]);
  server = await serveCompressed(served);
});
after(async () => {
  await server?.close();
  rmSync(folder, { recursive: true, force: true });
});

// One request as sent, the path untouched; the body as it came.
function get(path, headers = {}, method = 'GET') {
  const { hostname, port } = new URL(server.origin);
  return new Promise((resolve, reject) => {
    const r = request({ hostname, port, path, method, headers }, (response) => {
      const parts = [];
      response.on('data', (part) => parts.push(part));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(parts) }));
    });
    r.on('error', reject);
    r.end();
  });
}

const decode = { br: brotliDecompressSync, gzip: gunzipSync, '': (b) => b };

describe('the compressed copies and their server', () => {
  test('the build\'s copies decode to their files; none for a file they would not make smaller', () => {
    for (const name of Object.keys(Files).filter((n) => n !== 'x.svg')) {
      const file = readFileSync(join(served, name));
      assert.deepEqual(brotliDecompressSync(readFileSync(join(served, `${name}.br`))), file, name);
      assert.deepEqual(gunzipSync(readFileSync(join(served, `${name}.gz`))), file, name);
      assert.ok(readFileSync(join(served, `${name}.br`)).length < file.length / 4, `${name}.br smaller`);
    }
    assert.equal(existsSync(join(served, 'x.svg.br')) || existsSync(join(served, 'x.svg.gz')), false);
  });

  for (const [accept, encoding] of [
    ['gzip, deflate, br, zstd', 'br'],
    ['br', 'br'],
    ['gzip, deflate', 'gzip'],
    ['br;q=0, gzip;q=0.8', 'gzip'],
    ['*', 'br'],
    ['*;q=0.5, br;q=0', 'gzip'],
    ['identity', ''],
    ['gzip;q=0, br;q=0', ''],
    [undefined, ''],
  ]) {
    test(`Accept-Encoding ${accept === undefined ? 'missing' : `"${accept}"`}: ${encoding || 'the file as it is'}`, async () => {
      for (const [path, name, type] of [['/page.js', 'page.js', 'text/javascript; charset=utf-8'],
        ['/', 'index.html', 'text/html; charset=utf-8'], ['/style.css', 'style.css', 'text/css; charset=utf-8'],
        ['/fonts/', 'fonts/index.html', 'text/html; charset=utf-8']]) {
        const r = await get(path, accept === undefined ? {} : { 'Accept-Encoding': accept });
        assert.equal(r.status, 200, path);
        assert.equal(r.headers['content-encoding'] || '', encoding, path);
        assert.equal(r.headers['content-type'], type, path);
        assert.equal(r.headers.vary, 'Accept-Encoding', path);
        assert.equal(Number(r.headers['content-length']), r.body.length, path);
        assert.deepEqual(decode[encoding](r.body), readFileSync(join(served, name)), path);
      }
    });
  }

  test('a file without copies as it is; HEAD without a body', async () => {
    const r = await get('/x.svg', { 'Accept-Encoding': 'br, gzip' });
    assert.deepEqual([r.status, r.headers['content-encoding'], r.headers.vary, r.body.toString()], [200, undefined, undefined, 'x']);
    assert.equal(r.headers['content-type'], 'image/svg+xml');
    const head = await get('/page.js', { 'Accept-Encoding': 'br' }, 'HEAD');
    assert.equal(head.status, 200);
    assert.equal(head.headers['content-encoding'], 'br');
    assert.equal(head.body.length, 0);
  });

  test('nothing outside the folder, whatever the address', async () => {
    for (const path of ['/../secret.txt', '/fonts/../../secret.txt', '/%2e%2e/secret.txt', '/..%2fsecret.txt',
      '/fonts/..%2f..%2fsecret.txt', '/..%5csecret.txt', '/linked.txt', '/%00', '/page.js%00.html', '/%ff', '/nothing.js',
      '//etc/passwd', '/fonts']) {
      const r = await get(path, { 'Accept-Encoding': 'br' });
      assert.equal(r.status, 404, path);
      assert.doesNotMatch(r.body.toString(), /not for the browser/, path);
    }
  });
});

describe('the page behind it', () => {
  test('opens with the program compressed, its progress bar moving forward to the end, and works offline after', async () => {
    const pageServer = await serveCompressed(site);
    const browser = await launch();
    const context = await browser.newContext();
    try {
      await context.addInitScript(() => {
        window.barValues = [];
        const look = () => {
          const bar = document.getElementById('loading-bar');
          if (bar && window.barValues.at(-1)?.value !== bar.value) window.barValues.push({ value: bar.value, max: bar.max });
        };
        new MutationObserver(look).observe(document, { childList: true, subtree: true, attributes: true });
        setInterval(look, 5);
      });
      const page = await context.newPage();
      const cdp = await context.newCDPSession(page);
      await cdp.send('Network.enable');
      // About a second for the program, compressed.
      await cdp.send('Network.emulateNetworkConditions', {
        offline: false, latency: 50, downloadThroughput: 100 * 1024, uploadThroughput: 100 * 1024,
      });
      const encodings = {};
      page.on('response', (r) => { encodings[new URL(r.url()).pathname] = r.headers()['content-encoding']; });
      await page.goto(`${pageServer.origin}/index.html`);
      await page.waitForSelector('body[data-ready="true"]', { timeout: 60000 });
      const program = await page.evaluate(() => UsableProgramFile());
      assert.equal(encodings[`/${program}`], 'br', 'the program came compressed');
      const bar = (await page.evaluate(() => window.barValues)).filter((v) => v.value > 0);
      const size = readFileSync(join(site, program)).length;
      assert.ok(bar.length >= 3, `the bar moved: ${JSON.stringify(bar)}`);
      assert.ok(bar.every((v) => v.max === size), `its end the program's size, ${size}: ${JSON.stringify(bar)}`);
      assert.deepEqual(bar.map((v) => v.value), bar.map((v) => v.value).sort((a, b) => a - b), 'only forward');
      assert.equal(bar.at(-1).value, size, 'and to the end');

      // Kept by the service worker from the compressed answers.
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      await context.setOffline(true);
      await page.evaluate(() => { delete document.body.dataset.ready; });
      await page.reload();
      await page.waitForSelector('body[data-ready="true"]', { timeout: 30000 });
      await page.click('#Button1');
      assert.equal(await page.evaluate(() => document.getElementById('error-box').open), false);
    } finally {
      await context.close();
      await browser.close();
      await pageServer.close();
    }
  });
});
