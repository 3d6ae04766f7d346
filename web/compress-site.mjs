// Writes beside each file of the page's folder its copies compressed with
// brotli (FILE.br) and gzip (FILE.gz), for a server that serves them to the
// browsers that take them (scripts/web-serve.py does); a copy that would be
// no smaller than the file is not written, and an old one is removed.
//   node compress-site.mjs SITE
import { readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

// Already compressed in their own format.
const Kept = /\.(br|gz|png)$/;

function filesUnder(folder) {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const path = join(folder, entry.name);
    return entry.isDirectory() ? filesUnder(path) : [path];
  });
}

const [site] = process.argv.slice(2);
if (!site || !statSync(site).isDirectory()) {
  console.error('usage: node compress-site.mjs SITE');
  process.exit(2);
}
for (const file of filesUnder(site).filter((f) => !Kept.test(f))) {
  const body = readFileSync(file);
  const copies = {
    br: brotliCompressSync(body, {
      params: {
        [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
        [constants.BROTLI_PARAM_SIZE_HINT]: body.length,
      },
    }),
    gz: gzipSync(body, { level: 9 }),
  };
  for (const [suffix, copy] of Object.entries(copies)) {
    if (copy.length < body.length) writeFileSync(`${file}.${suffix}`, copy);
    else rmSync(`${file}.${suffix}`, { force: true });
  }
}
