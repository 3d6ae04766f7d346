// Where the tests find what they test: the page's folder (SITE), the
// benchmark's, the chain step check's and the sound output's, the desktop's replay tool (REPLAY_TOOL) and its scripts, by
// default those of this source tree's builds. A relative path is taken from
// the source tree's root, where scripts/test.sh gives it, not from here.
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const root = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');

export const site = resolve(root, process.env.SITE || join('build', 'web', 'site'));
export const benchSite = join(root, 'build', 'web', 'bench');
export const kernelsSite = join(root, 'build', 'web', 'kernels');
export const soundSite = join(root, 'build', 'web', 'sound');
export const replayTool = resolve(root, process.env.REPLAY_TOOL || join('build', 'release', 'tools', 'interpolazione-replay'));
export const scriptsDir = join(root, 'tests', 'replay', 'scripts');
