// The page in WebKitGTK: Debian's WebKitWebDriver driving its MiniBrowser,
// through selenium-webdriver, on the X display of DISPLAY (the tests'
// harness starts an Xvfb: WebKitGTK has no headless mode). Each page is a
// session of its own, a MiniBrowser with fresh, private data.
//
// What this driver cannot do, and so the tests skip with the reason:
// WebKitWebDriver speaks classic WebDriver only (no BiDi), so it runs no
// script before the page's own and hears no console. The console of a load is read instead from a MiniBrowser
// started without the driver, which writes the console to its output; a
// language comes as the system gives it, from the locale (LC_ALL) of a
// driver, and so a MiniBrowser, of its own.
import { spawn } from 'node:child_process';
import { closeSync, existsSync, mkdirSync, mkdtempSync, openSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Builder, By, Capabilities, Key } from 'selenium-webdriver';
import portprober from 'selenium-webdriver/net/portprober.js';

function findMiniBrowser() {
  if (process.env.MINIBROWSER) return process.env.MINIBROWSER;
  for (const arch of ['x86_64-linux-gnu', 'aarch64-linux-gnu']) {
    const candidate = `/usr/lib/${arch}/webkit2gtk-4.1/MiniBrowser`;
    if (existsSync(candidate)) return candidate;
  }
  throw new Error('no MiniBrowser: install the Debian package webkit2gtk-driver, or set MINIBROWSER');
}

const keys = { Escape: Key.ESCAPE, Enter: Key.ENTER, Tab: Key.TAB, Space: ' ', ArrowUp: Key.ARROW_UP,
  ArrowDown: Key.ARROW_DOWN, ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT, Shift: Key.SHIFT };

// A WebKitWebDriver on a free port of the loopback address, with `env`, in a
// process group of its own with the MiniBrowsers it starts, so that stopping
// it ends them too. `output` is what it and they printed.
async function startDriver(env) {
  if (!process.env.DISPLAY) throw new Error('WebKitGTK needs an X display: run under tests/web/on_display.sh');
  const port = await portprober.findFreePort();
  const output = [];
  const listeners = new Set();
  const process_ = spawn(process.env.WEBKIT_WEBDRIVER || '/usr/bin/WebKitWebDriver', [`--port=${port}`],
    { env, stdio: ['ignore', 'pipe', 'pipe'], detached: true });
  const hear = (data) => {
    output.push(String(data));
    for (const listener of listeners) listener(String(data));
  };
  process_.stdout.on('data', hear);
  process_.stderr.on('data', hear);
  const exited = new Promise((resolve) => process_.once('exit', resolve));
  const stop = async () => {
    if (process_.exitCode === null && process_.signalCode === null) {
      try {
        process.kill(-process_.pid, 'SIGKILL');
      } catch {
        // already gone
      }
    }
    await exited;
  };
  const url = `http://127.0.0.1:${port}`;
  for (const deadline = Date.now() + 60000; ;) {
    try {
      if ((await fetch(`${url}/status`)).ok) break;
    } catch {
      // not answering yet
    }
    if (Date.now() > deadline || process_.exitCode !== null) {
      await stop();
      throw new Error(`WebKitWebDriver did not answer: ${output.join('')}`);
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  return { url, output, listeners, stop, exited };
}

// What a MiniBrowser prints when it could not start. WebKitWebDriver does
// not notice: the new session it was asked for never comes. On two busy
// cores, about one MiniBrowser in a hundred and fifty is refused its X
// display this way.
const browserDidNotStart = /cannot open display|Failed to (start|launch) browser/;

// The session for one page: a MiniBrowser started by the driver of `slot`,
// or the reason it did not come within `wait` ms.
async function newSession(server, capabilities, wait) {
  let listener;
  let timer;
  const failed = new Promise((resolve) => {
    listener = (text) => {
      if (browserDidNotStart.test(text)) resolve(`the browser did not start: ${text.trim()}`);
    };
    server.listeners.add(listener);
    timer = setTimeout(() => resolve(`no session within ${wait / 1000} s`), wait);
    server.exited.then(() => resolve('WebKitWebDriver ended'));
  });
  const session = new Builder().usingServer(server.url).withCapabilities(capabilities).build();
  try {
    return await Promise.race([session, failed.then((why) => {
      session.then(undefined, () => {});  // its request ends with the driver
      throw new Error(why);
    })]);
  } finally {
    clearTimeout(timer);
    server.listeners.delete(listener);
  }
}

// MiniBrowser's window is no narrower than its bar of buttons and address
// (447 pixels inside): GTK's own style sheet for it, in a configuration
// folder of the drivers' own, shrinks that bar's widgets to nothing, so that
// the window may be as narrow as a phone. It styles GTK's widgets, not the
// page, whose fonts and controls are WebKit's.
const barStyle = '* { min-width: 0; min-height: 0; padding: 0; margin: 0; border-width: 0; font-size: 1px; ' +
  '-gtk-icon-transform: scale(0.01); }\n';

const cannot = {
  phoneScreen: 'WebKitWebDriver emulates no device: no touch screen, the screen\'s own pixel ratio, no browser\'s bars ' +
    'that come and go; a window of a phone\'s size only',
  language: 'WebKitWebDriver runs no script before the page\'s own; WebKitGTK\'s language is the system locale\'s ' +
    '(systemLocale), and no locale gives this one',
};

// The window `width` x `height` inside. Its rect is its outer size,
// MiniBrowser's bar and frame in it: sized, measured inside once the page
// has heard of the new size (a moment after), and sized again by what they
// took, until it is right.
async function sizeWindow(driver, width, height) {
  const window_ = driver.manage().window();
  const inside = () => driver.executeScript('return [window.innerWidth, window.innerHeight];');
  let outer = { width, height: height + 100 };
  let inner;
  for (let attempt = 0; attempt < 5; ++attempt) {
    await window_.setRect(outer);
    const rect = await window_.getRect();
    await new Promise((resolve) => setTimeout(resolve, 100));
    inner = await inside();
    for (const deadline = Date.now() + 2000; Date.now() < deadline;) {
      await new Promise((resolve) => setTimeout(resolve, 100));
      const again = await inside();
      if (again[0] === inner[0] && again[1] === inner[1]) break;
      inner = again;
    }
    if (inner[0] === width && inner[1] === height) return;
    outer = { width: rect.width + width - inner[0], height: rect.height + height - inner[1] };
  }
  throw new Error(`WebKit: a window ${width} x ${height} inside was asked, MiniBrowser gives ${inner.join(' x ')}`);
}

export async function launch() {
  const miniBrowser = findMiniBrowser();
  const config = mkdtempSync(join(tmpdir(), 'interpolazione-webkit-gtk-'));
  mkdirSync(join(config, 'gtk-3.0'));
  writeFileSync(join(config, 'gtk-3.0', 'gtk.css'), barStyle);
  // A driver holds one session at a time: a page open beside another has a
  // driver of its own. Drivers are kept, free or not, by the system's
  // locale they run in.
  const drivers = [];
  async function driverFor(systemLocale) {
    const key = systemLocale ?? '';
    const free = drivers.find((d) => d.key === key && !d.busy);
    if (free) {
      free.busy = true;
      return free;
    }
    const env = { ...process.env, XDG_CONFIG_HOME: config };
    if (systemLocale !== undefined) {
      env.LC_ALL = env.LANG = systemLocale;
      delete env.LANGUAGE;
    }
    const entry = { key, busy: true, server: startDriver(env) };
    drivers.push(entry);
    return entry;
  }

  // A driver that failed a session is stopped and forgotten: the next page
  // has a new one.
  async function drop(slot) {
    drivers.splice(drivers.indexOf(slot), 1);
    await (await slot.server.catch(() => ({ stop: async () => {} }))).stop();
  }

  // A session in a MiniBrowser sized `width` x `height` inside, tried again
  // with a new driver where the browser did not start.
  async function session(systemLocale, width, height) {
    const capabilities = new Capabilities({
      browserName: 'MiniBrowser',
      'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] },
    });
    const failures = [];
    for (let attempt = 1; attempt <= 3; ++attempt) {
      const slot = await driverFor(systemLocale);
      let driver;
      try {
        driver = await newSession(await slot.server, capabilities, 90000);
      } catch (error) {
        failures.push(`attempt ${attempt}: ${error.message}`);
        process.stderr.write(`WebKit: ${error.message}; a new driver and browser for the page\n`);
        await drop(slot);
        continue;
      }
      try {
        await driver.manage().setTimeouts({ script: 180000, pageLoad: 180000 });
        await sizeWindow(driver, width, height);
      } catch (error) {
        await driver.quit().catch(() => {});
        slot.busy = false;
        throw error;
      }
      return { slot, driver };
    }
    throw new Error(`WebKit: no browser for the page: ${failures.join('; ')}`);
  }

  async function open(address, { language, systemLocale, width = 700, height = 460 } = {}) {
    if (language !== undefined) throw new Error(`WebKit: ${cannot.language}`);
    const { slot, driver } = await session(systemLocale, width, height);
    await driver.get(address);
    const evaluate = async (fn, arg) => {
      const answer = await driver.executeAsyncScript(
        `const done = arguments[arguments.length - 1];
         Promise.resolve().then(() => (${fn})(arguments[0]))
           .then((value) => done({ value }), (error) => done({ error: String(error && error.message || error) }));`, arg);
      if (answer && 'error' in answer) throw new Error(answer.error);
      return answer ? answer.value : undefined;
    };
    return {
      problems: [],
      evaluate,
      click: async (selector) => (await driver.findElement(By.css(selector))).click(),
      async clickAt(selector, x, y) {
        const box = await evaluate((s) => {
          const r = document.querySelector(s).getBoundingClientRect();
          return { x: r.x, y: r.y };
        }, selector);
        // At a whole pixel of the page, which WebDriver's input takes: the
        // first one inside the element's pixel (x, y).
        await driver.actions().move({ origin: 'viewport', x: Math.ceil(box.x + Math.floor(x)), y: Math.ceil(box.y + Math.floor(y)) })
          .click().perform();
      },
      async press(key) {
        const parts = key.split('+').map((part) => keys[part] ?? part);
        const actions = driver.actions();
        for (const part of parts.slice(0, -1)) actions.keyDown(part);
        actions.sendKeys(parts.at(-1));
        for (const part of parts.slice(0, -1).reverse()) actions.keyUp(part);
        await actions.perform();
      },
      async type(selector, text) {
        const element = await driver.findElement(By.css(selector));
        await element.clear();
        await element.sendKeys(text);
      },
      goto: (to) => driver.get(to),
      reload: () => driver.navigate().refresh(),
      screenshot: async (file) => writeFileSync(file, Buffer.from(await driver.takeScreenshot(), 'base64')),
      // A browser that does not end within a minute ends with its driver.
      async close() {
        let timer;
        const quit = driver.quit().then(() => true, () => false);
        const ended = await Promise.race([quit, new Promise((resolve) => {
          timer = setTimeout(() => resolve(false), 60000);
        })]);
        clearTimeout(timer);
        if (ended) slot.busy = false;
        else await drop(slot);
      },
    };
  }

  // One load in a MiniBrowser of its own, without the driver, writing the
  // console to its output: the messages WebKit gives until `until()` says
  // the page has loaded (or, without it, for five seconds).
  async function consoleOf(address, { until } = {}) {
    const home = mkdtempSync(join(tmpdir(), 'interpolazione-webkit-'));
    // Its data in a home of its own, thrown away after (its private mode,
    // as its automation mode, leaves the console unwritten); its output and
    // errors, where the console's lines come, into a file.
    const log = join(home, 'console.log');
    const out = openSync(log, 'w');
    const browser = spawn(miniBrowser, ['--enable-write-console-messages-to-stdout=true', address], {
      env: { ...process.env, HOME: home, XDG_DATA_HOME: home, XDG_CACHE_HOME: home, XDG_CONFIG_HOME: home,
        MESA_SHADER_CACHE_DISABLE: 'true' },
      stdio: ['ignore', out, out],
      // A process group of its own, with its web and GPU processes, ended
      // whole.
      detached: true,
    });
    closeSync(out);
    let output = '';
    try {
      await Promise.race([
        until ? until() : new Promise((resolve) => setTimeout(resolve, 5000)),
        new Promise((resolve, reject) => browser.once('exit', (code) => reject(new Error(`MiniBrowser ended (${code})`)))),
      ]);
      await new Promise((resolve) => setTimeout(resolve, 300));
    } finally {
      const ended = new Promise((resolve) => (browser.exitCode !== null || browser.signalCode !== null ? resolve()
        : browser.once('exit', resolve)));
      try {
        process.kill(-browser.pid, 'SIGTERM');
      } catch {
        // already gone
      }
      await ended;
      output = readFileSync(log, 'utf8');
      // Its web process may still be writing its caches there for a moment.
      rmSync(home, { recursive: true, force: true, maxRetries: 20, retryDelay: 100 });
    }
    return output.split('\n').filter((line) => /CONSOLE/.test(line));
  }

  return {
    name: 'webkit',
    cannot,
    open,
    consoleOf,
    async close() {
      for (const slot of [...drivers]) await drop(slot);
      rmSync(config, { recursive: true, force: true });
    },
  };
}
