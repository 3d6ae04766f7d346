// The sweep's times in headless Chromium (bench/web), the size of what the
// program's page transfers when it is opened, as served and compressed, and
// how long the page takes to open on a slow link (Chromium's own network
// emulation: 400 kbit/s each way, 400 ms more for each round trip), behind
// a plain server and behind scripts/web-serve.py, which sends the built
// compressed copies.
//   node bench.mjs         (scripts/web.sh bench builds what it needs first)
//   node bench.mjs link    the slow link only
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

import { launch } from './browser.mjs';
import { serve, serveCompressed } from './server.mjs';
import { benchSite, site } from './settings.mjs';

const TargetMs = 100;

async function sweepTimes(browser) {
  const server = await serve(benchSite);
  try {
    const page = await browser.newPage();
    await page.goto(`${server.origin}/bench.html`);
    await page.waitForSelector('body[data-done="true"]', { timeout: 20 * 60 * 1000 });
    const text = await page.textContent('#times');
    return text.trim().split('\n').map((line) => {
      const [name, ms, evaluated, exact, runs] = line.split('\t');
      return { name, ms: Number(ms), evaluated: Number(evaluated), exact: Number(exact), runs: Number(runs) };
    });
  } finally {
    await server.close();
  }
}

async function transferred(browser) {
  const server = await serve(site);
  try {
    const page = await browser.newPage();
    await page.goto(`${server.origin}/index.html`);
    await page.waitForSelector('body[data-ready="true"]');
    await page.waitForLoadState('networkidle');
    return server.requests.map((path) => {
      const body = readFileSync(join(site, path === '/' ? 'index.html' : path));
      return {
        path,
        bytes: body.length,
        gzip: gzipSync(body, { level: 9 }).length,
        brotli: brotliCompressSync(body, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length,
      };
    });
  } finally {
    await server.close();
  }
}

const SlowLink = { latency: 400, kbits: 400 };
const LinkRuns = 3;

// The page opened once on the slow link, with nothing kept from before:
// the time to the window's being usable (its script run, if any), what came
// and how, and the progress bar's values on the way.
async function openOnSlowLink(browser, origin) {
  const context = await browser.newContext();
  await context.addInitScript(() => {
    window.barValues = [];
    const look = () => {
      const bar = document.getElementById('loading-bar');
      if (bar && bar.max > 1 && window.barValues.at(-1) !== bar.value) window.barValues.push(bar.value / bar.max);
      // The moment the page became usable, on the clock of Date.now: the
      // driver's waiting for it below looks again only every half second.
      if (!window.readyAt && document.body?.dataset.ready) window.readyAt = performance.timeOrigin + performance.now();
    };
    new MutationObserver(look).observe(document, { childList: true, subtree: true, attributes: true });
    setInterval(look, 20);
  });
  const page = await context.newPage();
  try {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
    const throughput = (SlowLink.kbits * 1000) / 8;
    await cdp.send('Network.emulateNetworkConditions', {
      offline: false, latency: SlowLink.latency, downloadThroughput: throughput, uploadThroughput: throughput,
    });
    const responses = new Map();
    cdp.on('Network.responseReceived', (e) => {
      const encoding = Object.entries(e.response.headers).find(([k]) => k.toLowerCase() === 'content-encoding');
      responses.set(e.requestId, { path: new URL(e.response.url).pathname, encoding: encoding ? encoding[1] : '', bytes: 0, at: 0 });
    });
    const started = Date.now();
    cdp.on('Network.loadingFinished', (e) => {
      const r = responses.get(e.requestId);
      if (r) Object.assign(r, { bytes: e.encodedDataLength, at: Date.now() - started });
    });
    await page.goto(`${origin}/index.html`, { waitUntil: 'commit' });
    await page.waitForSelector('body[data-ready="true"]', { timeout: 120000 });
    const ms = await page.evaluate(() => window.readyAt) - started;
    const bar = await page.evaluate(() => window.barValues);
    return { ms, responses: [...responses.values()], bar };
  } finally {
    await context.close();
  }
}

async function slowLink(browser) {
  console.log(`\nthe page opened on ${SlowLink.kbits} kbit/s with ${SlowLink.latency} ms round trips, nothing kept ` +
    `(median of ${LinkRuns})`);
  for (const [name, start] of [['a plain server (tests/web/server.mjs)', serve], ['scripts/web-serve.py', serveCompressed]]) {
    const server = await start(site);
    try {
      const runs = [];
      for (let i = 0; i < LinkRuns; ++i) runs.push(await openOnSlowLink(browser, server.origin));
      runs.sort((a, b) => a.ms - b.ms);
      const run = runs[Math.floor(runs.length / 2)];
      const bytes = run.responses.reduce((n, r) => n + r.bytes, 0);
      const moved = run.bar.filter((v) => v > 0 && v < 1).length;
      console.log(`${name}: usable after ${(run.ms / 1000).toFixed(2)} s (runs: ${runs.map((r) => (r.ms / 1000).toFixed(2)).join(', ')} s), ` +
        `${run.responses.length} responses, ${(bytes / 1000).toFixed(1)} kB on the wire, ` +
        `the progress bar at ${moved} values between empty and full, ending at ${(run.bar.at(-1) ?? 0).toFixed(2)}`);
      for (const r of run.responses.sort((a, b) => a.at - b.at)) {
        console.log(`  ${String(r.at).padStart(6)} ms ${String(r.bytes).padStart(8)} B ${(r.encoding || '-').padEnd(5)} ${r.path}`);
      }
    } finally {
      await server.close();
    }
  }
}

const browser = await launch();
try {
  if (process.argv[2] !== 'link') await sweepAndSizes(browser);
  await slowLink(browser);
} finally {
  await browser.close();
}

async function sweepAndSizes(browser) {
  const times = await sweepTimes(browser);
  console.log(`${'scenario'.padEnd(48)} ${'ms'.padStart(10)} ${'on surface'.padStart(11)} ${'exactly'.padStart(8)} ${'runs'.padStart(6)}`);
  for (const t of times) {
    console.log(`${t.name.padEnd(48)} ${t.ms.toFixed(3).padStart(10)} ${String(t.evaluated).padStart(11)} ` +
      `${String(t.exact).padStart(8)} ${String(t.runs).padStart(6)}`);
  }
  const slowest = times.filter((t) => t.name.includes('/51/')).reduce((a, b) => (b.ms > a.ms ? b : a));
  console.log(`slowest 51-point sweep: ${slowest.ms.toFixed(1)} ms (${slowest.name}), target <= ${TargetMs} ms`);

  const files = await transferred(browser);
  console.log(`\n${'file'.padEnd(36)} ${'bytes'.padStart(9)} ${'gzip -9'.padStart(9)} ${'brotli'.padStart(9)}`);
  for (const f of files) {
    console.log(`${f.path.padEnd(36)} ${String(f.bytes).padStart(9)} ${String(f.gzip).padStart(9)} ${String(f.brotli).padStart(9)}`);
  }
  const sum = (key) => files.reduce((n, f) => n + f[key], 0);
  console.log(`${'the page, all it transfers'.padEnd(36)} ${String(sum('bytes')).padStart(9)} ${String(sum('gzip')).padStart(9)} ${String(sum('brotli')).padStart(9)}`);
}
