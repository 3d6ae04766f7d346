// The page's own messages are Italian, as the rest of the page is: a link
// with a bad line names the line, and says what is wrong with it in
// Italian, quoting the script's words as they are (the desktop's replay
// tool says the same in English). The program's own error texts stay as
// the program writes them.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';

import { engine, openReady } from './driver.mjs';
import { closeErrorBoxes, replayAddress, servedEngine } from './page.mjs';

const served = servedEngine();

// A script, and the error box the page opens for it.
const cases = [
  ['click Button1\nmouseup 3 4\n',
    "#replay:2: azione sconosciuta 'mouseup': le azioni sono release X Y, set NOME TESTO e click NOME."],
  ['release 1x 2\n', "#replay:1: '1x' non è un numero intero di pixel."],
  ['release 1 99999999999\n', "#replay:1: '99999999999' è fuori dall'intervallo a 32 bit di una coordinata in pixel."],
  ['release 5\n', '#replay:1: release vuole due numeri interi: release X Y.'],
  ['release 5 6 7\n', "#replay:1: parole in più dopo release X Y: '7' (un commento va su una riga a sé)"],
  ['click\n', '#replay:1: click vuole un pulsante: click da Button1 a Button4.'],
  ['click Button9\n', "#replay:1: 'Button9' non è un pulsante: click vuole da Button1 a Button4."],
  ['click Button1 now\n', "#replay:1: parole in più dopo click Button1: 'now' (un commento va su una riga a sé)"],
  ['set\n', '#replay:1: set vuole un campo e il suo testo: set NOME TESTO.'],
  ['set Edit9 3\n', "#replay:1: 'Edit9' non è un campo: set vuole da Edit1 a Edit6."],
  ['click Button1\nclick Bu\0tton1\n', '#replay:2: un byte NUL al byte 9 della riga: uno script è testo.'],
  ['set Edit1 3\n', "#replay:1: in 'Edit1' non si può scrivere: è disattivato."],
  // A quoted word with the message's own punctuation stays as it is.
  ["frob': x\n", "#replay:1: azione sconosciuta 'frob':': le azioni sono release X Y, set NOME TESTO e click NOME."],
  // The program's own texts are the program's.
  ['set Edit3 abc\nclick Button1\n', "'abc' is not a valid integer value."],
];

describe(`the page's messages in Italian, in ${engine}`, () => {
  for (const [script, box] of cases) {
    test(JSON.stringify(script), async () => {
      const page = await openReady(served.browser, replayAddress(served.server.origin, script));
      try {
        assert.deepEqual(await closeErrorBoxes(page), [box]);
      } finally {
        await page.close();
      }
    });
  }

  test('a link that is not URL-encoded text', async () => {
    const page = await openReady(served.browser, `${served.server.origin}/index.html#replay=%E0%A4%A`);
    try {
      assert.deepEqual(await closeErrorBoxes(page), ['#replay: lo script non è testo codificato per URL.']);
    } finally {
      await page.close();
    }
  });
});
