// The page's window as the screen shows it, and what a phone's layout holds
// to: for a page of playwright's (layout.test.mjs) or of the page driver's
// (narrow-window.test.mjs) alike.
import assert from 'node:assert/strict';

import { Buttons, Fields, Lists } from './page.mjs';

export const Plot = { width: 369, height: 345 };
export const Window = { width: 594, height: 375 };
export const Targets = [...Fields, ...Buttons, ...Lists, 'PaintBox1'];

// Every control and label as the screen shows it (screen pixels from the
// page's top left at the page's scale), with the size its text is shown at.
// Run in the page.
export function shown() {
  const scale = window.visualViewport.scale;
  const onScreen = (el) => {
    const r = el.getBoundingClientRect();
    const x = r.left + window.scrollX, y = r.top + window.scrollY;
    // How much larger than its own CSS pixels the element is drawn.
    const drawn = el.offsetWidth > 0 ? r.width / el.offsetWidth : 1;
    return {
      id: el.id || el.className, left: x * scale, top: y * scale, right: (x + r.width) * scale, bottom: (y + r.height) * scale,
      text: el.textContent || el.value ? parseFloat(getComputedStyle(el).fontSize) * drawn * scale : null,
      fontSize: parseFloat(getComputedStyle(el).fontSize),
    };
  };
  const win = document.querySelector('.window');
  const controls = Array.from(win.querySelectorAll('.label, .edit, .button, .listbox, .paintbox'));
  const rows = Array.from(win.querySelectorAll('.listbox > [role="option"]'));
  return {
    scale,
    layout: document.documentElement.dataset.layout,
    page: { width: Math.max(document.documentElement.clientWidth, document.documentElement.scrollWidth) },
    window: onScreen(win),
    caption: onScreen(win.querySelector('.caption')),
    client: onScreen(win.querySelector('.client')),
    controls: controls.map(onScreen),
    rows: rows.map(onScreen),
    tools: Array.from(document.querySelectorAll('#page-tools .tool')).filter((el) => el.offsetParent !== null).map(onScreen),
    plot: { css: document.getElementById('PaintBox1').getBoundingClientRect().width, picture: Controls.picture(document.getElementById('PaintBox1')).width },
  };
}

export const overlap = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;

// The phone's layout in what `shown` gave, on a screen `screenWidth` pixels
// wide: every target large enough for a finger, every text for an eye, the
// page's tools under the window, nothing over another, nothing cut off by
// the window or beyond the screen's width.
export function assertPhoneLayout(s, screenWidth) {
  assert.equal(s.layout, 'phone');
  for (const c of s.controls.filter((c) => Targets.includes(c.id))) {
    assert.ok(c.right - c.left >= 24 && c.bottom - c.top >= 24, `${c.id} is ${c.right - c.left} x ${c.bottom - c.top} on the screen`);
  }
  for (const c of [...s.controls, s.caption, ...s.tools].filter((c) => c.text !== null)) {
    assert.ok(c.text >= 12, `${c.id}'s text at ${c.text} pixels on the screen`);
  }
  assert.ok(s.tools.length >= 2, 'the page\'s tools shown');
  for (const c of s.tools) {
    assert.ok(c.right - c.left >= 24 && c.bottom - c.top >= 24, `${c.id} is ${c.right - c.left} x ${c.bottom - c.top} on the screen`);
    assert.ok(c.right <= screenWidth + 0.5 && c.top >= s.window.bottom - 0.5, `${c.id} under the window, on the screen`);
  }
  // And to the browser, which knows nothing of the page's scale: the
  // window's texts, before any point is entered.
  for (const c of s.controls.filter((c) => c.text !== null && c.id !== 'PaintBox1')) {
    assert.ok(c.fontSize >= 12, `${c.id}'s text at ${c.fontSize} CSS pixels`);
  }
  // Nothing over anything else, nothing beyond the window or the page.
  for (const [i, a] of s.controls.entries()) {
    for (const b of s.controls.slice(i + 1)) assert.ok(!overlap(a, b), `${a.id} over ${b.id}`);
    assert.ok(a.left >= s.client.left - 0.5 && a.right <= s.client.right + 0.5 &&
      a.top >= s.client.top - 0.5 && a.bottom <= s.client.bottom + 0.5, `${a.id} cut off by the window`);
    assert.ok(a.left >= -0.5 && a.right <= screenWidth + 0.5, `${a.id} beyond the screen's width`);
  }
  assert.ok(s.page.width * s.scale <= screenWidth + 0.5, 'the page no wider than the screen');
}

// The element ids Tab goes through from "Disegna" to the plot.
export async function tabOrder(page) {
  await page.evaluate(() => document.getElementById('Button1').focus());
  const order = ['Button1'];
  for (let i = 0; i < 20; ++i) {
    if (page.keyboard) await page.keyboard.press('Tab');  // playwright's page
    else await page.press('Tab');  // the driver's
    const id = await page.evaluate(() => document.activeElement.id);
    if (!id || order.includes(id)) break;
    order.push(id);
  }
  return order;
}
