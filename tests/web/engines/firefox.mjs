// The page in Firefox ESR (the system's, FIREFOX names another), headless,
// through puppeteer-core over WebDriver BiDi: no browser is downloaded, and
// Firefox needs no separate driver. A browser context of its own for each
// page.
import puppeteer from 'puppeteer-core';
import { languageScript } from '../driver.mjs';

export async function launch() {
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
    headless: true,
    // Scroll bars over the page, as a phone's are, not beside it: a narrow
    // window then has the width a phone of that size has.
    extraPrefsFirefox: { 'ui.useOverlayScrollbars': 1 },
  });
  async function open(address, { language, width = 700, height = 460, deviceScaleFactor = 1 } = {}) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width, height, deviceScaleFactor });
    if (language !== undefined) await page.evaluateOnNewDocument(languageScript(language));
    const problems = [];
    page.on('pageerror', (error) => problems.push(error.message));
    page.on('console', (message) => {
      if (message.type() === 'error' || message.type() === 'warn') problems.push(message.text());
    });
    page.on('dialog', (dialog) => dialog.dismiss());
    await page.goto(address);
    return {
      problems,
      evaluate: (fn, arg) => page.evaluate(fn, arg),
      click: (selector) => page.click(selector),
      // At a whole pixel of the page, which Firefox's input takes: the first
      // one inside the element's pixel (x, y).
      async clickAt(selector, x, y) {
        const box = await (await page.$(selector)).boundingBox();
        await page.mouse.click(Math.ceil(box.x + Math.floor(x)), Math.ceil(box.y + Math.floor(y)));
      },
      press: (key) => page.keyboard.press(key),
      async type(selector, text) {
        await page.$eval(selector, (el) => { el.value = ''; });
        await page.type(selector, text);
      },
      goto: (to) => page.goto(to),
      reload: () => page.reload(),
      screenshot: (file) => page.screenshot({ path: file }),
      close: () => context.close(),
    };
  }
  const cannot = {
    phoneScreen: 'puppeteer over WebDriver BiDi gives Firefox no touch screen, and a desktop Firefox takes no scale ' +
      'from the page\'s viewport; a window of a phone\'s size only',
  };
  return { name: 'firefox', cannot, open, close: () => browser.close() };
}
