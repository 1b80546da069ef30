// Form1 as a user works it: the error box for a bad field and the page
// going on, Enter on it and on the buttons, the designed Tab order, texts
// from a file shown as text, a profile of 1 025 rows edited and drawn again,
// the same file chosen twice, a file dropped on the page. The browser speaks
// English (en-GB): the error box's texts are English, with the place line
// quorvane-calc --lang en prints.
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, beforeEach, expect, test } from 'vitest';
import {
  clipboardText, examples, fieldValue, launch, loadFile, native, openPage, screenshot, scriptErrorsOf, serve,
  settled, typeInto, type Launched, type Served,
} from './browser';

let served: Served;
let browser: Launched;
let page: Page;
const folder = mkdtempSync(join(tmpdir(), 'quorvane-web-form1-'));
const axial = join(examples, 'axial_4x5mm_header.txt');

beforeAll(async () => {
  served = await serve();
  browser = await launch();
});

beforeEach(async () => {
  await page?.close();
  page = await openPage(browser.context, served.url);
});

afterAll(async () => {
  await browser?.close();
  await served?.close();
});

const errorBoxShown = () => page.evaluate(() => window.quorvane!.page.errorBox.shownCount);
const errorText = () => page.textContent('#ErrorBoxText');
const activeId = () => page.evaluate(() => document.activeElement?.id ?? '');

test('the page opens as the window does: 1024 empty rows, "1.0" and "10", the focus in the table', async () => {
  expect(await page.getAttribute('#StringGridRProf', 'aria-rowcount')).toBe('1024');
  const fields = await Promise.all(['Edit1', 'EditSW', 'EditSN', 'EditBP', 'EditnRot', 'EditMax', 'EditFWHM'].map((id) => fieldValue(page, id)));
  expect(fields).toEqual(['', '', '', '1.0', '10', '', '']);
  expect(await activeId()).toBe('StringGridRProfEditor');
  expect(await page.textContent('#ButtonLoad')).toBe('Load');
  expect(await page.textContent('#ButtonCalHS')).toBe('CalHS');
  expect(await page.textContent('label[for="EditSW"]')).toBe('SliceWidth(mm)');
});

test('a bad field ends CalMS in the error box; Enter closes it without pressing CalMS again; the page goes on', async () => {
  await loadFile(page, axial);
  await typeInto(page, 'EditBP', 'x');
  await page.focus('#ButtonCalMS');
  await page.keyboard.press('Enter');
  await page.waitForSelector('#ErrorBox[open]');
  expect(await errorText()).toBe("'x' is not a valid floating point value.\nin BeamPitch");
  expect(await activeId()).toBe('ErrorBoxOK');
  await screenshot(page, 'error-box');
  await page.keyboard.down('Enter');
  await page.keyboard.down('Enter'); // the key held: a repeat
  await page.keyboard.up('Enter');
  expect(await page.isVisible('#ErrorBox')).toBe(false);
  expect(await errorBoxShown()).toBe(1);
  expect(await activeId()).toBe('ButtonCalMS');
  expect(await page.textContent('#AccumulatedHeading'))
    .toBe("Accumulated: no CalMS or CalHS yet (the last CalMS failed: 'x' is not a valid floating point value.\nin BeamPitch)");
  // The page goes on: a good pitch, and CalMS works; a second failure keeps its numbers.
  await typeInto(page, 'EditBP', '1.0');
  await page.click('#ButtonCalMS');
  await page.waitForFunction(() => document.getElementById('Status')?.textContent?.includes('on the clipboard'));
  expect(Buffer.from(await clipboardText(page)).equals(await native(['ms', axial]))).toBe(true);
  await typeInto(page, 'EditnRot', '10.0');
  await page.click('#ButtonCalHS');
  expect(await errorText()).toBe("'10.0' is not a valid integer value.\nin Rot.Number");
  await page.click('#ErrorBoxOK');
  expect(await page.textContent('#AccumulatedHeading'))
    .toBe("Accumulated: from the previous CalMS on axial_4x5mm_header.txt (the last CalHS failed: '10.0' is not a valid integer value.\nin Rot.Number)");
  expect(await page.textContent('#ReadoutsTable tr[data-key="peak"] td:nth-of-type(2)')).toBe('25.5224');
  // A value with a note: its full text, then the note on a line of its own, in the tooltip.
  const ctdi100 = (await native(['draw', axial, '--readouts'])).toString().match(/^measured\.ctdi100\t(.*)$/m)![1];
  expect(await page.getAttribute('#ReadoutsTable tr[data-key="ctdi100"] td:nth-of-type(1)', 'title'))
    .toBe(`${ctdi100}\ninterval clipped to the measured range`);
  expect(scriptErrorsOf(page)).toEqual([]);
});

test('CalMS on a fresh page: the conversion error for the empty text, with its full stop', async () => {
  await page.click('#ButtonCalMS');
  expect(await errorText()).toBe("'' is not a valid floating point value.\nin row 2 of the table, position (mm)");
  await page.keyboard.press('Escape');
  expect(await page.isVisible('#ErrorBox')).toBe(false);
});

test('from Edit1 one Tab reaches draw, Space runs it; the Tab order is the window\'s', async () => {
  await loadFile(page, axial);
  await page.focus('#Edit1');
  const order: string[] = [];
  for (let i = 0; i < 9; ++i) {
    await page.keyboard.press('Tab');
    order.push(await activeId());
  }
  expect(order).toEqual(['ButtonDraw', 'EditBP', 'EditSW', 'EditSN', 'ButtonCalMS', 'EditFWHM', 'EditMax', 'EditnRot', 'ButtonCalHS']);
  await typeInto(page, 'EditMax', 'typed');
  await page.focus('#ButtonDraw');
  await page.keyboard.press('Space');
  await page.waitForFunction(() => (document.getElementById('EditMax') as HTMLInputElement).value === '24.6');
});

test('texts from a file are shown as text, never as markup', async () => {
  const file = join(folder, '<img src=x onerror=alert(1)>.txt');
  writeFileSync(file, '5\t4\n-1\t<b>bold</b>\n0\t8\n');
  await loadFile(page, file);
  expect(await fieldValue(page, 'Edit1')).toBe('<img src=x onerror=alert(1)>.txt');
  expect(await errorText()).toBe("'<b>bold</b>' is not a valid floating point value.\nin row 1 of the table, dose rate (mGy/s)");
  expect(await page.locator('#ErrorBoxText b, #StringGridRProf b, #ReadoutsPanel b, img').count()).toBe(0);
  await page.keyboard.press('Enter');
  expect(await page.textContent('#StringGridRProf .grid-row[data-row="1"] .c2')).toBe('<b>bold</b>');
  expect(await page.textContent('#MeasuredHeading'))
    .toBe("Measured: none (the last Load of <img src=x onerror=alert(1)>.txt failed: '<b>bold</b>' is not a valid floating point value.\nin row 1 of the table, dose rate (mGy/s))");
});

test('a profile of 1 025 rows: every row in the table, a cell edited without recomputing, drawn again', async () => {
  const file = join(folder, 'long_1025.txt');
  const lines = Array.from({ length: 1025 }, (_, i) => {
    const x = (i - 512) * 0.25;
    return `${x.toFixed(2)}\t${(20 * Math.exp(-((x / 30) ** 8))).toFixed(4)}`;
  });
  writeFileSync(file, `${lines.join('\n')}\n`);
  await loadFile(page, file);
  expect(await page.getAttribute('#StringGridRProf', 'aria-rowcount')).toBe('1027');
  expect(await fieldValue(page, 'EditMax')).toBe('20');
  // Scroll to the end of the table: row 1025 and the trailing row 1026 are there.
  await page.focus('#StringGridRProfEditor');
  await page.keyboard.press('Control+End');
  expect(await page.getAttribute('#StringGridRProfEditor', 'aria-label')).toBe('row 1026, dose rate (mGy/s)');
  expect(await page.textContent('#StringGridRProf .grid-row[data-row="1025"] .c0')).toBe('1025');
  // Click the dose rate of row 1000, type a new peak: nothing is recomputed until draw.
  await page.locator('#StringGridRProf .grid-row[data-row="1000"] .c2').click();
  expect(await page.getAttribute('#StringGridRProfEditor', 'aria-label')).toBe('row 1000, dose rate (mGy/s)');
  await page.keyboard.type('33.5');
  expect(await fieldValue(page, 'EditMax')).toBe('20');
  await page.keyboard.press('Tab');
  expect(await page.getAttribute('#StringGridRProfEditor', 'aria-label')).toBe('row 1001, position (mm)');
  await page.keyboard.press('Shift+Tab');
  expect(await page.inputValue('#StringGridRProfEditor')).toBe('33.5');
  await page.click('#ButtonDraw');
  await settled(page);
  expect(await fieldValue(page, 'EditMax')).toBe('33.5');
  expect(await page.getAttribute('#Chart1', 'aria-label')).toContain('(1025 points)');
  expect(await page.textContent('#MeasuredHeading')).toBe('Measured: long_1025.txt (edited)');
  await screenshot(page, 'table-1025-rows-edited');
  // Esc, then Tab, leaves the table for Load.
  await page.locator('#StringGridRProf .grid-row[data-row="1000"] .c1').click();
  await page.keyboard.press('Escape');
  await page.keyboard.press('Tab');
  expect(await activeId()).toBe('ButtonLoad');
  // The same file chosen again loads again: the edited cell comes back.
  await loadFile(page, file);
  expect(await fieldValue(page, 'EditMax')).toBe('20');
  expect(await page.textContent('#MeasuredHeading')).toBe('Measured: long_1025.txt');
});

test('a profile file dropped on the page is loaded', async () => {
  const bytes = [...readFileSync(join(examples, 'wide_64x0.5mm_crlf.txt'))];
  const transfer = await page.evaluateHandle((data) => {
    const dropped = new DataTransfer();
    dropped.items.add(new File([new Uint8Array(data)], 'wide_64x0.5mm_crlf.txt'));
    return dropped;
  }, bytes);
  await page.dispatchEvent('#Chart1', 'dragover', { dataTransfer: transfer });
  await page.dispatchEvent('#Chart1', 'drop', { dataTransfer: transfer });
  await page.waitForFunction(() => (document.getElementById('Edit1') as HTMLInputElement).value === 'wide_64x0.5mm_crlf.txt');
  expect(await fieldValue(page, 'EditSN')).toBe('64');
});

test('a shorter file after a longer one: the trailing row keeps the longer file\'s row, as the window keeps it', async () => {
  await loadFile(page, join(examples, 'long_phantom_16x1.25mm_header.txt'));
  await loadFile(page, axial);
  expect(await page.getAttribute('#StringGridRProf', 'aria-rowcount')).toBe('243');
  await page.focus('#StringGridRProfEditor');
  await page.keyboard.press('Control+End');
  const trailing = await page.locator('#StringGridRProf .grid-row[data-row="242"] .grid-cell').allTextContents();
  expect(trailing.slice(0, 2)).toEqual(['242', '-29.5']);
  expect(await page.inputValue('#StringGridRProfEditor')).toBe('2.2382');
});

test('the chart zooms into a dragged rectangle, pans with the right button and shows everything on a double-click', async () => {
  await loadFile(page, axial);
  const ranges = () => page.evaluate(() => window.quorvane!.page.chart.ranges());
  const whole = await ranges();
  const box = (await page.locator('#Chart1 .u-over').boundingBox())!;
  await page.mouse.move(box.x + box.width * 0.4, box.y + box.height * 0.2);
  await page.mouse.down();
  await page.mouse.move(box.x + box.width * 0.6, box.y + box.height * 0.8, { steps: 5 });
  await page.mouse.up();
  const zoomed = await ranges();
  expect(zoomed.x[1] - zoomed.x[0]).toBeLessThan((whole.x[1] - whole.x[0]) * 0.3);
  await page.mouse.move(box.x + box.width * 0.5, box.y + box.height * 0.5);
  await page.mouse.down({ button: 'right' });
  await page.mouse.move(box.x + box.width * 0.7, box.y + box.height * 0.5, { steps: 5 });
  await page.mouse.up({ button: 'right' });
  const panned = await ranges();
  expect(panned.x[0]).toBeLessThan(zoomed.x[0]);
  expect(panned.x[1] - panned.x[0]).toBeCloseTo(zoomed.x[1] - zoomed.x[0], 6);
  await page.mouse.dblclick(box.x + box.width * 0.5, box.y + box.height * 0.5);
  expect(await ranges()).toEqual(whole);
});
