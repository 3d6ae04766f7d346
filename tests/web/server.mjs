// A static server for the page's folder, on the loopback address and a free
// port, that remembers every path it was asked for; `delays` holds back the
// answer for a path by so many milliseconds. With `offline` set, every
// request fails as one does on a network that is gone, in every engine: the
// connection is dropped unanswered. And the server scripts/web.sh starts
// (scripts/web-serve.py), which sends the folder's compressed copies.
import { spawn } from 'node:child_process';
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';
import { createInterface } from 'node:readline';

import { root as sourceRoot } from './settings.mjs';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.ttf': 'font/ttf',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

export async function serve(root, { delays = {} } = {}) {
  const requests = [];
  const control = { offline: false };
  const server = createServer(async (request, response) => {
    if (control.offline) {
      request.socket.destroy();
      return;
    }
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    requests.push(path);
    const file = normalize(join(root, path === '/' ? 'index.html' : path));
    if (!file.startsWith(normalize(root) + sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      if (delays[path]) await new Promise((resolve) => setTimeout(resolve, delays[path]));
      response.writeHead(200, {
        'Content-Type': types[extname(file)] || 'application/octet-stream', 'Content-Length': body.length,
      });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  return {
    origin: `http://127.0.0.1:${port}`,
    requests,
    set offline(value) { control.offline = value; },
    close: () => new Promise((resolve) => { server.close(resolve); server.closeAllConnections(); }),
  };
}

// scripts/web-serve.py serving `root` on a port the system chooses.
export async function serveCompressed(root) {
  const child = spawn('python3', [join(sourceRoot, 'scripts', 'web-serve.py'), root, '0'],
    { stdio: ['ignore', 'pipe', 'inherit'], env: { ...process.env, WEB_SERVE_QUIET: '1' } });
  const ended = new Promise((resolve) => child.once('exit', resolve));
  const line = await new Promise((resolve, reject) => {
    child.once('error', reject);
    child.once('exit', (code) => reject(new Error(`web-serve.py ended at once (${code})`)));
    createInterface({ input: child.stdout }).once('line', resolve);
  });
  return {
    origin: line.match(/http:\/\/127\.0\.0\.1:\d+/)[0],
    close: async () => {
      child.kill();
      await ended;
    },
  };
}
