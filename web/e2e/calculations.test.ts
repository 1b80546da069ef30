// CalMS and CalHS on every example, with several parameters, clicked as a
// user does on the page served over http: the text the page puts on the
// clipboard is compared byte for byte with what the native quorvane-calc
// prints for the same file and parameters; the saves give the same bytes.
import { readFileSync, mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import {
  clipboardText, examples, fieldValue, launch, loadFile, native, openPage, root, screenshot, serve, settled, typeInto,
  type Launched, type Served,
} from './browser';

interface Run {
  action: 'ms' | 'hs';
  fields: Partial<Record<'EditSW' | 'EditSN' | 'EditBP' | 'EditnRot', string>>;
}

const options = { EditSW: '--slice-width', EditSN: '--slice-number', EditBP: '--pitch', EditnRot: '--rotations' };
const beamOf: Record<string, Run['fields']> = {
  'helical_16x0.625mm_noheader.txt': { EditSW: '0.625', EditSN: '16' },
};
const runs: Run[] = [
  { action: 'ms', fields: {} },
  { action: 'hs', fields: { EditBP: '1.5' } },
  { action: 'ms', fields: { EditBP: '0.75', EditnRot: '12' } },
  { action: 'hs', fields: { EditSW: '0.5', EditSN: '64', EditBP: '0.95657', EditnRot: '160' } },
  { action: 'hs', fields: { EditBP: '1.375', EditnRot: '3' } },
];
const files = ['axial_4x5mm_header.txt', 'helical_16x0.625mm_noheader.txt', 'wide_64x0.5mm_crlf.txt',
  'long_phantom_16x1.25mm_header.txt'];

let served: Served;
let browser: Launched;
let page: Page;
const compared: string[] = [];
const different: string[] = [];

beforeAll(async () => {
  served = await serve();
  browser = await launch();
  page = await openPage(browser.context, served.url);
});

afterAll(async () => {
  console.log(`web calculations: ${compared.length} clipboard texts compared with quorvane-calc, ${different.length} different`);
  await browser?.close();
  await served?.close();
});

async function runOnPage(run: Run): Promise<Buffer> {
  for (const [field, text] of Object.entries(run.fields)) await typeInto(page, field, text);
  await page.evaluate(() => navigator.clipboard.writeText('(not copied)'));
  await page.click(run.action === 'ms' ? '#ButtonCalMS' : '#ButtonCalHS');
  await page.waitForFunction(() => document.getElementById('Status')?.textContent?.includes('on the clipboard'));
  await page.evaluate(() => { document.getElementById('Status')!.textContent = ''; });
  return Buffer.from(await clipboardText(page), 'utf8');
}

describe.each(files)('%s', (file) => {
  test('loads into the table, the fields and the chart', async () => {
    await page.reload();
    await page.waitForSelector('html[data-ready="true"]');
    await loadFile(page, join(examples, file));
    const lines = readFileSync(join(examples, file), 'latin1').split('\n').filter((line) => line !== '').length;
    const header = !file.includes('noheader');
    expect(await page.getAttribute('#StringGridRProf', 'aria-rowcount')).toBe(String(lines - (header ? 1 : 0) + 2));
    const draw = (await native(['draw', join(examples, file)])).toString().split('\n');
    expect(`PeakValue\t${await fieldValue(page, 'EditMax')}`).toBe(draw[0]);
    expect(`FWHM(mm)\t${await fieldValue(page, 'EditFWHM')}`).toBe(draw[1]);
    expect(await page.textContent('#MeasuredHeading')).toBe(`Measured: ${file}`);
  });

  test.each(runs.map((run) => [`${run.action} ${JSON.stringify(run.fields)}`, run] as const))(
    'the clipboard of %s is the native program\'s output', async (_name, run) => {
      const fields = { ...beamOf[file], ...run.fields };
      for (const field of ['EditSW', 'EditSN'] as const) if (beamOf[file] && !fields[field]) fields[field] = beamOf[file][field];
      const args = Object.entries(fields).flatMap(([field, text]) => [options[field as keyof typeof options], text!]);
      // Every run starts from the example's own fields: load it again.
      await loadFile(page, join(examples, file));
      await typeInto(page, 'EditBP', '1.0');
      await typeInto(page, 'EditnRot', '10');
      const copied = await runOnPage({ action: run.action, fields });
      const expected = await native([run.action, join(examples, file), ...args]);
      const label = `${run.action} ${file} ${args.join(' ')}`;
      compared.push(label);
      if (!copied.equals(expected)) different.push(label);
      expect(copied.equals(expected), label).toBe(true);
      const summary = (await native([run.action, join(examples, file), ...args, '--summary'])).toString();
      expect(`PeakValue\t${await fieldValue(page, 'EditMax')}\nFWHM(mm)\t${await fieldValue(page, 'EditFWHM')}\n`).toBe(summary);
    });
});

test('the saves of the accumulated profile are the clipboard text and the native CSV', async () => {
  const file = join(examples, 'axial_4x5mm_header.txt');
  await loadFile(page, file);
  await typeInto(page, 'EditBP', '1.0');
  await typeInto(page, 'EditnRot', '10');
  const copied = await runOnPage({ action: 'ms', fields: {} });
  const saved = async (id: string) => {
    const download = page.waitForEvent('download');
    await page.click(`#${id}`);
    const done = await download;
    return { name: done.suggestedFilename(), bytes: readFileSync((await done.path())!) };
  };
  const tsv = await saved('SaveAccumulatedTsv');
  expect(tsv.name).toBe('axial_4x5mm_header_CalMS_accumulated.txt');
  expect(tsv.bytes.equals(copied)).toBe(true);
  const csv = await saved('SaveAccumulatedCsv');
  expect(csv.bytes.equals(await native(['ms', file, '--format', 'csv']))).toBe(true);
  const table = await saved('SaveTable');
  expect(table.bytes.toString('latin1')).toBe(readFileSync(file, 'latin1'));
  await screenshot(page, 'after-calms-axial');
});

test('in a comma locale the page reads and writes commas as quorvane-calc does in de_DE', async () => {
  const comma = await launch({ locale: 'de-DE' });
  try {
    const commaPage = await openPage(comma.context, served.url);
    expect(await fieldValue(commaPage, 'EditBP')).toBe('1,0');
    const folder = mkdtempSync(join(tmpdir(), 'quorvane-web-'));
    const file = join(folder, 'axial_comma.txt');
    writeFileSync(file, readFileSync(join(examples, 'axial_4x5mm_header.txt'), 'latin1').replaceAll('.', ','), 'latin1');
    await loadFile(commaPage, file);
    await typeInto(commaPage, 'EditBP', '0,75');
    await typeInto(commaPage, 'EditnRot', '3');
    await commaPage.click('#ButtonCalHS');
    await commaPage.waitForFunction(() => document.getElementById('Status')?.textContent?.includes('on the clipboard'));
    const copied = Buffer.from(await clipboardText(commaPage), 'utf8');
    const expected = await native(['hs', file, '--pitch', '0,75', '--rotations', '3'], 'de_DE.UTF-8');
    compared.push('hs axial_comma.txt --pitch 0,75 --rotations 3 (de_DE)');
    if (!copied.equals(expected)) different.push('hs axial_comma.txt (de_DE)');
    expect(copied.equals(expected)).toBe(true);
    expect(copied.toString()).toContain(',');
    const peak = '#ReadoutsTable tr[data-key="peak"] td:nth-of-type(2)';
    expect(await commaPage.getAttribute(peak, 'title')).toBe(await fieldValue(commaPage, 'EditMax'));
    expect(await commaPage.textContent(peak)).toContain(',');
  } finally {
    await comma.close();
  }
});

test('an import with options fills the table as quorvane-calc --import does', async () => {
  const file = join(root, 'tests', 'import', 'fixtures', 'german_excel_semicolon.csv');
  await page.reload();
  await page.waitForSelector('html[data-ready="true"]');
  await page.click('#Import');
  await page.selectOption('#ImportDelimiter', ';');
  await page.fill('#ImportSpacing', '1');
  await page.check('#ImportCentre');
  const chooser = page.waitForEvent('filechooser');
  await page.click('#ImportChoose');
  await (await chooser).setFiles(file);
  await page.waitForFunction(() => (document.getElementById('Edit1') as HTMLInputElement).value === 'german_excel_semicolon.csv');
  await settled(page);
  expect(await page.textContent('#ImportReport')).toContain('delimiter: ;');
  expect(await page.textContent('#MeasuredHeading')).toBe('Measured: german_excel_semicolon.csv');
  expect(await page.getAttribute('#EditSW', 'class')).toContain('carried-over');
  await typeInto(page, 'EditSW', '5');
  await typeInto(page, 'EditSN', '4');
  const copied = await runOnPage({ action: 'ms', fields: {} });
  const args = ['ms', '--import', file, '--delimiter', ';', '--spacing', '1', '--centre', '--slice-width', '5', '--slice-number', '4'];
  compared.push(args.join(' '));
  const expected = await native(args);
  if (!copied.equals(expected)) different.push(args.join(' '));
  expect(copied.equals(expected)).toBe(true);
});
