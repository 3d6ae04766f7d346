// The plot heard on the page, in Chromium, from the key to Web Audio: with
// the plot focused, A plays each curve on it after its announcement, as a
// buffer of about three seconds whose sound moves from the left to the
// right; A again stops it. What the sound is made of is the in-memory
// platform's tests'; here, that the page's keys and its Web Audio carry it.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';

import { openPage, servedPage } from './page.mjs';
import { watchWebAudio } from './web-audio.mjs';

const served = servedPage();

async function announced(page) {
  return page.evaluate(() => document.querySelector('.announcer').textContent);
}

// The loudness of each channel over a stretch of frames.
function loudness(samples, from, to) {
  let sum = 0;
  for (let i = from; i < to; ++i) sum += samples[i] * samples[i];
  return Math.sqrt(sum / Math.max(1, to - from));
}

describe('the plot heard on the page', () => {
  test('A on the plot plays its curve, announced, from left to right; A again stops it', async () => {
    const { page, context, problems } = await openPage(served.browser, `${served.server.origin}/index.html`,
      { initScript: `(${watchWebAudio})()` });
    try {
      await page.focus('#Button1');
      await page.keyboard.press('Enter');  // "Disegna"
      await page.focus('#ListBox2');
      await page.keyboard.press('Tab');  // the plot, last in the order
      await page.keyboard.press('a');
      await page.waitForFunction(() => window.seenAudio.started.length === 1, undefined, { timeout: 10000 });
      assert.match(await announced(page), /^Curva 1 di 1: /);
      const seen = await page.evaluate(() => window.seenAudio);
      const [played] = seen.started;
      assert.equal(played.rate, 44100);
      assert.equal(played.channels.length, 2);
      const [left, right] = played.channels;
      const seconds = left.length / played.rate;
      assert.ok(seconds > 2 && seconds < 4, `the curve lasts ${seconds} s`);
      const tenth = Math.floor(left.length / 10);
      const start = [loudness(left, 0, tenth), loudness(right, 0, tenth)];
      const end = [loudness(left, left.length - tenth, left.length), loudness(right, left.length - tenth, left.length)];
      assert.ok(start[0] > 2 * start[1], `at the start, left ${start[0]} and right ${start[1]}`);
      assert.ok(end[1] > 2 * end[0], `at the end, left ${end[0]} and right ${end[1]}`);
      assert.equal(seen.connected, 1);

      await page.keyboard.press('a');
      await page.waitForFunction(() => window.seenAudio.stopped === 1, undefined, { timeout: 10000 });
      await page.waitForTimeout(300);
      assert.equal(await page.evaluate(() => window.seenAudio.started.length), 1, 'nothing plays after the stop');
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });
});
