// One small interface to a page in any of the three engines, so that the
// same test runs in each: ENGINE names the engine (chromium, the default,
// firefox or webkit), engines/ENGINE.mjs drives it.
//
//   const browser = await launchEngine();   one per test file
//   const page = await browser.open(address, { language, systemLocale, width, height, deviceScaleFactor });
//                                            (deviceScaleFactor: not in WebKit, whose pixel ratio is the screen's)
//                                            (width, height: the window's inner size, in CSS pixels)
//   await page.evaluate(fn, arg)             fn runs in the page, arg and result are JSON
//   await page.click(selector) / clickAt(selector, x, y) / press(key) / type(selector, text)
//   await page.goto(address) / reload() / screenshot(file)
//   page.problems                           the console's errors and warnings, the page's uncaught errors
//                                            (none heard in WebKit: its loads' console is consoleOf's)
//   await page.close(); await browser.close();
//   await browser.consoleOf(address, { until })   the messages of one load, read as the engine
//                                            reports them (until: resolves once the page has loaded)
//
// A `language` is what navigator.language gives the page's scripts, set by
// a script run before theirs; an engine that takes its language from the
// system's locale (WebKitGTK) takes `systemLocale` instead. Every
// backend reports in `browser.cannot` what its engine or its driver cannot
// do, as { what: reason }; a test skips only that, with the reason.
import assert from 'node:assert/strict';

export const engine = process.env.ENGINE || 'chromium';

export async function launchEngine() {
  if (!['chromium', 'firefox', 'webkit'].includes(engine)) throw new Error(`ENGINE=${engine}: chromium, firefox or webkit`);
  const backend = await import(`./engines/${engine}.mjs`);
  const browser = await backend.launch();
  // Where the driver hears the console, one load is a page opened, waited
  // for, and looked at a moment longer.
  browser.consoleOf ??= async (address) => {
    const page = await openReady(browser, address);
    await new Promise((resolve) => setTimeout(resolve, 300));
    await page.close();
    return page.problems;
  };
  return browser;
}

// Polls `fn` in the page until it gives a true value, for at most `timeout`
// ms. A look that fails (the page navigating away under it) is looked again.
export async function waitFor(page, fn, arg, { timeout = 60000, what = String(fn) } = {}) {
  const deadline = Date.now() + timeout;
  for (;;) {
    let value, failed;
    try {
      value = await page.evaluate(fn, arg);
    } catch (error) {
      failed = error;
    }
    if (value) return value;
    if (failed && Date.now() >= deadline) throw failed;
    assert.ok(Date.now() < deadline, `waited ${timeout} ms for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// The page at `address`, loaded and its window started; a page that tells
// it cannot start fails at once, with what it says.
export async function openReady(browser, address, options = {}) {
  const page = await browser.open(address, options);
  try {
    const state = await waitFor(page, () => (document.body.dataset.ready === 'true' ? 'ready'
      : document.querySelector('.notice')?.textContent), undefined, { what: 'the page to be ready', timeout: options.timeout });
    assert.equal(state, 'ready', 'the page did not start');
  } catch (error) {
    await page.close();
    throw error;
  }
  return page;
}

// The script that makes navigator.language give `tag`, before the page's
// own scripts run: for the backends that can run one there.
export function languageScript(tag) {
  return `Object.defineProperty(Navigator.prototype, 'language', { get: () => ${JSON.stringify(tag)}, configurable: true });` +
    `Object.defineProperty(Navigator.prototype, 'languages', { get: () => [${JSON.stringify(tag)}], configurable: true });`;
}
