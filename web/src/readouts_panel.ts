// The readouts panel beside Form1: for every readout its name, the value of
// the measured profile, the value of the accumulated profile and the unit,
// as number texts in the page's separator; above the table each column's
// heading (column_headings.ts), a band for a note on the slice fields and a
// warning band when the pitch an accumulation simulated differs from the
// pitch typed; the Notes tab lists every note; below, h(L). A cell shows
// the value's short text (6 significant digits: 31.8092); its tooltip holds
// the full number text (31.8092349774946), then the note on a line of its
// own, and "Copy whole table" copies the full texts. A value that cannot be
// formed stays empty, with its note as the cell's tooltip and a tint. The
// panel only shows: the page decides when a column changes.
import type { Readouts, Workspace } from '@quorvane/core';
import { ApproachChart } from './approach_chart';
import { doseRows, notesBySection, pitchesDiffer, readoutRows, type ReadoutRow } from './readout_rows';
import { texts } from './texts';

type Section = 'measured' | 'accumulated';

/** A value's texts: what the cell shows and what its tooltip and Copy give; both empty without a value. */
interface ValueTexts {
  shown: string;
  full: string;
}

interface ColumnData {
  values: Record<string, unknown>;
  units: Record<string, string>;
  notes: Map<string, string>;
  doseValues: Record<string, unknown>;
  doseUnits: Record<string, string>;
  allNotes: string[];
}

function columnOf(readouts: Readouts, section: Section): ColumnData {
  const units = (readouts.units ?? {}) as Record<string, any>;
  const dose = (readouts.dose ?? {}) as Record<string, any>;
  return {
    values: (readouts[section] ?? {}) as Record<string, unknown>,
    units: units[section] ?? {},
    notes: notesBySection(readouts.notes ?? [], section),
    doseValues: dose[section] ?? {},
    doseUnits: units.dose?.[section] ?? {},
    allNotes: (readouts.notes ?? []).filter((note) => note.startsWith(`${section}.`)),
  };
}

function element<K extends keyof HTMLElementTagNameMap>(tag: K, attributes: Record<string, string> = {}, text?: string) {
  const made = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) made.setAttribute(name, value);
  if (text !== undefined) made.textContent = text;
  return made;
}

export class ReadoutsPanel {
  readonly element: HTMLElement;
  readonly approach: ApproachChart;
  private readonly measuredHeading: HTMLElement;
  private readonly accumulatedHeading: HTMLElement;
  private readonly sliceFieldsNote: HTMLElement;
  private readonly pitchWarning: HTMLElement;
  private readonly body: HTMLTableSectionElement;
  private readonly notesView: HTMLElement;
  private readonly rows: ReadoutRow[];
  private measured: ColumnData | null = null;
  private accumulated: ColumnData | null = null;
  private typedPitch = '';

  constructor(parent: HTMLElement, private readonly workspace: Workspace) {
    this.rows = readoutRows(workspace.readoutCatalogue());
    this.element = element('aside', { id: 'ReadoutsPanel', 'aria-label': texts.panel.name, class: 'readouts-panel' });
    this.measuredHeading = element('p', { id: 'MeasuredHeading', class: 'heading' }, texts.panel.noMeasured);
    this.sliceFieldsNote = element('p', { id: 'SliceFieldsNote', class: 'band carried', hidden: '' });
    this.accumulatedHeading = element('p', { id: 'AccumulatedHeading', class: 'heading' }, texts.panel.noAccumulated);
    this.pitchWarning = element('p', { id: 'PitchWarning', class: 'band warning', hidden: '' });

    const tabs = element('div', { role: 'tablist', 'aria-label': texts.panel.name, class: 'tabs' });
    const readoutsTab = element('button', { type: 'button', role: 'tab', id: 'ReadoutsTab', 'aria-controls': 'ReadoutsTabPanel', 'aria-selected': 'true' }, texts.panel.readoutsTab);
    const notesTab = element('button', { type: 'button', role: 'tab', id: 'NotesTab', 'aria-controls': 'NotesTabPanel', 'aria-selected': 'false', tabindex: '-1' }, texts.panel.notesTab);
    tabs.append(readoutsTab, notesTab);
    const readoutsPanel = element('div', { role: 'tabpanel', id: 'ReadoutsTabPanel', 'aria-labelledby': 'ReadoutsTab', class: 'tab-panel' });
    const notesPanel = element('div', { role: 'tabpanel', id: 'NotesTabPanel', 'aria-labelledby': 'NotesTab', class: 'tab-panel', hidden: '' });
    const select = (readoutsShown: boolean) => {
      readoutsTab.setAttribute('aria-selected', String(readoutsShown));
      notesTab.setAttribute('aria-selected', String(!readoutsShown));
      readoutsTab.tabIndex = readoutsShown ? 0 : -1;
      notesTab.tabIndex = readoutsShown ? -1 : 0;
      readoutsPanel.hidden = !readoutsShown;
      notesPanel.hidden = readoutsShown;
    };
    readoutsTab.addEventListener('click', () => select(true));
    notesTab.addEventListener('click', () => select(false));
    tabs.addEventListener('keydown', (event) => {
      if (event.key !== 'ArrowLeft' && event.key !== 'ArrowRight') return;
      const toReadouts = notesTab === document.activeElement;
      select(toReadouts);
      (toReadouts ? readoutsTab : notesTab).focus();
    });

    const scroll = element('div', { class: 'readouts-scroll', tabindex: '0', 'aria-label': texts.panel.name, role: 'region' });
    const table = element('table', { id: 'ReadoutsTable' });
    const head = element('thead');
    const headRow = element('tr');
    for (const caption of [texts.panel.quantity, texts.panel.measured, texts.panel.accumulated, texts.panel.unit]) {
      headRow.append(element('th', { scope: 'col' }, caption));
    }
    head.append(headRow);
    this.body = element('tbody');
    table.append(head, this.body);
    scroll.append(table);
    const copy = element('button', { type: 'button', id: 'CopyReadouts' }, texts.panel.copyTable);
    copy.addEventListener('click', () => this.onCopy?.(this.copyText()));
    readoutsPanel.append(scroll, copy);
    this.notesView = element('pre', { id: 'Notes', class: 'notes' });
    notesPanel.append(this.notesView);

    this.element.append(this.measuredHeading, this.sliceFieldsNote, this.accumulatedHeading, this.pitchWarning,
      tabs, readoutsPanel, notesPanel);
    this.approach = new ApproachChart(this.element);
    parent.append(this.element);
    this.render();
  }

  /** Called with the whole table's text when "Copy whole table" is pressed. */
  onCopy: ((text: string) => void) | null = null;

  showMeasured(heading: string, readouts: Readouts): void {
    this.measured = columnOf(readouts, 'measured');
    this.measuredHeading.textContent = heading;
    this.render();
  }

  clearMeasured(heading: string): void {
    this.measured = null;
    this.measuredHeading.textContent = heading;
    this.render();
  }

  setMeasuredHeading(heading: string): void {
    this.measuredHeading.textContent = heading;
  }

  showAccumulated(heading: string, readouts: Readouts, typedPitch: string): void {
    this.accumulated = columnOf(readouts, 'accumulated');
    this.typedPitch = typedPitch;
    this.accumulatedHeading.textContent = heading;
    this.render();
  }

  clearAccumulated(heading: string): void {
    this.accumulated = null;
    this.accumulatedHeading.textContent = heading;
    this.render();
  }

  setAccumulatedHeading(heading: string): void {
    this.accumulatedHeading.textContent = heading;
  }

  get headings(): { measured: string; accumulated: string } {
    return { measured: this.measuredHeading.textContent ?? '', accumulated: this.accumulatedHeading.textContent ?? '' };
  }

  setSliceFieldsNote(note: string): void {
    this.sliceFieldsNote.textContent = note;
    this.sliceFieldsNote.hidden = note === '';
    this.notesView.textContent = this.notes().join('\n') || texts.panel.noNotes;
  }

  /** The pitch band's text; empty while it is hidden. */
  get pitchWarningText(): string {
    return this.pitchWarning.hidden ? '' : this.pitchWarning.textContent ?? '';
  }

  notes(): string[] {
    const notes: string[] = [];
    if (this.sliceFieldsNote.textContent) notes.push(this.sliceFieldsNote.textContent);
    for (const column of [this.measured, this.accumulated]) if (column) notes.push(...column.allNotes);
    return notes;
  }

  /** Every row as [name, key, measured, accumulated, unit], as the table shows it (short texts): the report's rows. */
  tableRows(): string[][] {
    return this.shownRows().map((row) => {
      const [measured, accumulated, unit] = this.cells(row);
      return [row.name, row.key, measured.shown, accumulated.shown, unit];
    });
  }

  /** The whole table with its headings, as tab-separated lines, every value as its full number text. */
  copyText(): string {
    const lines = [[texts.panel.quantity, texts.panel.measured, texts.panel.accumulated, texts.panel.unit].join('\t')];
    for (const row of this.shownRows()) {
      const [measured, accumulated, unit] = this.cells(row);
      lines.push([row.name, measured.full, accumulated.full, unit].join('\t'));
    }
    return lines.join('\n') + '\n';
  }

  /** Writes every number again (the separator changed). */
  render(): void {
    this.body.replaceChildren();
    for (const row of this.shownRows()) {
      const line = element('tr', { 'data-key': row.key });
      line.append(element('th', { scope: 'row', title: `${row.name} (${row.key}): ${row.definition}` }, row.name));
      const [measured, accumulated, unit] = this.cells(row);
      line.append(this.valueCell(measured, this.noteOf(this.measured, row.key)));
      line.append(this.valueCell(accumulated, this.noteOf(this.accumulated, row.key)));
      line.append(element('td', { class: 'unit' }, unit));
      this.body.append(line);
    }
    this.notesView.textContent = this.notes().join('\n') || texts.panel.noNotes;
    this.renderPitchWarning();
  }

  private shownRows(): ReadoutRow[] {
    const doseKeys = new Set<string>();
    for (const column of [this.measured, this.accumulated]) {
      for (const key of Object.keys(column?.doseValues ?? {})) doseKeys.add(key);
    }
    return [...this.rows, ...doseRows(this.rows, [...doseKeys])];
  }

  private valueOf(column: ColumnData | null, key: string): unknown {
    if (!column) return undefined;
    return key.startsWith('dose.') ? column.doseValues[key.slice(5)] : column.values[key];
  }

  private noteOf(column: ColumnData | null, key: string): string {
    return column?.notes.get(key) ?? '';
  }

  private cells(row: ReadoutRow): [ValueTexts, ValueTexts, string] {
    const text = (value: unknown): ValueTexts => (typeof value === 'number'
      ? { shown: this.workspace.shortNumberText(value), full: this.workspace.numberText(value) }
      : { shown: '', full: '' });
    const unitOf = (column: ColumnData | null) => {
      if (!column) return '';
      return row.key.startsWith('dose.') ? column.doseUnits[row.key.slice(5)] ?? '' : column.units[row.key] ?? '';
    };
    return [text(this.valueOf(this.measured, row.key)), text(this.valueOf(this.accumulated, row.key)),
      unitOf(this.measured) || unitOf(this.accumulated)];
  }

  private valueCell(text: ValueTexts, note: string): HTMLElement {
    const cell = element('td', { class: 'value' }, text.shown);
    if (note) cell.classList.add('noted');
    const tooltip = [text.full, note].filter((part) => part !== '').join('\n');
    if (tooltip) cell.title = tooltip;
    return cell;
  }

  private renderPitchWarning(): void {
    const effective = this.valueOf(this.accumulated, 'effective_pitch');
    const typed = this.workspace.parseNumber(this.typedPitch);
    if (typeof effective !== 'number' || typed === null || !pitchesDiffer(effective, typed)) {
      this.pitchWarning.hidden = true;
      this.pitchWarning.textContent = '';
      return;
    }
    this.pitchWarning.textContent = texts.panel.pitchWarning(this.workspace.numberText(effective), this.typedPitch);
    this.pitchWarning.hidden = false;
    this.body.querySelector('tr[data-key="effective_pitch"] td:nth-of-type(2)')?.classList.add('warned');
  }
}
