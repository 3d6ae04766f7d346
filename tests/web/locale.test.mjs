// The page's reals are written with the separator of the browser's
// language; a language that is no language tag, as some browsers pass on
// from the system's locale ("C", "POSIX", "en_US.UTF-8", empty), or one the
// browser has no numbers for, gives the full stop, as the desktop's default
// is: the page starts, never refusing.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';

import { engine, openReady } from './driver.mjs';
import { replayAddress, servedEngine } from './page.mjs';

const served = servedEngine();

// The language, the separator of the point entered at (100, 100) (whose
// abscissa is -8.45), and the system's locale in which WebKitGTK takes on
// that language, or one as bad (null: none; it takes its language from the
// locale alone).
const cases = [
  ['C', '.', 'C.UTF-8'],
  ['POSIX', '.', 'POSIX'],
  ['', '.', null],
  ['en_US.UTF-8', '.', 'en_US.UTF-8'],
  ['it_IT.UTF-8', '.', null],
  ['de_DE@euro', '.', 'de_DE@euro'],
  ['x', '.', null],
  ['it-IT', ',', 'it_IT.UTF-8'],
  ['de', ',', null],
  ['en-US', '.', 'C'],
];

const italianLocale = spawnSync('locale', ['-a'], { encoding: 'utf8' }).stdout.split('\n').some((l) => /^it_IT\.utf-?8$/i.test(l));

describe(`the language in ${engine}`, () => {
  for (const [language, separator, systemLocale] of cases) {
    test(`${JSON.stringify(language)} writes reals with "${separator}"`, async (t) => {
      const options = { language };
      if (served.browser.cannot.language) {
        if (systemLocale === null) {
          t.skip(served.browser.cannot.language);
          return;
        }
        if (systemLocale.startsWith('it_IT') && !italianLocale) {
          t.skip('no it_IT.UTF-8 locale on this system (scripts/deps.sh test makes it)');
          return;
        }
        Object.assign(options, { language: undefined, systemLocale });
      }
      const page = await openReady(served.browser, replayAddress(served.server.origin, 'release 100 100\n'), options);
      try {
        const seen = await page.evaluate(() => ({
          language: navigator.language,
          notice: document.querySelector('.notice')?.textContent ?? null,
          rows: [...document.querySelectorAll('#ListBox1 > [role="option"]')].map((row) => row.textContent),
          link: document.body.dataset.link,
        }));
        t.diagnostic(`navigator.language: ${JSON.stringify(seen.language)}` +
          (options.systemLocale ? ` (the system's locale ${options.systemLocale})` : ''));
        if (options.language !== undefined) assert.equal(seen.language, language);
        assert.equal(seen.notice, null);
        assert.equal(seen.link, 'done');
        assert.deepEqual(seen.rows, [`-8${separator}45`]);
      } finally {
        await page.close();
      }
    });
  }
});
