// The rows of the readouts panel: every key of the measured and of the
// accumulated readouts once, in the catalogue's order (the measured table's
// keys, then those only an accumulation has), without the action's (the
// column's heading names the action). A key both sections have (peak,
// fwhm, integral ...) is one row with two values, and the rows stay where
// they are when a column is empty. With a rotation time, the doses per
// rotation follow, one row per key of the dose section.
//   readoutRows(catalogue)[0] -> { key: 'peak', name: 'Peak', definition: ... }
import type { ReadoutEntry } from '@quorvane/core';

export interface ReadoutRow {
  /** The key in its section ("ctdi100"), or "dose.ctdi100" for a dose per rotation. */
  key: string;
  name: string;
  definition: string;
}

export function readoutRows(catalogue: ReadoutEntry[]): ReadoutRow[] {
  const rows: ReadoutRow[] = [];
  for (const entry of catalogue) {
    if (entry.key === 'action' || rows.some((row) => row.key === entry.key)) continue;
    rows.push({ key: entry.key, name: entry.name, definition: entry.definition });
  }
  return rows;
}

/** The rows of the dose section's keys, in the order the readouts give them. */
export function doseRows(rows: ReadoutRow[], doseKeys: string[]): ReadoutRow[] {
  return doseKeys.map((key) => {
    const row = rows.find((candidate) => candidate.key === key);
    const name = row ? row.name : key;
    return { key: `dose.${key}`, name: `${name} \u00d7 rotation time`, definition: `${key} times the rotation time` };
  });
}

/** The notes of a section by key: "measured.ctdi100: interval clipped ..." -> { ctdi100: 'interval clipped ...' }. */
export function notesBySection(notes: string[], section: string): Map<string, string> {
  const found = new Map<string, string>();
  for (const note of notes) {
    if (!note.startsWith(`${section}.`)) continue;
    const colon = note.indexOf(': ');
    if (colon < 0) continue;
    const key = note.slice(section.length + 1, colon);
    const text = note.slice(colon + 2);
    found.set(key, found.has(key) ? `${found.get(key)}; ${text}` : text);
  }
  return found;
}

/** Two pitches differ when they differ beyond the last digits a double carries. */
export function pitchesDiffer(effective: number, typed: number): boolean {
  return Math.abs(effective - typed) > 1e-12 * Math.max(Math.abs(effective), Math.abs(typed));
}
