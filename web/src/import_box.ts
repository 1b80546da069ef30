// The import's dialog: what the import should not detect for itself
// (quorvane-calc import's options, by their names), a button that chooses
// the file and imports it at once, and what the last import found.
import type { ImportOptions } from '@quorvane/core';
import { texts } from './texts';

type Choice = [value: string, caption: string];

// "--position-unit" -> "ImportPositionUnit"
function controlId(option: string): string {
  return `Import${option.slice(2).replace(/(^|-)(.)/g, (_m, _dash, letter: string) => letter.toUpperCase())}`;
}

function make<K extends keyof HTMLElementTagNameMap>(tag: K, attributes: Record<string, string> = {}, text?: string) {
  const element = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) element.setAttribute(name, value);
  if (text !== undefined) element.textContent = text;
  return element;
}

export class ImportBox {
  readonly dialog: HTMLDialogElement;
  readonly fileInput: HTMLInputElement;
  private readonly report: HTMLElement;
  private readonly controls = new Map<keyof ImportOptions, HTMLInputElement | HTMLSelectElement>();

  constructor(parent: HTMLElement, private readonly chosen: (file: File, options: ImportOptions) => void) {
    const t = texts.importBox;
    this.dialog = make('dialog', { id: 'ImportBox', 'aria-labelledby': 'ImportBoxTitle' });
    const form = make('div', { class: 'import-options' });
    const detected: Choice = ['', t.detected];
    const select = (option: keyof ImportOptions, caption: string, choices: Choice[]) => {
      const control = make('select', { id: controlId(option) });
      for (const [value, label] of [detected, ...choices]) control.append(make('option', { value }, label));
      this.add(form, option, caption, control);
    };
    const text = (option: keyof ImportOptions, caption: string, hint: string) => {
      const control = make('input', { type: 'text', id: controlId(option), placeholder: hint, autocomplete: 'off' });
      this.add(form, option, caption, control);
    };
    select('--delimiter', t.delimiter, [['tab', t.tab], [';', ';'], [',', ','], ['spaces', t.spaces]]);
    select('--decimal', t.decimal, [['.', '.'], [',', ',']]);
    text('--columns', t.columns, t.columnsHint);
    select('--position-unit', t.positionUnit, ['mm', 'cm', 'm', 's', 'ms'].map((unit) => [unit, unit]));
    select('--dose-unit', t.doseUnit, ['mGy/s', 'uGy/s', 'nGy/s', 'Gy/s', 'mGy/min', 'mGy/h', 'mGy', 'uGy', 'relative']
      .map((unit) => [unit, unit]));
    text('--spacing', t.spacing, t.spacingHint);
    text('--table-speed', t.tableSpeed, '');
    const centre = make('input', { type: 'checkbox', id: 'ImportCentre' });
    const centreBox = make('div', { class: 'import-option' });
    centreBox.append(centre, make('label', { for: 'ImportCentre' }, t.centre));
    form.append(centreBox);
    this.controls.set('--centre', centre);

    this.fileInput = make('input', { type: 'file', id: 'ImportDialog1', tabindex: '-1', 'aria-hidden': 'true', class: 'visually-hidden' });
    const choose = make('button', { type: 'button', id: 'ImportChoose', class: 'designed' }, t.choose);
    const close = make('button', { type: 'button', id: 'ImportClose' }, t.close);
    const buttons = make('div', { class: 'import-buttons' });
    buttons.append(choose, close);
    this.report = make('pre', { id: 'ImportReport', class: 'notes' }, t.noImportYet);
    this.dialog.append(make('h2', { id: 'ImportBoxTitle' }, t.title), make('p', { class: 'hint' }, t.intro), form,
      buttons, this.fileInput, make('h3', {}, t.reportTitle), this.report);
    parent.append(this.dialog);

    choose.addEventListener('click', () => this.fileInput.click());
    close.addEventListener('click', () => this.dialog.close());
    this.fileInput.addEventListener('change', () => {
      const file = this.fileInput.files?.[0];
      this.fileInput.value = '';
      if (!file) return;
      this.dialog.close();
      this.chosen(file, this.options());
    });
  }

  open(): void {
    this.dialog.showModal();
    (this.dialog.querySelector('#ImportChoose') as HTMLButtonElement).focus();
  }

  /** The options chosen: only those not left to detection. */
  options(): ImportOptions {
    const options: Record<string, string | boolean> = {};
    for (const [name, control] of this.controls) {
      if (control instanceof HTMLInputElement && control.type === 'checkbox') {
        if (control.checked) options[name] = true;
      } else if (control.value.trim() !== '') {
        options[name] = control.value.trim();
      }
    }
    return options as ImportOptions;
  }

  /** What the last import found, as "key: value" lines (as text). */
  showReport(report: Record<string, unknown> | null): void {
    this.report.textContent = report === null ? texts.importBox.noImportYet
      : Object.entries(report).map(([key, value]) => `${key}: ${typeof value === 'object' ? JSON.stringify(value) : String(value)}`).join('\n');
  }

  private add(form: HTMLElement, option: keyof ImportOptions, caption: string, control: HTMLInputElement | HTMLSelectElement): void {
    const box = make('div', { class: 'import-option' });
    box.append(make('label', { for: control.id }, caption), control);
    form.append(box);
    this.controls.set(option, control);
  }
}
