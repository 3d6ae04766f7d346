// The window's font asked for as the page starts, not once the window needs
// it. Only a served page: opened from a folder the browser refuses the font
// file (the page takes its bytes from their script, page.js), and a preload
// there would only add the browser's complaints to the console.
'use strict';

if (window.location.protocol !== 'file:') {
  const preload = document.createElement('link');
  preload.rel = 'preload';
  preload.href = 'fonts/LiberationSans-Regular.ttf';
  preload.as = 'font';
  preload.type = 'font/ttf';
  preload.crossOrigin = 'anonymous';
  document.head.append(preload);
}
