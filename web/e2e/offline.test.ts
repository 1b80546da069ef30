// The page without a server: build/web/quorvane.html opened straight from
// disk (file://), the WebAssembly core inlined; loaded, calculated and
// copied as over http.
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { afterAll, beforeAll, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { clipboardText, examples, fieldValue, launch, loadFile, native, openPage, screenshot, scriptErrorsOf, serve, typeInto, webFolder, type Launched } from './browser';

let browser: Launched;
let page: Page;
const requests: string[] = [];

beforeAll(async () => {
  browser = await launch({ viewport: { width: 1366, height: 768 } });
  browser.context.on('request', (request) => requests.push(request.url()));
  page = await openPage(browser.context, pathToFileURL(join(webFolder, 'quorvane.html')).href);
});

afterAll(async () => {
  await browser?.close();
});

test('the single file opens from disk and fetches nothing', async () => {
  expect(page.url()).toMatch(/^file:\/\/.*quorvane\.html$/);
  expect(requests.filter((url) => !url.startsWith('data:') && !url.endsWith('quorvane.html'))).toEqual([]);
  expect(await page.evaluate(() => window.isSecureContext)).toBe(true);
});

test('loads, calculates and copies as the native program does', async () => {
  const file = join(examples, 'wide_64x0.5mm_crlf.txt');
  await loadFile(page, file);
  await typeInto(page, 'EditBP', '0.95657');
  await typeInto(page, 'EditnRot', '160');
  await page.click('#ButtonCalHS');
  await page.waitForFunction(() => document.getElementById('Status')?.textContent?.includes('on the clipboard'));
  const copied = Buffer.from(await clipboardText(page), 'utf8');
  expect(copied.equals(await native(['hs', file, '--pitch', '0.95657', '--rotations', '160']))).toBe(true);
  expect(await fieldValue(page, 'EditMax')).not.toBe('');
  expect(await page.textContent('#PitchWarning')).toMatch(/^Effective pitch 0\.95\d* \u2260 typed pitch 0\.95657: the step was snapped to whole samples$/);
  await screenshot(page, 'single-file-from-disk-1366x768');
  // The Copy button copies the same text again.
  await page.evaluate(() => navigator.clipboard.writeText(''));
  await page.click('#CopyAgain');
  await page.waitForFunction(async () => (await navigator.clipboard.readText()).length > 0);
  expect(Buffer.from(await clipboardText(page), 'utf8').equals(copied)).toBe(true);
  expect(scriptErrorsOf(page)).toEqual([]);
});

test('over plain http from an intranet name the page copies through its copy command, CR LF and all', async () => {
  const served = await serve();
  const intranet = await launch({ localNames: ['quorvane.intranet'] });
  try {
    const url = served.url.replace('127.0.0.1', 'quorvane.intranet');
    const insecure = await openPage(intranet.context, url);
    expect(await insecure.evaluate(() => window.isSecureContext)).toBe(false);
    const file = join(examples, 'axial_4x5mm_header.txt');
    await loadFile(insecure, file);
    await insecure.click('#ButtonCalMS');
    await insecure.waitForFunction(() => document.documentElement.dataset.clipboardWay === 'copy-command');
    // The page itself may not read the clipboard; a page of a secure origin in the same browser can.
    const reader = await openPage(intranet.context, served.url);
    const copied = Buffer.from(await clipboardText(reader), 'utf8');
    expect(copied.equals(await native(['ms', file]))).toBe(true);
    expect(scriptErrorsOf(insecure)).toEqual([]);
  } finally {
    await intranet.close();
    await served.close();
  }
});
