// The lesson's window on the page: F1 in the main window and the page's
// "Lezione" open it, Escape and its close box close it; it stands beside the main window
// where the page is wide enough, below it where it is not. What it shows is
// tested on the in-memory platform (tests/behaviour). What its nodes do to
// the main window is in "Copia link" as "Cancella" and releases.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';

import { openPage, servedPage, windowTexts } from './page.mjs';

const served = servedPage();

// The lesson's window is made when first opened: until then there is none.
const lessonShown = (p) => p.evaluate(() => {
  const list = document.getElementById('DifferencesList');
  return list !== null && !list.closest('.window').hidden;
});

async function boxes(p) {
  return p.evaluate(() => {
    const box = (id) => document.getElementById(id).closest('.window').getBoundingClientRect().toJSON();
    return { main: box('PaintBox1'), lesson: box('DifferencesList') };
  });
}

describe('the lesson', () => {
  test('opens with F1 and with Lezione, closes with Escape and its close box', async () => {
    const { page: p, context, problems } = await openPage(served.browser, `${served.server.origin}/index.html`);
    try {
      assert.equal(await lessonShown(p), false, 'not there at first');
      assert.equal(await p.locator('.window').count(), 1, 'the page holds the main window alone');
      await p.focus('#Edit3');
      await p.keyboard.press('F1');
      assert.equal(await lessonShown(p), true, 'F1 in a field of the main window');
      assert.equal(await p.inputValue('#Edit3'), '', 'F1 typed nothing');
      assert.equal(await p.evaluate(() => document.getElementById('DifferencesList').closest('.window')
        .contains(document.activeElement)), true, 'the keyboard in the lesson');
      await p.keyboard.press('Escape');
      assert.equal(await lessonShown(p), false, 'Escape in the lesson');
      await p.click('#open-lesson');
      assert.equal(await lessonShown(p), true, 'the page\'s Lezione');
      await p.click('.window .caption .close');
      assert.equal(await lessonShown(p), false, 'its close box');
      await p.click('#open-lesson');
      assert.equal(await lessonShown(p), true, 'opened again');
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });

  test('stands beside the main window, or below it on a narrow page', async () => {
    const { page: p, context } = await openPage(served.browser, `${served.server.origin}/index.html`);
    try {
      await p.click('#open-lesson');
      // openPage's 700 pixels: no room beside.
      let { main, lesson } = await boxes(p);
      assert.ok(lesson.top >= main.bottom, `below: ${JSON.stringify({ main, lesson })}`);
      await p.setViewportSize({ width: 1400, height: 800 });
      ({ main, lesson } = await boxes(p));
      assert.ok(lesson.left >= main.right && lesson.top === main.top, `beside: ${JSON.stringify({ main, lesson })}`);
    } finally {
      await context.close();
    }
  });

  test('follows a point after the page has drawn the main window\'s answer', async () => {
    const { page: p, context, problems } = await openPage(served.browser, `${served.server.origin}/index.html`);
    try {
      await p.click('#open-lesson');
      // What changes, in order: the main window's list of abscissae, the
      // frames the page draws, the lesson's table of differences.
      await p.evaluate(() => {
        window.seen = [];
        const watch = (id, what) => new MutationObserver(() => window.seen.push(what))
          .observe(document.getElementById(id), { childList: true, subtree: true, characterData: true });
        watch('ListBox1', 'main');
        watch('DifferencesList', 'lesson');
        const frame = () => {
          window.seen.push('frame');
          requestAnimationFrame(frame);
        };
        requestAnimationFrame(frame);
      });
      await p.click('#PaintBox1', { position: { x: 100, y: 100 } });
      await p.waitForFunction(() => document.getElementById('DifferencesList').children[0].textContent.startsWith('f[x0]'));
      const seen = await p.evaluate(() => window.seen);
      const main = seen.indexOf('main');
      const lesson = seen.indexOf('lesson');
      assert.ok(main >= 0 && lesson > main, seen.join(' '));
      assert.ok(seen.slice(main, lesson).includes('frame'), `a frame drawn between them: ${seen.join(' ')}`);
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });

  test('its nodes are in the link Copia link copies', async () => {
    const { page: p, context } = await openPage(served.browser, `${served.server.origin}/index.html`);
    try {
      await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: served.server.origin });
      await p.click('#open-lesson');
      await p.fill('#CountEdit', '5');
      await p.click('#EquispacedButton');
      assert.equal(await p.inputValue('#Edit1'), '5');
      // The lesson's own buttons are not in the link.
      await p.click('#CopyButton');
      await p.click('#copy-link');
      await p.waitForFunction(() => document.getElementById('page-status').textContent === 'Link copiato negli appunti.');
      const link = await p.evaluate(() => navigator.clipboard.readText());
      const script = decodeURIComponent(new URL(link).hash.slice('#replay='.length));
      // "Cancella" starts the link afresh: five releases are left.
      assert.match(script, /^(release \d+ \d+\n){5}$/, script);
      const replayed = await openPage(served.browser, link);
      try {
        assert.deepEqual(await windowTexts(replayed.page), await windowTexts(p));
      } finally {
        await replayed.context.close();
      }
    } finally {
      await context.close();
    }
  });
});
