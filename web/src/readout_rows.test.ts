import { expect, test } from 'vitest';
import { doseRows, notesBySection, pitchesDiffer, readoutRows } from './readout_rows';

const catalogue = [
  { section: 'measured' as const, key: 'peak', name: 'Peak', definition: 'p' },
  { section: 'measured' as const, key: 'ctdi100', name: 'CTDI100', definition: 'c' },
  { section: 'accumulated' as const, key: 'action', name: 'Action', definition: 'a' },
  { section: 'accumulated' as const, key: 'peak', name: 'Peak', definition: 'p' },
  { section: 'accumulated' as const, key: 'central_dose', name: 'Central dose D_L(0)', definition: 'd' },
];

test('one row per key in the catalogue order, without the action', () => {
  expect(readoutRows(catalogue).map((row) => row.key)).toEqual(['peak', 'ctdi100', 'central_dose']);
  expect(doseRows(readoutRows(catalogue), ['ctdi100']).map((row) => [row.key, row.name]))
    .toEqual([['dose.ctdi100', 'CTDI100 \u00d7 rotation time']]);
});

test('notes by key of one section; two notes on one key are joined', () => {
  const notes = notesBySection(['measured.ctdi100: interval clipped to the measured range',
    'accumulated.action: accumulated dose rates', 'measured.ctdi100: no W', 'measured.sample_spacing: not equally spaced: a: b'], 'measured');
  expect([...notes]).toEqual([['ctdi100', 'interval clipped to the measured range; no W'],
    ['sample_spacing', 'not equally spaced: a: b']]);
});

test('pitches differ beyond the last digits a double carries', () => {
  expect(pitchesDiffer(1, (20 * 0.25) / 5)).toBe(false);
  expect(pitchesDiffer(0.9566666666666667, 0.95657)).toBe(true);
});
