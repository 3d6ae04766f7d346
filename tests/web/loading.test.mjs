// The page on a slow network: the program asked for first, a progress bar
// from the first paint while it arrives, the window usable as soon as the program is there, the
// window's font asked for only then (it takes nothing of the link from the
// program), and, once the font is in, the window just as it is when the font
// was there before it.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';

import { after, before } from 'node:test';
import { launch } from './browser.mjs';
import { serve } from './server.mjs';
import { site } from './settings.mjs';

const font = '/fonts/LiberationSans-Regular.ttf', program = '/interpolazione.wasm';
// The font later than the program, or the program later than the font.
const served = {};
before(async () => {
  served.fontLate = await serve(site, { delays: { [font]: 2500 } });
  served.programLate = await serve(site, { delays: { [program]: 2500 } });
  served.browser = await launch();
});
after(async () => {
  await served.browser?.close();
  await served.fontLate?.close();
  await served.programLate?.close();
});

// Whether at least `faces` faces of the window's family have loaded.
function facesLoaded(faces) {
  return [...document.fonts].filter((face) => face.family.replace(/"/g, '') === 'Liberation Sans' &&
    face.status === 'loaded').length >= faces;
}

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
      window.loading.windowWithFont = [...document.fonts].some((face) => face.status === 'loaded');
    }
  };
  new MutationObserver(look).observe(document, { childList: true, subtree: true, attributes: true });
  setInterval(look, 10);
}

// Where every part of the window stands and how large it is: the window,
// its caption, and each control and label, in CSS pixels from the page's
// top left.
function windowBoxes() {
  const parts = [...document.querySelectorAll('#desktop > .window, #desktop > .window .caption, .window [id]')];
  return Object.fromEntries(parts.map((el, i) => {
    const r = el.getBoundingClientRect();
    return [el.id || `${el.className}-${i}`, [r.left, r.top, r.width, r.height].map((v) => Math.round(v * 100) / 100)];
  }));
}

// A machine whose stand-in for the window's font has other widths (DejaVu
// Sans, at twice the size, so that the labels reach past the other
// controls): a face of the family the page's own comes after, and which that
// one overrides once loaded.
function wideStandIn() {
  document.fonts.add(new FontFace('Liberation Sans', 'local("DejaVu Sans")', { sizeAdjust: '200%' }));
}

// The window's font there before the program: loaded by the page's first
// script, while the program is held back.
function fontFirst() {
  const face = new FontFace('Liberation Sans', 'url(/fonts/LiberationSans-Regular.ttf)');
  document.fonts.add(face);
  face.load();
}

async function openPage(server, initScript, contextOptions) {
  const context = await served.browser.newContext(contextOptions);
  await context.addInitScript(initScript);
  const page = await context.newPage();
  const finished = {};
  page.on('requestfinished', (r) => { finished[new URL(r.url()).pathname] = Date.now(); });
  await page.goto(`${server.origin}/index.html`, { waitUntil: 'commit' });
  await page.waitForSelector('body[data-ready="true"]', { timeout: 60000 });
  return { context, page, finished, readyAt: Date.now() };
}

// The font in and laid out: both the stand-in's face and the page's loaded.
async function withFontIn(page, faces) {
  await page.waitForFunction(facesLoaded, faces, { timeout: 60000 });
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}

describe('loading', () => {
  test('asks for the program first, shows a progress bar from the first paint, the window before the font, and asks for the font once the program is there', async () => {
    const context = await served.browser.newContext();
    await context.addInitScript(watchLoading);
    const page = await context.newPage();
    try {
      const cdp = await context.newCDPSession(page);
      await cdp.send('Network.enable');
      // About 1.5 s for the program.
      await cdp.send('Network.emulateNetworkConditions', {
        offline: false, latency: 100, downloadThroughput: 300 * 1024, uploadThroughput: 300 * 1024,
      });
      const started = {}, finished = {};
      page.on('request', (r) => { started[new URL(r.url()).pathname] = Date.now(); });
      page.on('requestfinished', (r) => { finished[new URL(r.url()).pathname] = Date.now(); });
      await page.goto(`${served.fontLate.origin}/index.html`, { waitUntil: 'commit' });
      await page.waitForSelector('#loading-bar', { state: 'visible' });
      await page.waitForSelector('body[data-ready="true"]', { timeout: 60000 });
      const readyAt = Date.now();
      const seen = await page.evaluate(() => window.loading);
      assert.equal(seen.barBeforeWindow, true, 'the bar shows before the window');
      const firstCome = Math.min(...Object.entries(finished).filter(([path]) => path !== '/index.html').map(([, at]) => at));
      assert.ok(started[program] < firstCome, 'the program is asked for as the head is read, before any other file has come');
      assert.ok(started[font] >= finished[program], 'the font is asked for once the program has arrived');
      assert.ok(!(finished[font] <= readyAt), 'the window is usable before the font has come');
      assert.equal(seen.windowWithFont, false, 'the window appeared in the stand-in');
      const values = seen.bar.filter((v) => v > 0);
      assert.ok(values.length >= 3, `the bar moved: ${seen.bar.join(', ')}`);
      assert.deepEqual(values, [...values].sort((a, b) => a - b), 'and only forward');
      assert.equal(await page.locator('#loading').count(), 0, 'it goes with the window');
      await withFontIn(page, 1);
    } finally {
      await context.close();
    }
  });

  // The designed window on a desktop, and the window laid out for a phone,
  // whose places come from the controls' measures.
  const Screens = [
    { name: 'a desktop', options: {} },
    { name: 'a phone', options: { viewport: { width: 360, height: 800 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2 } },
  ];
  for (const { name, options } of Screens) {
    test(`on ${name}, the window once its late font is in is the window built with the font there`, async () => {
      const first = await openPage(served.programLate, fontFirst, options);
      const late = await openPage(served.fontLate, wideStandIn, options);
      try {
        assert.equal(await first.page.evaluate(facesLoaded, 1), true, 'the reference has the font before the window');
        await withFontIn(first.page, 2);
        const reference = await first.page.evaluate(windowBoxes);
        assert.ok(!(late.finished[font] <= late.readyAt), 'the window is usable before the font has come');
        assert.notDeepEqual(await late.page.evaluate(windowBoxes), reference, 'the stand-in has other widths');
        await withFontIn(late.page, 2);
        assert.deepEqual(await late.page.evaluate(windowBoxes), reference);
      } finally {
        await first.context.close();
        await late.context.close();
      }
    });
  }
});
