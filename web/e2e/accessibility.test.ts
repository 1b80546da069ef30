// The accessibility scan (axe-core) of the page as it opens, after CalMS,
// with the error box open and on a narrow screen: no serious or critical
// findings. The exports and the report: what they write.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { examples, launch, loadFile, openPage, screenshot, screenshots, seriousFindings, serve, typeInto, type Launched, type Served } from './browser';

let served: Served;
let browser: Launched;
let page: Page;
const longPhantom = join(examples, 'long_phantom_16x1.25mm_header.txt');

beforeAll(async () => {
  served = await serve();
  browser = await launch();
  page = await openPage(browser.context, served.url);
});

afterAll(async () => {
  await browser?.close();
  await served?.close();
});

test('no serious findings as the page opens, after CalMS, with the error box open, on a narrow screen', async () => {
  expect(await seriousFindings(page)).toEqual([]);
  await page.click('#Import');
  expect(await seriousFindings(page)).toEqual([]);
  await page.click('#ImportClose');
  await page.click('#About');
  expect(await seriousFindings(page)).toEqual([]);
  await page.click('#AboutClose');
  await loadFile(page, longPhantom);
  await typeInto(page, 'RotationTime', '0.5');
  await page.click('#ButtonCalMS');
  await page.waitForFunction(() => document.getElementById('Status')?.textContent?.includes('on the clipboard'));
  expect(await seriousFindings(page)).toEqual([]);
  await screenshot(page, 'after-calms-long-phantom-readouts');
  await page.click('#NotesTab');
  expect(await page.textContent('#Notes')).toContain('accumulated.action: accumulated dose rates');
  expect(await seriousFindings(page)).toEqual([]);
  await page.click('#ReadoutsTab');
  await typeInto(page, 'EditSW', 'w');
  await page.click('#ButtonCalHS');
  await page.waitForSelector('#ErrorBox[open]');
  expect(await seriousFindings(page)).toEqual([]);
  await page.keyboard.press('Enter');
  await typeInto(page, 'EditSW', '1.25');
  await page.setViewportSize({ width: 900, height: 700 });
  expect(await seriousFindings(page)).toEqual([]);
  await screenshot(page, 'narrow-900x700');
  await page.setViewportSize({ width: 2560, height: 1440 });
  await screenshot(page, 'large-2560x1440');
  await page.setViewportSize({ width: 1440, height: 900 });
});

test('the readouts panel: both columns, units, the dose per rotation, h(L) and its mark', async () => {
  const cell = (key: string, column: number) => page.textContent(`#ReadoutsTable tr[data-key="${key}"] td:nth-of-type(${column})`);
  expect(await cell('ctdi100', 1)).toBe('31.8092349774946');
  expect(await cell('ctdi100', 3)).toBe('mGy/s');
  expect(await cell('central_average', 2)).toBe('36.094845');
  expect(await cell('dose.ctdi100', 1)).toBe('15.9046174887473');
  expect(await cell('dose.ctdi100', 3)).toBe('mGy');
  expect(await page.getAttribute('#ApproachChart', 'aria-label')).toBe('Approach to equilibrium h(L): L_eq = 233.937 mm');
});

test('the chart exports as SVG and PNG, zoom included', async () => {
  const saved = async (id: string) => {
    const download = page.waitForEvent('download');
    await page.click(`#${id}`);
    const done = await download;
    return { name: done.suggestedFilename(), bytes: readFileSync((await done.path())!) };
  };
  await page.click('#ZoomIn');
  const svg = await saved('ExportSvg');
  expect(svg.name).toBe('long_phantom_16x1.25mm_header_chart.svg');
  const text = svg.bytes.toString();
  expect(text).toContain('>Position (mm)<');
  expect(text).toContain('>Accumulated profile (CalMS)<');
  expect(text).toContain('stroke="#ff0000"');
  const png = await saved('ExportPng');
  expect(png.bytes.subarray(1, 4).toString()).toBe('PNG');
  expect(png.bytes.readUInt32BE(16)).toBe(1800);  // twice the drawing's width
  await page.click('#ZoomReset');
});

test('the report prints one document: parameters, chart, both columns with keys, details and notes', async () => {
  await page.evaluate(() => { window.print = () => { document.documentElement.dataset.printed = 'true'; }; });
  await page.click('#Report');
  expect(await page.getAttribute('html', 'data-printed')).toBe('true');
  await page.emulateMedia({ media: 'print' });
  const folder = mkdtempSync(join(tmpdir(), 'quorvane-report-'));
  const pdf = join(folder, 'report.pdf');
  writeFileSync(pdf, await page.pdf({ format: 'A4' }));
  await page.emulateMedia({ media: 'screen' });
  execFileSync('pdftoppm', ['-png', '-r', '60', '-f', '1', '-l', '1', '-singlefile', pdf, join(screenshots, 'report-page-1')]);
  const text = execFileSync('pdftotext', ['-layout', pdf, '-']).toString();
  for (const expected of ['CT dose profile report', 'Profile: long_phantom_16x1.25mm_header.txt', 'SliceWidth(mm)',
    'ctdi100', '31.8092349774946', 'Calculation details', 'from the previous CalMS on',
    'accumulated.action: accumulated dose rates']) {
    expect(text).toContain(expected);
  }
  expect(text).not.toContain('Save profile table');
});
