// The lesson's times in headless Chromium (LessonTimes.cpp on lesson.html):
//   cmake --build --preset web --target lesson_bench_page && node bench/web/lesson-bench.mjs
import { launch } from '../../tests/web/browser.mjs';
import { serve } from '../../tests/web/server.mjs';
import { benchSite } from '../../tests/web/settings.mjs';

const TargetMs = 33;

const browser = await launch();
try {
  const server = await serve(benchSite);
  try {
    const page = await browser.newPage();
    await page.goto(`${server.origin}/lesson.html`);
    await page.waitForSelector('body[data-done="true"]', { timeout: 10 * 60 * 1000 });
    const lines = (await page.textContent('#times')).trim().split('\n');
    console.log(`${'scenario'.padEnd(60)} ${'ms'.padStart(9)} ${'runs'.padStart(6)}`);
    let slowest = { ms: 0 };
    let slowestStep = { ms: 0 };
    for (const line of lines) {
      const [name, ms, runs] = line.split('\t');
      console.log(`${name.padEnd(60)} ${Number(ms).toFixed(3).padStart(9)} ${runs.padStart(6)}`);
      if (name.startsWith('LessonAfterAPoint/') && Number(ms) > slowest.ms) slowest = { name, ms: Number(ms) };
      if (/^Lesson(TogglePart|Curves|Precision)\//.test(name) && Number(ms) > slowestStep.ms) slowestStep = { name, ms: Number(ms) };
    }
    console.log(`slowest polynomial section after a point: ${slowest.ms.toFixed(1)} ms (${slowest.name}), target <= ${TargetMs} ms`);
    console.log(`slowest other step run alone between events: ${slowestStep.ms.toFixed(1)} ms (${slowestStep.name})`);
  } finally {
    await server.close();
  }
} finally {
  await browser.close();
}
