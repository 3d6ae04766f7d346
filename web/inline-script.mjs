// Writes the page with one of its scripts written into it: the script's
// element in the page's head, `<script src="NAME"></script>`, becomes one
// that holds the script's text, and the content security policy lets that
// text run, by its digest, and no other. A slow link then asks for the
// program as the page's head is read, not a round trip later, once its
// script has come.
//   node inline-script.mjs PAGE SCRIPT NAME OUTPUT
import { createHash } from 'node:crypto';
import { readFileSync, renameSync, writeFileSync } from 'node:fs';

const [pagePath, scriptPath, name, output] = process.argv.slice(2);
if (!output) {
  console.error('usage: node inline-script.mjs PAGE SCRIPT NAME OUTPUT');
  process.exit(2);
}
const page = readFileSync(pagePath, 'utf8');
const script = readFileSync(scriptPath, 'utf8');
const element = `<script src="${name}"></script>`;
const policy = "script-src 'self'";
if (page.split(element).length !== 2) throw new Error(`${pagePath} must hold ${element} once`);
if (page.split(policy).length !== 2) throw new Error(`${pagePath} must hold ${policy} once`);
// The text must not end the element it is written in.
if (/<\/script/i.test(script)) throw new Error(`${scriptPath} holds </script`);
const digest = createHash('sha256').update(script, 'utf8').digest('base64');
const written = page
  .replace(policy, () => `${policy} 'sha256-${digest}'`)
  .replace(element, () => `<script>${script}</script>`);
writeFileSync(`${output}.new`, written);
renameSync(`${output}.new`, output);
