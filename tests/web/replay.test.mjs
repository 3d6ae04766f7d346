// The replay scripts of tests/replay, and links made to trap the page, run
// in the page from its address give what the desktop's replay tool gives for
// them: the same error texts, the same fields, captions and list lines, the
// same plot pixels. A script with a bad line runs none of it, on either, and
// the page names the line and the problem as the tool does, in Italian. A link stops at
// its first error box: the page then shows what the tool shows for the
// script up to that line.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { desktopReplay } from './desktop-replay.mjs';
import { engine, openReady } from './driver.mjs';
import { closeErrorBoxes, comparePictures, plotPixels, replayAddress, servedEngine, windowTexts } from './page.mjs';
import { scriptsDir } from './settings.mjs';

const scratch = mkdtempSync(join(tmpdir(), 'interpolazione-web-'));

const desktop = (name, script) => desktopReplay(scratch, name, script);

// The error texts as the tool prints them, then the window's texts.
function printed(errors, texts) {
  return errors.map((text) => `error\t${text}\n`).join('') + texts;
}

const scripts = readdirSync(scriptsDir).filter((f) => f.endsWith('.replay')).sort();

describe(`replay scripts in the page, in ${engine}`, () => {
  const served = servedEngine();
  let start;

  before(() => {
    start = desktop('empty', '');
  });
  after(() => {
    rmSync(scratch, { recursive: true, force: true });
  });

  test('there are scripts to run', () => assert.ok(scripts.length >= 10, `scripts in ${scriptsDir}`));

  // The script in a link, against the tool.
  async function checkLink(name, script) {
    let expected = desktop(name, script);
    const page = await openReady(served.browser, replayAddress(served.server.origin, script));
    try {
      const shownPicture = await plotPixels(page);
      const ran = await page.evaluate(() => ({ link: document.body.dataset.link, line: document.body.dataset.linkLine }));
      if (expected.status === 0) {
        if (/^error\t/m.test(expected.out)) {
          assert.equal(ran.link, 'failed', 'an error box ends the link');
          const prefix = `${script.split('\n').slice(0, Number(ran.line)).join('\n')}\n`;
          expected = desktop(`${name}-to-${ran.line}`, prefix);
          assert.equal(expected.status, 0, expected.err);
          assert.equal((expected.out.match(/^error\t/gm) || []).length, 1,
            `line ${ran.line} is where the tool's first error box opens`);
        } else {
          assert.equal(ran.link, 'done');
        }
        // Closed in every way there is, in turn.
        const errors = await closeErrorBoxes(page, ['Escape', 'Enter', 'button']);
        assert.equal(printed(errors, await windowTexts(page)), expected.out);
        const approssima = (script.match(/^\s*click\s+Button2\s*$/gm) || []).length;
        const difference = comparePictures(shownPicture, expected.picture, { randomColours: approssima });
        assert.equal(difference, null, difference);
      } else {
        assert.equal(expected.status, 2, `the tool: ${expected.err}`);
        // "interpolazione-replay: FILE:LINE: problem" on the desktop,
        // after whatever the window system said as it started.
        const prefix = `interpolazione-replay: ${expected.file}:`;
        const told = expected.err.split('\n').find((line) => line.startsWith(prefix));
        assert.ok(told, expected.err);
        // The page names the same line, and says what is wrong in its own
        // words (italian.test.mjs holds them), not in the tool's English.
        const [, line, english] = told.slice(prefix.length).match(/^(\d+): (.*)$/s);
        const boxes = await closeErrorBoxes(page);
        assert.equal(boxes.length, 1, boxes.join('\n'));
        assert.ok(boxes[0].startsWith(`#replay:${line}: `), `${boxes[0]} names line ${line}`);
        assert.ok(!boxes[0].includes(english), `${boxes[0]}: not in Italian`);
        // Nothing of it ran: the window is as it starts.
        assert.equal(await windowTexts(page), start.out);
        assert.equal(comparePictures(shownPicture, start.picture, { randomColours: 0 }), null);
      }
      assert.deepEqual(page.problems, []);
    } finally {
      await page.close();
    }
  }

  for (const file of scripts) {
    test(file, () => checkLink(file.replace(/\.replay$/, ''), readFileSync(join(scriptsDir, file), 'utf8')));
  }

  // Links as a careless or a hostile hand may write them.
  const faults = [
    // The link's text is given with its length: a NUL byte is one of its
    // characters, not its end, and its line is refused as the tool refuses it.
    ['a NUL byte starting a line', 'click Button1\n\0click Button9\n'],
    ['a NUL byte inside a line', 'click Button1\nclick Butt\0on1\n'],
    ['a NUL byte in a coordinate', 'release 10\0 10\n'],
    ['a NUL byte after a whole script', 'set Edit3 20\nclick Button1\n\0'],
    ['control characters and no last line end', 'click Button1\n\x01\x7f\x1b[2J'],
    ['a failing command repeated', 'set Edit3 abc\n'.repeat(1) + 'click Button1\n'.repeat(300)],
    ['a bad line at the end of a long script', `${'click Button4\n'.repeat(5000)}click Button5\n`],
  ];
  for (const [name, script] of faults) {
    test(`a link with ${name}`, () => checkLink(name.replace(/\W+/g, '-'), script));
  }
});
