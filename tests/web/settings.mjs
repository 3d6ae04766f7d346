// Where the tests find what they test: the page's folder (SITE) and the
// benchmark's, the desktop's replay tool (REPLAY_TOOL) and its scripts, by
// default those of this source tree's builds.
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');

export const site = process.env.SITE || join(root, 'build', 'web', 'site');
export const benchSite = join(root, 'build', 'web', 'bench');
export const replayTool = process.env.REPLAY_TOOL || join(root, 'build', 'release', 'tools', 'interpolazione-replay');
export const scriptsDir = join(root, 'tests', 'replay', 'scripts');
