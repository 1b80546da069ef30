// Builds the page into build/web (index.html and its files) from web/src
// and the WebAssembly module that scripts/build-wasm leaves in build/wasm.
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { defineConfig } from 'vitest/config';

const root = fileURLToPath(new URL('..', import.meta.url));
const version = /project\(\s*quorvane\s+VERSION\s+([0-9.]+)/i.exec(readFileSync(`${root}/CMakeLists.txt`, 'utf8'))?.[1] ?? '0';

export default defineConfig({
  base: './',
  define: { __QUORVANE_VERSION__: JSON.stringify(version) },
  resolve: { alias: { '@quorvane/core': `${root}/build/wasm/quorvane.js` } },
  build: {
    outDir: `${root}/build/web`,
    emptyOutDir: true,
    target: 'es2022',
    assetsInlineLimit: 0,
    // One script: the single-file page inlines it whole.
    rollupOptions: { output: { inlineDynamicImports: true } },
  },
  // The address, not the name "localhost": a machine whose /etc/hosts does
  // not name it (a minimal root) cannot resolve the name, and Vitest starts
  // this server too.
  server: { host: '127.0.0.1', fs: { allow: [root] } },
  test: { include: ['src/**/*.test.ts'], environment: 'node' },
});
