// The end-to-end tests: the built page (build/web) in Debian's chromium,
// one file after the other (two cores are shared), each test file with one
// browser.
import { defineConfig } from 'vitest/config';

export default defineConfig({
  // The address, not the name "localhost", which a minimal root's missing
  // /etc/hosts leaves unresolved.
  server: { host: '127.0.0.1' },
  test: {
    include: ['e2e/**/*.test.ts'],
    environment: 'node',
    fileParallelism: false,
    testTimeout: 60_000,
    hookTimeout: 60_000,
  },
});
