// Which build of the program this browser is to run. interpolazione.wasm
// steps the basis chains with WebAssembly's relaxed multiply-add, an
// instruction a browser without relaxed SIMD refuses in the whole module;
// interpolazione-baseline.wasm is the same module with that instruction
// replaced, so that its chain step always leaves the work to the build
// without it. The program checks the instruction itself before each use;
// here the browser is only asked whether it knows it. Shared by the page
// (page.js) and its service worker, which keeps only the build it will run.
'use strict';

// The size of each build, as the build made it (web/FileSizes.cmake writes
// them in): how many bytes the page receives once they are decoded, whether
// the server sends the file as it is or compressed.
const FileSizes = {};

function UsableProgramFile() {
  // A module of one function: three v128.const, then f64x2.relaxed_madd.
  const constant = (value) => [0xfd, 0x0c, ...new Array(16).fill(value)];
  const body = [0x00, ...constant(1), ...constant(2), ...constant(3), 0xfd, 0x87, 0x02, 0x0b];
  const probe = new Uint8Array([
    0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00, // the header
    0x01, 0x05, 0x01, 0x60, 0x00, 0x01, 0x7b, // a type: () -> v128
    0x03, 0x02, 0x01, 0x00, // one function of it
    0x0a, body.length + 2, 0x01, body.length, ...body, // its code
  ]);
  try {
    return WebAssembly.validate(probe) ? 'interpolazione.wasm' : 'interpolazione-baseline.wasm';
  } catch {
    return 'interpolazione-baseline.wasm';
  }
}

// On a served page the program is asked for from the page's head, before
// any of its other scripts have come (page.js reads the answer); not in the
// service worker, nor on a page opened from a folder, which cannot fetch.
const ProgramAnswer = typeof document !== 'undefined' && window.location.protocol !== 'file:'
  ? fetch(UsableProgramFile(), { credentials: 'same-origin' })
  : null;
