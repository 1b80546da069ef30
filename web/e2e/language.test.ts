// The page's language menu: 日本語 turns the toolbar, the headings and the
// error box Japanese, English turns them English with the place line
// quorvane-calc --lang en prints, without losing the table, the fields or
// the curves; a reload keeps the choice.
import { spawnSync } from 'node:child_process';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, expect, test } from 'vitest';
import {
  examples, fieldValue, launch, loadFile, nativeCalc, openPage, screenshot, serve, typeInto, type Launched, type Served,
} from './browser';

let served: Served;
let browser: Launched;
let page: Page;
const axial = join(examples, 'axial_4x5mm_header.txt');

beforeAll(async () => {
  served = await serve();
  browser = await launch({ locale: 'en-GB' });
  page = await openPage(browser.context, served.url);
});

afterAll(async () => {
  await browser?.close();
  await served?.close();
});

/** What quorvane-calc writes to its standard error for CalHS with the pitch "x", in a language. */
function nativeError(language: 'en' | 'ja'): string {
  const run = spawnSync(nativeCalc, ['hs', axial, '--pitch', 'x', '--lang', language], { env: { ...process.env, LC_ALL: 'C' } });
  expect(run.status).not.toBe(0);
  return run.stderr.toString('utf8').replace(/\n$/, '');
}

async function chooseLanguage(value: 'browser' | 'en' | 'ja', lang: string): Promise<void> {
  await page.selectOption('#LanguageMenu', value);
  await page.waitForSelector(`html[lang="${lang}"]`);
}

async function errorBoxOfBadPitch(): Promise<string> {
  await typeInto(page, 'EditBP', 'x');
  await page.click('#ButtonCalHS');
  await page.waitForSelector('#ErrorBox[open]');
  const text = (await page.textContent('#ErrorBoxText')) ?? '';
  await page.click('#ErrorBoxOK');
  return text;
}

/** The table, the fields and the curves: what a change of language must not lose. */
const workspaceView = () => page.evaluate(() => {
  const { workspace } = window.quorvane!.page;
  return {
    rows: document.getElementById('StringGridRProf')!.getAttribute('aria-rowcount'),
    fields: ['Edit1', 'EditSW', 'EditSN', 'EditMax', 'EditFWHM'].map((id) => (document.getElementById(id) as HTMLInputElement).value),
    series1: workspace.curve('Series1').length,
    series2: workspace.curve('Series2').length,
  };
});

test('English and 日本語 from the menu: the toolbar, the error box as quorvane-calc --lang writes it, nothing lost; a reload keeps the choice', async () => {
  expect(await page.getAttribute('html', 'lang')).toBe('en');
  await loadFile(page, axial);
  await page.click('#ButtonCalMS');
  await page.waitForFunction(() => window.quorvane!.page.workspace.curve('Series2').length > 0);

  await chooseLanguage('en', 'en');
  expect(await errorBoxOfBadPitch()).toBe(nativeError('en'));
  expect(nativeError('en')).toBe("'x' is not a valid floating point value.\nin BeamPitch");

  const before = await workspaceView();
  expect(before.series1).toBeGreaterThan(0);
  await chooseLanguage('ja', 'ja');
  expect(await page.textContent('#MeasuredHeading')).toBe('測定: axial_4x5mm_header.txt');
  expect(await page.textContent('label[for="LanguageMenu"]')).toBe('言語');
  expect(await page.textContent('#Import')).toBe('インポート\u2026');
  expect(await page.textContent('#ZoomReset')).toBe('グラフ全体');
  expect(await page.textContent('#ButtonCalMS')).toBe('CalMS');
  expect(await page.textContent('label[for="EditSW"]')).toBe('SliceWidth(mm)');
  expect(await workspaceView()).toEqual(before);
  expect(await fieldValue(page, 'EditBP')).toBe('x');
  const japanese = await errorBoxOfBadPitch();
  expect(japanese).toBe(nativeError('ja'));
  expect(japanese).toContain('浮動小数点数ではありません');
  await page.waitForFunction(() => document.getElementById('ReadoutsPanel')?.textContent?.includes('積算'));
  console.log(`web language: screenshot ${await screenshot(page, 'language-ja')}`);

  await page.reload();
  await page.waitForSelector('html[data-ready="true"]');
  expect(await page.getAttribute('html', 'lang')).toBe('ja');
  expect(await page.inputValue('#LanguageMenu')).toBe('ja');
  expect(await page.textContent('#ZoomReset')).toBe('グラフ全体');

  await chooseLanguage('browser', 'en');
  expect(await page.textContent('label[for="LanguageMenu"]')).toBe('Language');
});
