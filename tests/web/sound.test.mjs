// The page's sound output in Chromium (the test page of tests/web/sound):
// a click plays a known buffer through TSoundOutput; a script run before the
// page's own watches Web Audio, so the test reads the AudioBuffer handed to
// it, sample for sample and channel by channel, and what was started,
// connected and stopped. The sound plays on Chromium's own output, whose end
// is `finished`; Stop and a second Play never run the first's; a page
// without Web Audio is refused.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';

import { launch } from './browser.mjs';
import { serve } from './server.mjs';
import { soundSite } from './settings.mjs';
import { watchWebAudio } from './web-audio.mjs';

function withoutWebAudio() {
  delete window.AudioContext;
  delete window.webkitAudioContext;
}

async function soundPage(t, initScript) {
  const browser = await launch();
  const server = await serve(soundSite);
  t.after(async () => {
    await browser.close();
    await server.close();
  });
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  await page.addInitScript(initScript);
  await page.goto(`${server.origin}/sound.html`);
  await page.waitForSelector('body[data-ready="true"]');
  return { page, errors };
}

// What the program played, as the page's memory holds it.
function playedSamples(page) {
  return page.evaluate(() => {
    const at = Module._SoundTestSamples() >> 1;
    return Array.from(Module.HEAP16.subarray(at, at + Module._SoundTestSampleCount()));
  });
}

const state = (page) => page.evaluate(() => ({
  finished: Module._SoundTestFinished(),
  playing: Module._SoundTestPlaying(),
  played: document.getElementById('played').textContent,
  now: performance.now(),
}));

async function waitForFinished(page, count) {
  await page.waitForFunction((wanted) => Module._SoundTestFinished() >= wanted, count, { timeout: 20000 });
}

describe('the sound output on the page', () => {
  test('a click plays the samples as they are, left and right, and finished runs once at their end', async (t) => {
    const { page, errors } = await soundPage(t, watchWebAudio);
    await page.click('#sweep');
    assert.equal((await state(page)).played, '1');
    assert.equal((await state(page)).playing, 1);
    await waitForFinished(page, 1);
    const ended = await state(page);
    const seen = await page.evaluate(() => window.seenAudio);
    assert.equal(seen.contexts, 1);
    assert.equal(seen.started.length, 1);
    assert.equal(seen.connected, 1);
    const [handed] = seen.started;
    assert.equal(handed.rate, 44100);
    assert.equal(handed.channels.length, 2);
    const samples = await playedSamples(page);
    assert.equal(handed.channels[0].length, samples.length / 2);
    // Each sample in its channel, exactly as 16-bit PCM maps onto [-1, 1).
    for (const [channel, name] of [[0, 'left'], [1, 'right']]) {
      const wrong = handed.channels[channel].findIndex((value, i) => value !== samples[2 * i + channel] / 32768);
      assert.equal(wrong, -1, `the ${name} channel differs from frame ${wrong}`);
    }
    // The buffer lasts 1.25 s: finished came after it, not at once.
    assert.ok(ended.now - handed.at >= 1200, `finished ${ended.now - handed.at} ms after the start`);
    assert.equal(ended.playing, 0);
    await page.waitForTimeout(500);
    assert.equal((await state(page)).finished, 1);
    assert.equal(seen.stopped, 0);
    assert.deepEqual(errors, []);
  });

  test('Stop and a second Play cut the sound short without its finished', async (t) => {
    const { page, errors } = await soundPage(t, watchWebAudio);
    await page.click('#long');
    await page.waitForTimeout(200);
    await page.click('#stop');
    assert.equal((await state(page)).playing, 0);
    // Replaced: only the second's finished runs.
    await page.click('#long');
    await page.waitForTimeout(200);
    await page.click('#sweep');
    await waitForFinished(page, 1);
    await page.waitForTimeout(2500);
    const seen = await page.evaluate(() => window.seenAudio);
    assert.equal((await state(page)).finished, 1);
    assert.equal(seen.started.length, 3);
    assert.equal(seen.stopped, 2);
    assert.equal(seen.contexts, 1, 'one AudioContext for every Play');
    assert.deepEqual(errors, []);
  });

  test('a page without Web Audio refuses Play, and nothing runs', async (t) => {
    const { page, errors } = await soundPage(t, withoutWebAudio);
    await page.click('#sweep');
    await page.waitForTimeout(300);
    assert.deepEqual(await state(page).then(({ finished, playing, played }) => ({ finished, playing, played })),
      { finished: 0, playing: 0, played: '0' });
    assert.deepEqual(errors, []);
  });
});
