// The desktop's answer to a replay script: what its replay tool
// (REPLAY_TOOL) prints and the picture of the plot it writes, the script
// and the picture kept in `folder`.
import { spawnSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { readPng } from './png.mjs';
import { replayTool } from './settings.mjs';

export function desktopReplay(folder, name, script) {
  const file = join(folder, `${name}.replay`);
  writeFileSync(file, script);
  const png = join(folder, `${name}.png`);
  const env = { ...process.env, LC_ALL: 'C' };
  delete env.DISPLAY;
  delete env.WAYLAND_DISPLAY;
  delete env.QT_QPA_PLATFORM;
  const run = spawnSync(replayTool, [file, '--png', png], { env, encoding: 'utf8' });
  if (run.error) throw run.error;
  const result = { status: run.status, out: run.stdout, err: run.stderr, file };
  if (run.status === 0) result.picture = readPng(readFileSync(png));
  return result;
}
