import { expect, test } from 'vitest';
import { accumulatedName, baseName, chartName, tableName } from './save_names';
import { separatorOfLocale } from './decimal_separator';

test('saves are named after the table file and the action', () => {
  expect(accumulatedName('axial_4x5mm_header.txt', 'CalMS', 'tsv')).toBe('axial_4x5mm_header_CalMS_accumulated.txt');
  expect(accumulatedName('', 'CalHS', 'csv')).toBe('profile_CalHS_accumulated.csv');
  expect(chartName('C:\\scans\\wide.dat', 'svg')).toBe('wide_chart.svg');
  expect(tableName('')).toBe('profile.txt');
  expect(baseName('.hidden', 'x')).toBe('.hidden');
});

test("the browser language's decimal separator", () => {
  expect(separatorOfLocale('de-DE')).toBe(',');
  expect(separatorOfLocale('en-GB')).toBe('.');
  expect(separatorOfLocale('not a locale!')).toBe('.');
});
