// What the end-to-end tests and the benchmark share: Debian's chromium
// driven by playwright-core (no browser of its own is downloaded), a fresh
// profile each time, and a small static server for build/web on the
// loopback address, as any intranet server would serve the page.
import { createReadStream, mkdtempSync, rmSync, statSync } from 'node:fs';
import { createServer, type Server } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium, type Browser, type BrowserContext, type Page } from 'playwright-core';

export const root = fileURLToPath(new URL('../..', import.meta.url));
export const webFolder = join(root, 'build', 'web');
export const screenshots = join(webFolder, 'screenshots');
export const examples = join(root, 'examples');
export const chromiumPath = process.env.QUORVANE_CHROMIUM ?? '/usr/bin/chromium';

const types: Record<string, string> = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.png': 'image/png', '.txt': 'text/plain',
};

export interface Served {
  url: string;
  close(): Promise<void>;
}

/** Serves a folder on 127.0.0.1 at a free port. */
export async function serve(folder = webFolder): Promise<Served> {
  const server: Server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url ?? '/', 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
    let file = join(folder, path);
    try {
      if (statSync(file).isDirectory()) file = join(file, 'index.html');
      statSync(file);
    } catch {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'content-type': types[extname(file)] ?? 'application/octet-stream' });
    createReadStream(file).pipe(response);
  });
  await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));
  const address = server.address();
  const port = typeof address === 'object' && address ? address.port : 0;
  return {
    url: `http://127.0.0.1:${port}/`,
    close: () => new Promise((resolve) => server.close(() => resolve())),
  };
}

export interface Launched {
  browser: Browser;
  context: BrowserContext;
  close(): Promise<void>;
}

/** Debian's chromium, headless, with a fresh user data folder. */
export async function launch(options: {
  locale?: string;
  viewport?: { width: number; height: number };
  /** Host names the browser resolves to 127.0.0.1, as an intranet server's name. */
  localNames?: string[];
} = {}): Promise<Launched> {
  const profile = mkdtempSync(join(tmpdir(), 'quorvane-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath,
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      ...(options.localNames ?? []).map((name) => `--host-resolver-rules=MAP ${name} 127.0.0.1`)],
    locale: options.locale ?? 'en-GB',
    viewport: options.viewport ?? { width: 1440, height: 900 },
    acceptDownloads: true,
  });
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  return {
    browser: context.browser()!,
    context,
    close: async () => {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

const scriptErrors = new WeakMap<Page, string[]>();

/** The uncaught script errors of a page opened with openPage. */
export function scriptErrorsOf(page: Page): string[] {
  return scriptErrors.get(page) ?? [];
}

/** Opens the page and waits until the core is ready. */
export async function openPage(context: BrowserContext, url: string): Promise<Page> {
  const page = await context.newPage();
  const errors: string[] = [];
  scriptErrors.set(page, errors);
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.goto(url);
  await page.waitForSelector('html[data-ready="true"]', { timeout: 20_000 });
  return page;
}

/** Chooses a file in the Load dialog (OpenDialog1), as the user does after pressing Load. */
export async function loadFile(page: Page, path: string): Promise<void> {
  const chooser = page.waitForEvent('filechooser');
  await page.click('#ButtonLoad');
  await (await chooser).setFiles(path);
  await page.waitForFunction((name) => (document.getElementById('Edit1') as HTMLInputElement).value === name,
    path.split('/').pop());
  await settled(page);
}

/** Waits until the readouts panel shows what the last action left (it follows the painted chart). */
export async function settled(page: Page): Promise<void> {
  await page.waitForFunction(() => (document.documentElement.dataset.pending ?? '0') === '0');
}

export async function clipboardText(page: Page): Promise<string> {
  return page.evaluate(() => navigator.clipboard.readText());
}

export async function fieldValue(page: Page, id: string): Promise<string> {
  return page.inputValue(`#${id}`);
}

export const nativeCalc = process.env.QUORVANE_NATIVE_CALC ?? join(root, 'build', 'release', 'src', 'cli', 'quorvane-calc');

/** The native program's standard output for `args`, as bytes. */
export async function native(args: string[], locale = 'C'): Promise<Buffer> {
  const { spawnSync } = await import('node:child_process');
  const run = spawnSync(nativeCalc, args, { env: { ...process.env, LC_ALL: locale }, maxBuffer: 1 << 26 });
  if (run.status !== 0) throw new Error(`quorvane-calc ${args.join(' ')}: ${run.stderr}`);
  return run.stdout;
}

/** Types a text into a field as the user does: select what is there, type over it. */
export async function typeInto(page: Page, id: string, text: string): Promise<void> {
  await page.fill(`#${id}`, text);
}

export async function screenshot(page: Page, name: string): Promise<string> {
  const { mkdirSync } = await import('node:fs');
  mkdirSync(screenshots, { recursive: true });
  const path = join(screenshots, `${name}.png`);
  await page.screenshot({ path });
  return path;
}

/** The axe-core scan of the page: its serious and critical findings. */
export async function seriousFindings(page: Page): Promise<string[]> {
  const { createRequire } = await import('node:module');
  const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
  if (!(await page.evaluate(() => 'axe' in window))) await page.addScriptTag({ path: axePath });
  const results = await page.evaluate(async () => {
    const axe = (window as unknown as { axe: { run: (context: unknown, options: unknown) => Promise<any> } }).axe;
    return axe.run(document, { resultTypes: ['violations'] });
  });
  return (results.violations as Array<{ id: string; impact: string; help: string; nodes: Array<{ target: string[] }> }>)
    .filter((violation) => violation.impact === 'serious' || violation.impact === 'critical')
    .map((violation) => `${violation.impact} ${violation.id}: ${violation.help} (${violation.nodes.map((n) => n.target.join(' ')).join(', ')})`);
}
