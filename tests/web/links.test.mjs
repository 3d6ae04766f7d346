// Links that cannot trap the page: a long script runs in slices that leave
// the page free, shows its progress and stops at Escape or at its button; a
// failing command ends the link at its first error box; a new link asks
// before it throws entered points away, and Back to the plain address gives
// a fresh window.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';

import { closeErrorBoxes, replayAddress, servedPage } from './page.mjs';

const served = servedPage();

// Every task of the page longer than 50 ms, from the start, and the link's
// progress as a timer of the page sees it: it runs only between slices.
function watchLongTasks() {
  window.longTasks = [];
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) window.longTasks.push({ start: entry.startTime, duration: entry.duration });
  }).observe({ type: 'longtask' });
  window.progressSeen = new Set();
  const ticks = [];
  window.ticksDuringLink = () => ticks.filter((time) => time >= Number(document.body.dataset.linkStarted)).length;
  setInterval(() => {
    ticks.push(performance.now());
    const bar = document.getElementById('link-bar');
    if (bar && !bar.closest('[hidden]')) window.progressSeen.add(bar.value);
  }, 5);
}

// A page on `address`, not waited for beyond its load.
async function open(address) {
  const context = await served.browser.newContext({ viewport: { width: 900, height: 460 } });
  await context.addInitScript(watchLongTasks);
  const page = await context.newPage();
  await page.goto(address);
  return { page, context };
}

const linkState = (page) => page.evaluate(() => ({
  link: document.body.dataset.link, line: document.body.dataset.linkLine, ready: document.body.dataset.ready,
}));

async function rows(page, id) {
  return page.locator(`#${id} > [role="option"]`).allTextContents();
}

describe('a long link', () => {
  // Long enough that a stop always comes before its end, however quick
  // "Disegna" is.
  const clicks = 5000;
  const long = 'click Button1\n'.repeat(clicks);

  // Quick actions, many of them: the slices, not the actions, are what is
  // timed (a "Disegna" is one action, which no slice can split).
  test('runs in slices, leaving the page free between them, showing its progress, to its end', async (t) => {
    const toggles = 'click Button4\n'.repeat(50000);
    const { page, context } = await open(replayAddress(served.server.origin, toggles));
    try {
      // Far more than it takes, even on two busy cores.
      await page.waitForSelector('body[data-ready="true"]', { timeout: 180000 });
      assert.equal((await linkState(page)).link, 'done');
      const seen = await page.evaluate(() => [...window.progressSeen]);
      assert.ok(seen.length >= 3, `progress seen: ${seen.join(', ')}`);
      assert.equal(await page.isHidden('#link-progress'), true, 'the progress goes when it ends');
      assert.equal(await page.textContent('#page-status'), 'Link eseguito: 50000 azioni.');
      assert.equal(await page.textContent('#Button4'), 'Funzione Preimpostata');
      // The page was free between slices: a timer of its own ran again and
      // again while the link ran. How long each slice held the page depends
      // on how busy the machine is, so it is reported here, not asserted:
      // the runner ends a slice once it has spent its 25 ms.
      const { ticks, tasks } = await page.evaluate(() => ({
        ticks: window.ticksDuringLink(),
        tasks: window.longTasks.filter((task) => task.start >= Number(document.body.dataset.linkStarted)),
      }));
      assert.ok(ticks >= 3, `the page's timer ran ${ticks} times during the link`);
      t.diagnostic(`tasks over 50 ms during the link: ${tasks.map((task) => task.duration.toFixed(1)).join(', ') || 'none'}`);
    } finally {
      await context.close();
    }
  });

  for (const how of ['Escape', 'the button']) {
    test(`stops at ${how}, keeping what it has done`, async () => {
      const { page, context } = await open(replayAddress(served.server.origin, `release 100 100\n${long}`));
      try {
        await page.waitForFunction(() => document.getElementById('link-bar').value >= 5);
        if (how === 'Escape') await page.keyboard.press('Escape');
        else await page.click('#link-stop');
        await page.waitForSelector('body[data-ready="true"]', { timeout: 10000 });
        const { link, line } = await linkState(page);
        assert.equal(link, 'stopped');
        assert.ok(Number(line) >= 5 && Number(line) < clicks + 1, `stopped at line ${line}`);
        assert.equal(await page.textContent('#page-status'), `Link interrotto alla riga ${line}.`);
        assert.deepEqual(await rows(page, 'ListBox1'), ['-8.45']);
        // The window goes on.
        await page.click('#Button3');
        assert.deepEqual(await rows(page, 'ListBox1'), []);
      } finally {
        await context.close();
      }
    });
  }
});

describe('a failing link', () => {
  test('ends at its first error box, however many of its commands would fail', async () => {
    const { page, context } = await open(replayAddress(served.server.origin,
      `release 100 100\nset Edit3 abc\n${'click Button1\n'.repeat(2000)}release 200 200\n`));
    try {
      await page.waitForSelector('body[data-ready="true"]');
      assert.deepEqual(await linkState(page), { link: 'failed', line: '3', ready: 'true' });
      assert.deepEqual(await closeErrorBoxes(page), ["'abc' is not a valid integer value."]);
      assert.equal(await page.textContent('#page-status'), 'Link fermato alla riga 3, al suo primo errore.');
      assert.deepEqual(await rows(page, 'ListBox1'), ['-8.45'], 'nothing after it ran');
    } finally {
      await context.close();
    }
  });
});

describe('another address in the tab', () => {
  const first = 'release 100 100\n';
  const second = 'click Button4\n';

  async function toLink(page, script) {
    await page.evaluate((hash) => { window.location.hash = hash; }, `#replay=${encodeURIComponent(script)}`);
  }

  test('a new link asks before it throws the entered points away, and keeps them when told no', async () => {
    const { page, context } = await open(replayAddress(served.server.origin, first));
    try {
      await page.waitForSelector('body[data-ready="true"]');
      const asked = [];
      page.once('dialog', (dialog) => { asked.push(dialog.message()); dialog.dismiss(); });
      await toLink(page, second);
      await page.waitForTimeout(300);
      assert.equal(asked.length, 1);
      assert.match(asked[0], /punti inseriti andranno persi/);
      assert.deepEqual(await rows(page, 'ListBox1'), ['-8.45'], 'the points stay');
      assert.equal(await page.textContent('#Button4'), 'Funzione Preimpostata', 'the new script did not run');
      assert.equal(await page.evaluate(() => window.location.hash), `#replay=${encodeURIComponent(first)}`,
        'the address is the window\'s again');

      page.once('dialog', (dialog) => dialog.accept());
      await page.evaluate(() => { delete document.body.dataset.ready; });
      await toLink(page, second);
      await page.waitForSelector('body[data-ready="true"]');
      assert.deepEqual(await rows(page, 'ListBox1'), [], 'a fresh window');
      assert.equal(await page.textContent('#Button4'), 'Polinomio per Punti', 'the new script ran');
    } finally {
      await context.close();
    }
  });

  test('a new link on a window with no points runs without asking', async () => {
    const { page, context } = await open(replayAddress(served.server.origin, second));
    try {
      await page.waitForSelector('body[data-ready="true"]');
      page.on('dialog', (dialog) => assert.fail(`asked: ${dialog.message()}`));
      await page.evaluate(() => { delete document.body.dataset.ready; });
      await toLink(page, first);
      await page.waitForSelector('body[data-ready="true"]');
      assert.equal(await page.textContent('#Button4'), 'Funzione Preimpostata', 'a fresh window');
      assert.deepEqual(await rows(page, 'ListBox1'), ['-8.45']);
    } finally {
      await context.close();
    }
  });

  test('Back to the plain address shows a fresh window', async () => {
    const { page, context } = await open(`${served.server.origin}/index.html`);
    try {
      await page.waitForSelector('body[data-ready="true"]');
      await page.evaluate(() => { delete document.body.dataset.ready; });
      await toLink(page, first);
      await page.waitForSelector('body[data-ready="true"]');
      assert.deepEqual(await rows(page, 'ListBox1'), ['-8.45']);
      await page.evaluate(() => { delete document.body.dataset.ready; });
      await page.goBack();
      await page.waitForSelector('body[data-ready="true"]');
      assert.equal(new URL(page.url()).hash, '');
      assert.deepEqual(await rows(page, 'ListBox1'), [], 'a fresh window');
    } finally {
      await context.close();
    }
  });
});
