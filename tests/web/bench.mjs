// The sweep's times in headless Chromium (bench/web), and the size of what
// the program's page transfers when it is opened, as served and compressed.
//   node bench.mjs        (scripts/web.sh bench builds what it needs first)
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

import { launch } from './browser.mjs';
import { serve } from './server.mjs';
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

const browser = await launch();
try {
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
} finally {
  await browser.close();
}
