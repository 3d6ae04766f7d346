// The page's tools beside the window: "Copia link" puts on the clipboard a
// link that replays what was done since the page opened or since the last
// "Cancella", and the link, opened, shows the same window; "Salva immagine"
// saves the plot's own pixels as a PNG, at any pixel ratio; both are
// reached with Tab and named for screen readers.
import { after, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { comparePictures, openPage, plotPixels, replayAddress, servedPage, windowTexts } from './page.mjs';
import { readPng } from './png.mjs';
import { replayTool } from './settings.mjs';

const served = servedPage();

async function page(address = `${served.server.origin}/index.html`, options = {}) {
  const opened = await openPage(served.browser, address, options);
  await opened.context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: served.server.origin });
  return opened;
}

async function release(p, x, y) {
  const box = await p.locator('#PaintBox1').boundingBox();
  await p.mouse.click(box.x + x + 0.5, box.y + y + 0.5);
}

async function copiedLink(p) {
  await p.click('#copy-link');
  await p.waitForFunction(() => document.getElementById('page-status').textContent === 'Link copiato negli appunti.');
  return p.evaluate(() => navigator.clipboard.readText());
}

const scriptOf = (link) => decodeURIComponent(new URL(link).hash.slice('#replay='.length));

// The link, opened in a page of its own, shows what `shown` shows.
async function replaysAs(link, shown, approssima) {
  const replayed = await openPage(served.browser, link);
  try {
    assert.equal(await replayed.page.evaluate(() => document.body.dataset.link), 'done');
    assert.equal(await windowTexts(replayed.page), await windowTexts(shown));
    const difference = comparePictures(await plotPixels(replayed.page), await plotPixels(shown), { randomColours: approssima });
    assert.equal(difference, null, difference);
  } finally {
    await replayed.context.close();
  }
}

describe('Copia link', () => {
  // Sessions done with the mouse and the keyboard, each ending in a copied
  // link: what it must hold of them, and the "Approssima" in its replay.
  const sessions = [
    {
      name: 'from the page opened',
      async play(p) {
        await p.fill('#Edit3', '20');
        await p.click('#Button1');
        for (const [x, y] of [[60, 100], [150, 200], [300, 40]]) await release(p, x, y);
        await p.fill('#Edit5', '200');
        await p.focus('#Button4');
        await p.keyboard.press('Enter');
        await p.click('#Button2');
      },
      approssima: 1,
      holds: ['set Edit3 20', 'click Button1', 'release 60 100', 'set Edit5 200', 'click Button4', 'click Button2'],
    },
    {
      name: 'from the last Cancella, with the zoom, colour and mode the window kept',
      async play(p) {
        await p.fill('#Edit3', '30');
        await p.fill('#Edit4', '7');
        await p.click('#Button1');
        await release(p, 10, 10);
        await p.click('#Button4');
        await p.fill('#Edit3', '');
        await p.click('#Button3');
        await release(p, 100, 100);
        await release(p, 200, 300);
        await p.click('#Button2');
        await p.fill('#Edit6', '');
        await p.click('#Button1');
      },
      approssima: 1,
      holds: ['set Edit3 30', 'release 100 100', 'release 200 300', 'click Button2'],
      lacks: ['release 10 10'],
    },
    {
      name: 'with points entered by the keyboard, as releases at the crosshair\'s pixels',
      async play(p) {
        await p.focus('#ListBox2');
        await p.keyboard.press('Tab');  // the plot, its crosshair at the centre
        await p.keyboard.press('Shift+ArrowUp');
        await p.keyboard.press('Space');
        await p.keyboard.press('Shift+ArrowRight');
        await p.keyboard.press('Enter');
        await p.keyboard.press('Enter');  // the same column: refused, as the release is
        await p.click('#Button2');
      },
      approssima: 1,
      holds: ['release 184 162', 'release 194 162', 'click Button2'],
    },
  ];
  for (const session of sessions) {
    test(`replays the session ${session.name}`, async () => {
      const { page: p, context } = await page();
      try {
        await session.play(p);
        const link = await copiedLink(p);
        assert.ok(link.startsWith(`${served.server.origin}/index.html#replay=`), link);
        const lines = scriptOf(link).split('\n');
        for (const line of session.holds) assert.ok(lines.includes(line), `${line} in\n${lines.join('\n')}`);
        for (const line of session.lacks || []) assert.ok(!lines.includes(line), `no ${line} in\n${lines.join('\n')}`);
        await replaysAs(link, p, session.approssima);
      } finally {
        await context.close();
      }
    });
  }

  test('replays a session begun from a link', async () => {
    const { page: p, context } = await page(replayAddress(served.server.origin, 'set Edit3 15\nclick Button1\nrelease 50 50\n'));
    try {
      await release(p, 250, 250);
      await p.click('#Button2');
      const link = await copiedLink(p);
      assert.equal(scriptOf(link), 'set Edit3 15\nclick Button1\nrelease 50 50\nrelease 250 250\nclick Button2\n');
      await replaysAs(link, p, 1);
    } finally {
      await context.close();
    }
  });
});

describe('Salva immagine', () => {
  const script = 'set Edit3 25\nset Edit4 0\nset Edit5 128\nset Edit6 255\nclick Button1\nrelease 30 30\n';
  const scratch = mkdtempSync(join(tmpdir(), 'interpolazione-save-'));

  // The desktop's picture of the script.
  function desktopPicture() {
    const file = join(scratch, 'save.replay');
    writeFileSync(file, script);
    const png = join(scratch, 'desktop.png');
    const env = { ...process.env, LC_ALL: 'C' };
    delete env.DISPLAY;
    delete env.WAYLAND_DISPLAY;
    delete env.QT_QPA_PLATFORM;
    const run = spawnSync(replayTool, [file, '--png', png], { env, encoding: 'utf8' });
    assert.equal(run.status, 0, run.stderr);
    return readPng(readFileSync(png));
  }

  for (const deviceScaleFactor of [1, 1.5]) {
    test(`saves the plot's own pixels as a PNG, at a pixel ratio of ${deviceScaleFactor}`, async () => {
      const { page: p, context } = await page(replayAddress(served.server.origin, script), { deviceScaleFactor });
      try {
        const [download] = await Promise.all([p.waitForEvent('download'), p.click('#save-picture')]);
        assert.equal(download.suggestedFilename(), 'interpolazione.png');
        const saved = readPng(readFileSync(await download.path()));
        assert.equal(comparePictures(saved, desktopPicture(), { randomColours: 0 }), null);
        if (deviceScaleFactor === 1) assert.equal(comparePictures(saved, await plotPixels(p), { randomColours: 0 }), null);
      } finally {
        await context.close();
      }
    });
  }

  after(() => rmSync(scratch, { recursive: true, force: true }));
});

describe('the tools and the keyboard', () => {
  test('Tab reaches them after the window, Return uses them, and each has a name and a role', async () => {
    const { page: p, context } = await page();
    try {
      await p.focus('#ListBox2');
      await p.keyboard.press('Tab');
      assert.equal(await p.evaluate(() => document.activeElement.id), 'PaintBox1', "the window's last control");
      await p.keyboard.press('Tab');
      assert.equal(await p.evaluate(() => document.activeElement.id), 'copy-link');
      await p.keyboard.press('Enter');
      await p.waitForFunction(() => document.getElementById('page-status').textContent !== '');
      await p.keyboard.press('Tab');
      assert.equal(await p.evaluate(() => document.activeElement.id), 'save-picture');
      const [download] = await Promise.all([p.waitForEvent('download'), p.keyboard.press('Enter')]);
      assert.ok(download);
      const cdp = await context.newCDPSession(p);
      const { nodes } = await cdp.send('Accessibility.getFullAXTree');
      const buttons = nodes.filter((n) => n.role?.value === 'button').map((n) => [n.name?.value, n.description?.value || '']);
      assert.deepEqual(buttons.filter(([name]) => name === 'Copia link' || name === 'Salva immagine'), [
        ['Copia link', "Copia negli appunti un link che rifà quanto fatto dall'apertura o dall'ultimo Cancella"],
        ['Salva immagine', 'Salva il grafico come immagine PNG'],
      ]);
    } finally {
      await context.close();
    }
  });
});
