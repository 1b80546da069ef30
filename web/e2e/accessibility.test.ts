// The accessibility scan (axe-core) of the page as it opens, after CalMS,
// with the error box open and on a narrow screen: no serious or critical
// findings. The exports and the report: what they write.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import {
  clipboardText, examples, launch, loadFile, native, openPage, screenshot, screenshots, seriousFindings, serve, typeInto,
  type Launched, type Served,
} from './browser';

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
  const selector = (key: string, column: number) => `#ReadoutsTable tr[data-key="${key}"] td:nth-of-type(${column})`;
  const cell = (key: string, column: number) => page.textContent(selector(key, column));
  expect(await cell('ctdi100', 1)).toBe('31.8092');
  expect(await page.getAttribute(selector('ctdi100', 1), 'title')).toBe('31.8092349774946');
  expect(await cell('ctdi100', 3)).toBe('mGy/s');
  expect(await cell('central_average', 2)).toBe('36.0948');
  expect(await cell('dose.ctdi100', 1)).toBe('15.9046');
  expect(await cell('dose.ctdi100', 3)).toBe('mGy');
  expect(await page.getAttribute('#ApproachChart', 'aria-label')).toBe('Approach to equilibrium h(L): L_eq = 233.937 mm');
});

test('every readout shows 6 significant digits of quorvane-calc\'s full text; its tooltip and "Copy whole table" give the full text', async () => {
  const full = new Map<string, string>();
  const readouts = await native(['ms', longPhantom, '--slice-width', '1.25', '--rotation-time', '0.5', '--readouts']);
  for (const line of readouts.toString().split('\n')) {
    const [key, text] = line.split('\t');
    if (key && key !== 'note' && key !== 'accumulated.action') full.set(key, text);
  }
  const rows = await page.$$eval('#ReadoutsTable tbody tr', (lines) => lines.map((line) => ({
    key: line.getAttribute('data-key')!,
    cells: [...line.querySelectorAll('td.value')].map((cell) => ({ shown: cell.textContent ?? '', title: cell.getAttribute('title') ?? '' })),
  })));
  const nativeKey = (key: string, section: string) => (key.startsWith('dose.') ? `dose.${section}.${key.slice(5)}` : `${section}.${key}`);
  const significant = (text: string) => text.replace(/^-?0*[.]?0*/, '').replace(/E.*$/, '').replace('.', '').length;
  const shown = new Set<string>();
  for (const row of rows) {
    row.cells.forEach((cell, column) => {
      const key = nativeKey(row.key, column === 0 ? 'measured' : 'accumulated');
      const expected = full.get(key);
      if (expected === undefined) return void expect(cell.shown, key).toBe('');
      shown.add(key);
      expect(cell.title.split('\n')[0], key).toBe(expected);
      if (significant(expected) <= 6) expect(cell.shown, key).toBe(expected);
      expect(significant(cell.shown), `${key}: ${cell.shown}`).toBeLessThanOrEqual(6);
      expect(Math.abs(Number(cell.shown) - Number(expected)), `${key}: ${cell.shown}`)
        .toBeLessThanOrEqual(5e-6 * Math.abs(Number(expected)));
    });
  }
  expect([...full.keys()].filter((key) => !shown.has(key))).toEqual([]);

  await page.evaluate(() => navigator.clipboard.writeText('(not copied)'));
  await page.click('#CopyReadouts');
  await page.waitForFunction(async () => (await navigator.clipboard.readText()) !== '(not copied)');
  const copied = (await clipboardText(page)).split('\n').slice(1, -1).map((line) => line.split('\t'));
  expect(copied.length).toBe(rows.length);
  copied.forEach(([, measured, accumulated], index) => {
    expect(measured, rows[index].key).toBe(full.get(nativeKey(rows[index].key, 'measured')) ?? '');
    expect(accumulated, rows[index].key).toBe(full.get(nativeKey(rows[index].key, 'accumulated')) ?? '');
  });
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
    'ctdi100', '31.8092', 'Calculation details', 'from the previous CalMS on',
    'accumulated.action: accumulated dose rates']) {
    expect(text).toContain(expected);
  }
  expect(text).not.toContain('Save profile table');
  expect(text, 'the report shows the panel\'s short texts').not.toContain('31.8092349774946');
});
