// The page as the tests see it: opened on a script or none, its window's
// texts read the way the desktop's replay tool prints them, its plot read
// back from the canvas, its error boxes read and closed.
import { after, before } from 'node:test';
import { launch } from './browser.mjs';
import { launchEngine } from './driver.mjs';
import { serve } from './server.mjs';
import { site } from './settings.mjs';

// The page's server and a browser (Chromium, or with `start` another) for
// the tests of the suite (or file) that calls this: the fields are set before
// its first test, closed after its last.
function served(start) {
  const served = { server: undefined, browser: undefined };
  before(async () => {
    served.server = await serve(site);
    served.browser = await start();
  });
  after(async () => {
    await served.browser?.close();
    await served.server?.close();
  });
  return served;
}

export function servedPage() {
  return served(launch);
}

// The same in the engine ENGINE names, through the page driver (driver.mjs).
export function servedEngine() {
  return served(launchEngine);
}

export const Fields = ['Edit1', 'Edit2', 'Edit3', 'Edit4', 'Edit5', 'Edit6'];
export const Buttons = ['Button1', 'Button2', 'Button3', 'Button4'];
export const Lists = ['ListBox1', 'ListBox2'];

export function replayAddress(origin, script) {
  return `${origin}/index.html#replay=${encodeURIComponent(script)}`;
}

// A new page in a context of its own, loaded and started; `requests` gathers
// the address of everything it asks for. `initScript` runs in every document
// of the context before the page's own scripts.
export async function openPage(browser, address, { locale = 'en-US', deviceScaleFactor = 1, initScript } = {}) {
  const context = await browser.newContext({ locale, deviceScaleFactor, viewport: { width: 700, height: 460 } });
  if (initScript) await context.addInitScript(initScript);
  const page = await context.newPage();
  const requests = [];
  const problems = [];
  page.on('request', (request) => requests.push(request.url()));
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning') problems.push(message.text());
  });
  await page.goto(address);
  await page.waitForSelector('body[data-ready="true"]');
  return { page, context, requests, problems };
}

// "NAME<TAB>TEXT" lines as interpolazione-replay prints them: the fields'
// texts, the buttons' captions, then the lists' lines.
export async function windowTexts(page) {
  return page.evaluate(({ fields, buttons, lists }) => {
    const lines = [];
    for (const name of fields) lines.push(`${name}\t${document.getElementById(name).value}`);
    for (const name of buttons) lines.push(`${name}\t${document.getElementById(name).textContent}`);
    for (const name of lists) {
      for (const row of document.getElementById(name).children) lines.push(`${name}\t${row.textContent}`);
    }
    return lines.map((line) => `${line}\n`).join('');
  }, { fields: Fields, buttons: Buttons, lists: Lists });
}

// The canvas's pixels, 0xRRGGBB each, row by row.
export async function plotPixels(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('PaintBox1');
    const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    const pixels = new Array(canvas.width * canvas.height);
    for (let i = 0; i < pixels.length; ++i) pixels[i] = (data[4 * i] << 16) | (data[4 * i + 1] << 8) | data[4 * i + 2];
    return { width: canvas.width, height: canvas.height, pixels };
  });
}

export async function errorBoxOpen(page) {
  return page.evaluate(() => document.getElementById('error-box').open);
}

// The open error box: its caption, its text and whether its button has
// the focus.
export async function errorBox(page) {
  return page.evaluate(() => {
    const box = document.getElementById('error-box');
    return {
      open: box.open,
      caption: box.querySelector('.caption').textContent,
      text: box.querySelector('.message').textContent,
      buttonFocused: document.activeElement === box.querySelector('button'),
    };
  });
}

// Reads and closes every error box in turn, each with the next of `ways`
// ('Enter', 'Escape' or 'button', round and round), on a page of
// playwright's or of the page driver's, as the helpers above.
export async function closeErrorBoxes(page, ways = ['Escape']) {
  const texts = [];
  for (let n = 0; await errorBoxOpen(page); ++n) {
    if (n > 1000) throw new Error('the error boxes do not close');
    texts.push((await errorBox(page)).text);
    const way = ways[n % ways.length];
    if (way === 'button') await page.click('#error-box button');
    else if (page.keyboard) await page.keyboard.press(way);  // playwright's page
    else await page.press(way);  // the driver's
    // The dialog's close event, which opens the next box, comes in a task
    // of its own: after it.
    await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 0)));
  }
  return texts;
}

// The plot against the desktop's picture of the same script. Colours drawn
// at random differ from run to run: each of the desktop's colours must stand
// for one colour of the page's everywhere, and different ones for different
// ones; white and black must be the same, and so must every other colour
// but at most `randomColours` of them (one for each "Approssima").
export function comparePictures(shown, expected, { randomColours }) {
  if (shown.width !== expected.width || shown.height !== expected.height) {
    return `the plot is ${shown.width} x ${shown.height}, the desktop's ${expected.width} x ${expected.height}`;
  }
  const to = new Map(), from = new Map();
  const hex = (c) => c.toString(16).padStart(6, '0');
  for (let i = 0; i < expected.pixels.length; ++i) {
    const e = expected.pixels[i], s = shown.pixels[i];
    const fixed = randomColours === 0 || e === 0xffffff || e === 0x000000;
    const where = `(${i % expected.width}, ${Math.floor(i / expected.width)})`;
    if (fixed && e !== s) return `at ${where} the page shows ${hex(s)}, the desktop ${hex(e)}`;
    if (to.has(e) && to.get(e) !== s) return `at ${where} the page shows ${hex(s)} for the desktop's ${hex(e)}, elsewhere ${hex(to.get(e))}`;
    if (from.has(s) && from.get(s) !== e) return `at ${where} the page's ${hex(s)} stands for the desktop's ${hex(e)} and ${hex(from.get(s))}`;
    to.set(e, s);
    from.set(s, e);
  }
  const changed = [...to].filter(([e, s]) => e !== s);
  if (changed.length > randomColours) {
    return `${changed.length} colours differ, more than the ${randomColours} drawn at random: ` +
      changed.map(([e, s]) => `${hex(s)} for ${hex(e)}`).join(', ');
  }
  return null;
}
