// What a screen reader finds on the page: Chromium's own accessibility tree,
// read through its DevTools protocol. Every field and list has the name of
// its label or its own, the buttons their captions, the plot a name and a
// description of what it shows; the two lists move together.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';

import { openPage, replayAddress, servedPage } from './page.mjs';

const served = servedPage();

// The element id of every node of the tree with a role, with its role,
// name and description as Chromium computes them.
async function accessibilityTree(page) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const named = {};
  for (const node of nodes) {
    if (node.ignored || !node.backendDOMNodeId) continue;
    const { object } = await cdp.send('DOM.resolveNode', { backendNodeId: node.backendDOMNodeId });
    if (!object.objectId) continue;
    const { result } = await cdp.send('Runtime.callFunctionOn', {
      objectId: object.objectId, functionDeclaration: 'function () { return this.id || ""; }', returnByValue: true,
    });
    if (!result.value) continue;
    const properties = Object.fromEntries((node.properties || []).map((p) => [p.name, p.value?.value]));
    named[result.value] = {
      role: node.role?.value, name: node.name?.value || '', description: node.description?.value || '', properties,
    };
  }
  await cdp.detach();
  return named;
}

describe('screen readers', () => {
  test('every control has a role and a name', async () => {
    const { page, context } = await openPage(served.browser, `${served.server.origin}/index.html`);
    try {
      const tree = await accessibilityTree(page);
      const expected = {
        Edit1: ['textbox', 'Numero Punti'],
        Edit2: ['textbox', 'Grado del Polinomio'],
        Edit3: ['textbox', 'Zoom'],
        Edit4: ['textbox', 'Color RGB: rosso'],
        Edit5: ['textbox', 'Color RGB: verde'],
        Edit6: ['textbox', 'Color RGB: blu'],
        ListBox1: ['listbox', 'Ascisse dei punti'],
        ListBox2: ['listbox', 'Ordinate dei punti'],
        Button1: ['button', 'Disegna'],
        Button2: ['button', 'Approssima'],
        Button3: ['button', 'Cancella'],
        Button4: ['button', 'Funzione Preimpostata'],
        PaintBox1: ['image', 'Grafico'],
      };
      for (const [id, [role, name]] of Object.entries(expected)) {
        assert.deepEqual([tree[id]?.role, tree[id]?.name], [role, name], id);
      }
    } finally {
      await context.close();
    }
  });

  test('the plot tells what it shows, and the lists their lines', async () => {
    const script = 'click Button1\nrelease 100 100\nrelease 200 120\nclick Button2\n';
    const { page, context } = await openPage(served.browser, replayAddress(served.server.origin, script));
    try {
      const tree = await accessibilityTree(page);
      assert.match(tree.PaintBox1.description, /\S/, 'a description');
      assert.equal(tree.PaintBox1.description,
        await page.evaluate(() => document.getElementById('PaintBox1').getAttribute('aria-description')));
      const options = Object.values(tree).filter((node) => node.role === 'option').map((node) => node.name);
      assert.deepEqual(options.sort(), ['-8.45', '1.55', '7.25', '5.25'].sort());
    } finally {
      await context.close();
    }
  });
});

describe('the keyboard', () => {
  test('the plot takes the focus, tells its crosshair, and the live region the point entered', async () => {
    const { page, context } = await openPage(served.browser, `${served.server.origin}/index.html`);
    try {
      let tree = await accessibilityTree(page);
      assert.equal(tree.PaintBox1.properties.focusable, true, 'the plot cannot be reached');
      assert.deepEqual([tree.announcer?.role, tree.announcer?.properties.live], ['status', 'polite']);
      await page.focus('#ListBox2');
      await page.keyboard.press('Tab');
      await page.keyboard.press('Shift+ArrowLeft');
      tree = await accessibilityTree(page);
      assert.equal(tree.PaintBox1.properties.focused, true);
      assert.equal(tree.PaintBox1.description,
        'Assi cartesiani, nessuna curva. Mirino in colonna 174, riga 172: x -1.05, y 0.05.');
      await page.keyboard.press('Space');
      assert.equal(await page.evaluate(() => document.getElementById('announcer').textContent),
        'Punto 1 inserito: x -1.05, y 0.05.');
      tree = await accessibilityTree(page);
      const options = Object.values(tree).filter((node) => node.role === 'option').map((node) => node.name);
      assert.deepEqual(options.sort(), ['-1.05', '0.05']);
      // Focused: one item, the plot.
      assert.deepEqual(Object.entries(tree).filter(([, node]) => node.properties.focused).map(([id]) => id), ['PaintBox1']);
    } finally {
      await context.close();
    }
  });
});

describe('the lists', () => {
  test('scroll and select together, and show every value whole in a tooltip', async () => {
    const clicks = Array.from({ length: 20 }, (_, k) => `release ${10 + 17 * k} ${40 + 11 * k}`).join('\n');
    const { page, context } = await openPage(served.browser, replayAddress(served.server.origin, `set Edit3 7\nclick Button1\n${clicks}\n`));
    try {
      const list1 = page.locator('#ListBox1'), list2 = page.locator('#ListBox2');
      await list1.hover();
      await page.mouse.wheel(0, 60);
      await page.waitForFunction(() => document.getElementById('ListBox1').scrollTop > 0);
      const tops = async () => page.evaluate(() => ['ListBox1', 'ListBox2'].map((id) => document.getElementById(id).scrollTop));
      const [a, b] = await tops();
      assert.ok(a > 0);
      assert.equal(b, a, 'the other list scrolled as far');
      // A click on a line of the second selects the same line in the first.
      await page.locator('#ListBox2 > [role="option"]').nth(6).click();
      const selected = await page.evaluate(() => ['ListBox1', 'ListBox2'].map((id) =>
        Array.from(document.getElementById(id).children).findIndex((row) => row.getAttribute('aria-selected') === 'true')));
      assert.deepEqual(selected, [6, 6]);
      // The keyboard moves both, and keeps the line in view.
      await page.keyboard.press('End');
      const [c, d] = await tops();
      assert.equal(c, d);
      // No line wider than its list, and no horizontal scrollbar; the whole
      // value in the tooltip.
      const rows = await page.evaluate(() => {
        const list = document.getElementById('ListBox1');
        return {
          scrollbar: list.scrollWidth > list.clientWidth,
          titles: Array.from(list.children).every((row) => row.title === row.textContent),
          long: Array.from(list.children).some((row) => row.textContent.length > 8),
        };
      });
      assert.deepEqual(rows, { scrollbar: false, titles: true, long: true });
      await list2.hover();
    } finally {
      await context.close();
    }
  });
});
