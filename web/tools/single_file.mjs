// Makes build/web/quorvane.html from the built page: one file that opens
// straight from disk (file://), to be mailed or put on a USB stick. The
// script and the style go inline, and quorvane-core.wasm goes inline as
// base64, which the page hands the core instead of fetching the file.
//   node tools/single_file.mjs [build/web]
import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

const folder = process.argv[2] ?? fileURLToPath(new URL('../../build/web', import.meta.url));
let html = readFileSync(join(folder, 'index.html'), 'utf8');

// A script or a style inside the page must not end the element early.
const inlineScript = (code) => code.replace(/<\/(script)/gi, '<\\/$1').replace(/<!--/g, '<\\!--');
const inlineStyle = (css) => css.replace(/<\/(style)/gi, '<\\/$1');

let scripts = 0;
html = html.replace(/<script type="module" crossorigin src="\.\/([^"]+)"><\/script>/g, (_, path) => {
  scripts += 1;
  return `<script type="module">${inlineScript(readFileSync(join(folder, path), 'utf8'))}</script>`;
});
let styles = 0;
html = html.replace(/<link rel="stylesheet" crossorigin href="\.\/([^"]+)">/g, (_, path) => {
  styles += 1;
  return `<style>${inlineStyle(readFileSync(join(folder, path), 'utf8'))}</style>`;
});
if (scripts !== 1 || styles !== 1) {
  throw new Error(`single_file: expected one script and one style in index.html, found ${scripts} and ${styles}`);
}
const wasm = readdirSync(join(folder, 'assets')).filter((name) => name.endsWith('.wasm'));
if (wasm.length !== 1) throw new Error(`single_file: expected one .wasm in assets, found ${wasm.length}`);
const base64 = readFileSync(join(folder, 'assets', wasm[0])).toString('base64');
html = html.replace('<head>', `<head>\n    <script>window.QUORVANE_CORE_WASM = "${base64}";</script>`);
writeFileSync(join(folder, 'quorvane.html'), html);
console.log(`single_file: ${join(folder, 'quorvane.html')} (${(html.length / 1024).toFixed(0)} KiB)`);
