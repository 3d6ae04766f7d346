// The program's two builds: interpolazione.wasm, whose chain step uses
// WebAssembly's relaxed multiply-add, for a browser that knows the
// instruction, and interpolazione-baseline.wasm, the same program without
// it, for one that does not (which would refuse the first module whole).
// Each browser asks for its own build only, its service worker keeps only
// that one for use offline, and both draw the desktop's pixels.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import vm from 'node:vm';

import { comparePictures, openPage, plotPixels, replayAddress, servedPage } from './page.mjs';
import { readPng } from './png.mjs';
import { replayTool, root, site } from './settings.mjs';

const Relaxed = 'interpolazione.wasm';
const Baseline = 'interpolazione-baseline.wasm';

// The browser's question, as the page asks it, in this Node's engine.
function usableHere() {
  const context = {};
  vm.runInNewContext(`${readFileSync(join(root, 'web', 'program-file.js'), 'utf8')}; globalThis.result = UsableProgramFile();`,
    Object.assign(context, { WebAssembly, Uint8Array, Array }));
  return context.result;
}

// The preset function's polynomial through 40 points at zoom 6: hundreds of
// its samples are evaluated exactly, through the chain step and the sum.
const script = ['set Edit3 6', 'click Button3',
  ...Array.from({ length: 40 }, (_, k) => `release ${8 + 9 * k} ${60 + ((k * 37) % 220)}`),
  'click Button2', ''].join('\n');

function desktopPicture() {
  const scratch = mkdtempSync(join(tmpdir(), 'interpolazione-builds-'));
  try {
    writeFileSync(join(scratch, 'preset.replay'), script);
    const env = { ...process.env, LC_ALL: 'C' };
    delete env.DISPLAY;
    delete env.WAYLAND_DISPLAY;
    delete env.QT_QPA_PLATFORM;
    const run = spawnSync(replayTool, [join(scratch, 'preset.replay'), '--png', join(scratch, 'preset.png')],
      { env, encoding: 'utf8' });
    assert.equal(run.status, 0, run.stderr);
    return readPng(readFileSync(join(scratch, 'preset.png')));
  } finally {
    rmSync(scratch, { recursive: true, force: true });
  }
}

describe("the program's two builds", () => {
  const served = servedPage();

  test('an engine is given the build it validates: the baseline one validates everywhere', () => {
    const relaxedKnown = WebAssembly.validate(readFileSync(join(site, Relaxed)));
    assert.equal(usableHere(), relaxedKnown ? Relaxed : Baseline);
    assert.ok(WebAssembly.validate(readFileSync(join(site, Baseline))), 'the baseline build is plain SIMD');
  });

  // The worker asks what the page asks (a page's script cannot answer for
  // it, so it is run here with each answer), and keeps only that build.
  test('the service worker keeps only the build the browser runs', async () => {
    const worker = readFileSync(join(site, 'service-worker.js'), 'utf8');
    for (const validates of [true, false]) {
      const context = {
        self: { addEventListener: () => {} },
        WebAssembly: { validate: () => validates },
        Uint8Array,
        Array,
      };
      context.importScripts = (file) => vm.runInContext(readFileSync(join(site, file), 'utf8'), context);
      vm.createContext(context);
      vm.runInContext(`${worker}; globalThis.kept = Files;`, context);
      const builds = Array.from(context.kept).filter((file) => file.endsWith('.wasm'));
      assert.deepEqual(builds, [validates ? Relaxed : Baseline]);
      assert.ok(context.kept.includes('index.html') && context.kept.includes('program-file.js'));
    }
    // And in Chromium, which knows the instruction, it is the first.
    const { page, context } = await openPage(served.browser, `${served.server.origin}/index.html`);
    try {
      await page.evaluate(() => navigator.serviceWorker.ready);
      const kept = await page.evaluate(async () => {
        const names = await caches.keys();
        const cache = await caches.open(names.find((name) => name.startsWith('interpolazione-')));
        return (await cache.keys()).map((request) => new URL(request.url).pathname.slice(1));
      });
      assert.ok(kept.includes(Relaxed) && !kept.includes(Baseline), kept.join(' '));
    } finally {
      await context.close();
    }
  });

  const sessions = [
    { name: 'Chromium, which knows relaxed SIMD', file: Relaxed },
    // As a browser without it answers the page's question.
    { name: 'a browser without relaxed SIMD', file: Baseline, initScript: () => { WebAssembly.validate = () => false; } },
  ];
  for (const session of sessions) {
    test(`${session.name} runs ${session.file} only, with the desktop's pixels`, async () => {
      const expected = desktopPicture();
      const { page, context, requests, problems } = await openPage(served.browser,
        replayAddress(served.server.origin, script), { initScript: session.initScript });
      try {
        await page.waitForSelector('body[data-link="done"]', { timeout: 60000 });
        const programs = requests.map((url) => new URL(url).pathname.slice(1)).filter((path) => path.endsWith('.wasm'));
        assert.deepEqual([...new Set(programs)], [session.file]);
        const difference = comparePictures(await plotPixels(page), expected, { randomColours: 1 });
        assert.equal(difference, null, difference);
        assert.deepEqual(problems, []);
      } finally {
        await context.close();
      }
    });
  }
});
