// The page in the system's headless Chromium, through playwright-core
// (browser.mjs): a context of its own for each page.
import { launch as launchChromium } from '../browser.mjs';
import { languageScript } from '../driver.mjs';

export async function launch() {
  const browser = await launchChromium();
  async function open(address, { language, width = 700, height = 460, deviceScaleFactor = 1 } = {}) {
    const context = await browser.newContext({ locale: 'en-US', deviceScaleFactor, viewport: { width, height } });
    if (language !== undefined) await context.addInitScript(languageScript(language));
    const page = await context.newPage();
    const problems = [];
    page.on('pageerror', (error) => problems.push(error.message));
    page.on('console', (message) => {
      if (message.type() === 'error' || message.type() === 'warning') problems.push(message.text());
    });
    page.on('dialog', (dialog) => dialog.dismiss());
    await page.goto(address);
    return {
      problems,
      evaluate: (fn, arg) => page.evaluate(fn, arg),
      click: (selector) => page.click(selector),
      async clickAt(selector, x, y) {
        const box = await page.locator(selector).boundingBox();
        await page.mouse.click(box.x + x, box.y + y);
      },
      press: (key) => page.keyboard.press(key),
      type: (selector, text) => page.fill(selector, text),
      goto: (to) => page.goto(to),
      reload: () => page.reload(),
      screenshot: (file) => page.screenshot({ path: file }),
      close: () => context.close(),
    };
  }
  return {
    name: 'chromium',
    cannot: {},
    open,
    close: () => browser.close(),
  };
}
