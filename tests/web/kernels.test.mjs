// The chain step and the sum with WebAssembly's relaxed multiply-add in
// Chromium's own engine (tests/web/kernels): they run here, fused, and give
// the doubles of Extended's steps and sums on every table, and a window cut
// below the proven one is caught, as in the native builds' tests.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { launch } from './browser.mjs';
import { serve } from './server.mjs';
import { kernelsSite } from './settings.mjs';

test('the relaxed chain step and sum run fused and store the doubles of Extended', async () => {
  const browser = await launch();
  const server = await serve(kernelsSite);
  try {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
    await page.goto(`${server.origin}/kernels.html`);
    await page.waitForSelector('body[data-done="true"]', { timeout: 5 * 60 * 1000 });
    assert.deepEqual(errors, []);
    const text = await page.textContent('#figures');
    const figures = Object.fromEntries(text.trim().split('\n').map((line) => line.split('\t')));
    assert.ok(Number(figures.tables) > 50000, text);
    assert.equal(figures.refused, '0', 'the engine does not fuse the multiply-add: the step was never run');
    assert.equal(figures.mismatches, '0', text);
    assert.ok(Number(figures.cut) > 0, `a window cut to 0.85 went unnoticed\n${text}`);
    assert.ok(Number(figures.sumcut) > 0, `a sum's window cut to 0.9 went unnoticed\n${text}`);
  } finally {
    await server.close();
    await browser.close();
  }
});
