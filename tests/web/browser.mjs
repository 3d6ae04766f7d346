// Headless Chromium for the tests, the system's own: no browser is
// downloaded. CHROMIUM names another; otherwise `chromium` is looked up on
// PATH.
import { accessSync, constants } from 'node:fs';
import { delimiter, join } from 'node:path';
import { chromium } from 'playwright-core';

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = join(dir, name);
      try {
        accessSync(candidate, constants.X_OK);
        return candidate;
      } catch {
        // not here
      }
    }
  }
  throw new Error('no chromium on PATH: install the Debian package chromium, or set CHROMIUM');
}

const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];

// Playwright starts it headless with a new, empty profile of its own.
export function launch() {
  return chromium.launch({ executablePath: findChromium(), args });
}

// A browser context on a profile kept in `folder`, as a user's is: not an
// incognito one (where Chromium installs no page).
export function launchWithProfile(folder) {
  return chromium.launchPersistentContext(folder, { executablePath: findChromium(), args });
}
