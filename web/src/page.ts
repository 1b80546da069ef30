// The page: Form1's controls with the window's names as element ids, the
// commands of the window's menu as a toolbar, the readouts panel, the error
// box, over one workspace of the WebAssembly core. Every action runs as the
// window runs it: it reads the table and the fields afresh, writes its
// results, and an error ends it in the error box while the page goes on.
// Afterwards the page shows what the action left (the table, the fields,
// the curves) and describes it in the panel, as the window does.
import type { FieldName, ImportOptions, Outcome, Quorvane, Workspace } from '@quorvane/core';
import { CarriedOverFields } from './carried_over_fields';
import { chartSvg } from './chart_svg';
import { clipboardWay, writeClipboardText } from './clipboard';
import {
  emptyHeading, keptHeading, notCopiedHeading, shownHeading, type ActionFailure, type ResultSource,
} from './column_headings';
import { effectiveSeparator, storeChoice, storedChoice, separatorOfLocale, type SeparatorChoice } from './decimal_separator';
import { download, svgToPng } from './downloads';
import { ErrorBox } from './error_box';
import { ImportBox } from './import_box';
import { ProfileChart, accumulatedColour, measuredColour } from './profile_chart';
import { ProfileGrid } from './profile_grid';
import { ReadoutsPanel } from './readouts_panel';
import { fillReport } from './report';
import { accumulatedName, chartName, fileName, tableName } from './save_names';
import { effectiveLanguage, storeLanguage, storedLanguage, type LanguageChoice } from './language_choice';
import { language, texts } from './texts';

declare const __QUORVANE_VERSION__: string;

const fieldNames: FieldName[] = ['Edit1', 'EditSW', 'EditSN', 'EditBP', 'EditnRot', 'EditMax', 'EditFWHM'];
const exportSize = { width: 900, height: 560 };

function make<K extends keyof HTMLElementTagNameMap>(tag: K, attributes: Record<string, string> = {}, text?: string) {
  const element = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) element.setAttribute(name, value);
  if (text !== undefined) element.textContent = text;
  return element;
}

function button(id: string, caption: string, className = ''): HTMLButtonElement {
  return make('button', { type: 'button', id, class: className }, caption);
}

export class QuorvanePage {
  readonly workspace: Workspace;
  readonly errorBox: ErrorBox;
  readonly grid: ProfileGrid;
  readonly chart: ProfileChart;
  readonly panel: ReadoutsPanel;
  readonly fields = new Map<FieldName, HTMLInputElement>();
  readonly version = __QUORVANE_VERSION__;
  private readonly openDialog: HTMLInputElement;
  private readonly status: HTMLElement;
  private readonly reportSection: HTMLElement;
  private readonly carriedOver: CarriedOverFields;
  private readonly importBox: ImportBox;
  private quantitySelect!: HTMLSelectElement;
  private rotationTimeInput!: HTMLInputElement;
  private languageMenu!: HTMLSelectElement;
  /** Called when the language menu chose a page language other than the one shown. */
  onLanguageChange: (() => void) | null = null;
  private readonly commands = new Map<string, HTMLButtonElement>();
  private separatorChoice: SeparatorChoice;

  // The table's file, and whether its cells were edited since it was loaded or saved.
  private tableFile = '';
  private tableEdited = false;
  // The measured column: where its profile came from, its heading, whether it follows the fields.
  private measuredSource: ResultSource | null = null;
  private measuredHeading = texts.panel.noMeasured;
  // The panel's headings as they are worded again in another language.
  private measuredHeadingText: () => string = () => emptyHeading('measured', null, false);
  private accumulatedHeadingText: () => string = () => emptyHeading('accumulated', null, false);
  private measuredFollowsFields = true;
  // The accumulated column and the profile Series2 shows.
  private accumulatedSource: ResultSource | null = null;
  private accumulatedAction = '';
  private accumulatedTableFile = '';
  private resultsAction = '';
  private readoutsPending = false;
  // Panel updates waiting for the chart to be painted first.
  private pending = 0;

  /**
   * Builds the page over a new workspace, or, with `previous`, over the
   * workspace of the page shown before in another language: the table, the
   * fields, the curves and the readouts stay as they were.
   */
  constructor(private readonly root: HTMLElement, quorvane: Quorvane, previous?: QuorvanePage) {
    this.separatorChoice = storedChoice(safeStorage());
    this.workspace = previous?.workspace ?? quorvane.createWorkspace({ decimalSeparator: this.separator() });
    // The error box's texts in the page's language; English adds where it happened.
    this.workspace.setLanguage(language);
    const toolbar = this.createToolbar();
    const form = make('main', { id: 'Form1', 'aria-label': texts.form1, class: 'form1' });
    const body = make('div', { class: 'page-body' });
    body.append(form);
    this.status = make('p', { id: 'Status', role: 'status', class: 'status' });
    this.reportSection = make('section', { id: 'Report', class: 'report', 'aria-hidden': 'true' });
    root.append(toolbar, body, this.status, this.reportSection);

    // Form1's controls in the designed Tab order: the table, Load, Edit1,
    // draw, BeamPitch, SliceWidth, SliceNumber, CalMS, FWHM, PeakValue,
    // Rot.Number, CalHS (the chart takes no focus).
    this.grid = new ProfileGrid(this.workspace, { edited: () => this.cellEdited() });
    const gridBox = make('div', { class: 'grid-box' });
    const gridHint = make('p', { id: 'StringGridRProfHint', class: 'hint' }, texts.table.hint);
    gridBox.append(this.grid.element, gridHint);
    const load = button('ButtonLoad', texts.captions.load, 'designed');
    this.openDialog = make('input', { type: 'file', id: 'OpenDialog1', tabindex: '-1', 'aria-hidden': 'true', class: 'visually-hidden' });
    const edit1 = this.field('Edit1', texts.captions.edit1, false);
    const draw = button('ButtonDraw', texts.captions.draw, 'designed');
    const chartBox = make('div', { class: 'chart-box' });
    const fieldsBox = make('div', { class: 'fields' });
    const pairs: Array<[FieldName, string]> = [
      ['EditBP', texts.captions.beamPitch], ['EditSW', texts.captions.sliceWidth], ['EditSN', texts.captions.sliceNumber],
    ];
    const calMS = button('ButtonCalMS', texts.captions.calMS, 'designed');
    const calHS = button('ButtonCalHS', texts.captions.calHS, 'designed');
    for (const [name, caption] of pairs) fieldsBox.append(this.field(name, caption, true));
    fieldsBox.append(calMS);
    for (const [name, caption] of [['EditFWHM', texts.captions.fwhm], ['EditMax', texts.captions.peakValue], ['EditnRot', texts.captions.rotNumber]] as Array<[FieldName, string]>) {
      fieldsBox.append(this.field(name, caption, true));
    }
    fieldsBox.append(calHS);
    form.append(gridBox, load, this.openDialog, edit1, draw, chartBox, fieldsBox);
    this.chart = new ProfileChart(chartBox);
    chartBox.append(make('p', { class: 'hint chart-hint' }, texts.chart.hint));

    this.panel = new ReadoutsPanel(body, this.workspace);
    this.panel.onCopy = (text) => void this.copy(text);
    this.errorBox = new ErrorBox(document.body, 'quorvane');
    this.importBox = new ImportBox(document.body, (file, options) => void this.importFile(file, options));
    this.carriedOver = new CarriedOverFields(this.fields.get('EditSW')!, this.fields.get('EditSN')!,
      () => this.panel.setSliceFieldsNote(this.carriedOver.note()));

    load.addEventListener('click', () => this.openDialog.click());
    this.openDialog.addEventListener('change', () => this.fileChosen());
    draw.addEventListener('click', () => this.drawClick());
    calMS.addEventListener('click', () => void this.accumulate('CalMS'));
    calHS.addEventListener('click', () => void this.accumulate('CalHS'));
    this.acceptDrops(document.documentElement);
    this.applySeparator();
    this.grid.refresh();
    this.showFields();
    if (previous) this.takeOver(previous);
    this.updateCommands();
  }

  /** What the page showed before it was built again in another language. */
  private takeOver(previous: QuorvanePage): void {
    this.tableFile = previous.tableFile;
    this.tableEdited = previous.tableEdited;
    this.measuredSource = previous.measuredSource;
    this.measuredFollowsFields = previous.measuredFollowsFields;
    this.accumulatedSource = previous.accumulatedSource;
    this.accumulatedAction = previous.accumulatedAction;
    this.accumulatedTableFile = previous.accumulatedTableFile;
    this.resultsAction = previous.resultsAction;
    this.measuredHeadingText = previous.measuredHeadingText;
    this.accumulatedHeadingText = previous.accumulatedHeadingText;
    this.measuredHeading = this.measuredHeadingText();
    this.quantitySelect.value = previous.quantitySelect.value;
    this.rotationTimeInput.value = previous.rotationTimeInput.value;
    this.status.textContent = '';
    this.carriedOver.takeOver(previous.carriedOver);
    this.importBox.showReport(this.workspace.importReport());
    this.chart.setCurves(this.workspace.curve('Series1'), this.workspace.curve('Series2'));
    if (this.measuredSource && this.measuredFollowsFields) {
      this.panel.showMeasured(this.measuredHeading, this.workspace.shownReadouts());
      const approach = this.workspace.approachCurve(201);
      this.panel.approach.show(approach.points, approach.equilibriumLength);
    } else {
      this.panel.setMeasuredHeading(this.measuredHeading);
    }
    if (this.accumulatedSource) {
      this.panel.showAccumulated(this.accumulatedHeadingText(), this.workspace.shownReadouts(), this.workspace.field('EditBP'));
    } else {
      this.panel.setAccumulatedHeading(this.accumulatedHeadingText());
    }
  }

  /** Takes the page's controls off the document; its workspace goes on to the page built next. */
  remove(): void {
    this.errorBox.remove();
    this.importBox.dialog.remove();
    this.root.replaceChildren();
  }

  /** The language menu, where the keyboard was when the page was built again. */
  focusLanguageMenu(): void {
    this.languageMenu.focus();
  }

  /** Where the keyboard starts, as in the window: the profile table. */
  focusTable(): void {
    this.grid.focus();
  }

  setStatus(text: string): void {
    this.status.textContent = text;
  }

  // ---- Form1 ----

  private field(name: FieldName, caption: string, bold: boolean): HTMLElement {
    const box = make('div', { class: `field field-${name}` });
    const label = make('label', { for: name }, caption);
    const input = make('input', { type: 'text', id: name, autocomplete: 'off', spellcheck: 'false', class: bold ? 'bold' : '' });
    input.addEventListener('input', () => {
      this.workspace.setField(name, input.value);
      if (name === 'EditSW' || name === 'EditSN' || name === 'EditBP') this.scheduleMeasuredReadouts();
    });
    this.fields.set(name, input);
    box.append(label, input);
    return box;
  }

  /** The fields as the workspace holds them (an action writes some). */
  private showFields(): void {
    for (const name of fieldNames) {
      const input = this.fields.get(name)!;
      const text = this.workspace.field(name);
      if (input.value !== text) input.value = text;
      // A result longer than its field shows its leading digits; its tooltip all of them.
      if (name === 'EditMax' || name === 'EditFWHM') input.title = text;
    }
  }

  private cellEdited(): void {
    this.tableEdited = true;
  }

  private tableProfileName(): string {
    const name = fileName(this.tableFile) || texts.panel.theTable;
    return this.tableEdited ? texts.panel.edited(name) : name;
  }

  // ---- the actions ----

  private async fileChosen(): Promise<void> {
    const file = this.openDialog.files?.[0];
    // The same file chosen again loads again, as the dialog's OK does.
    this.openDialog.value = '';
    if (file) await this.loadFile(file);
  }

  async loadFile(file: File): Promise<void> {
    const bytes = new Uint8Array(await file.arrayBuffer());
    this.loadBytes(bytes, file.name);
  }

  /** "Load" of a file's bytes under its name, which Edit1 shows. */
  loadBytes(bytes: Uint8Array, name: string): void {
    const outcome = this.workspace.load(bytes, name);
    const trace = this.workspace.lastAction();
    this.afterAction('Load', trace.resultsWritten);
    if (trace.cellsWritten) {
      this.tableFile = name;
      this.tableEdited = false;
    }
    if (trace.headerLine === true) this.carriedOver.clear();
    if (trace.headerLine === false && trace.cellsWritten) this.carriedOver.mark(fileName(name));
    const file = fileName(name);
    if (outcome.ok) {
      this.showMeasuredProfile({ action: 'Load', profile: file });
      this.setStatus(texts.status.loaded(texts.captions.load, file));
    } else {
      const failure: ActionFailure = { action: 'Load', file, reason: outcome.errorBoxText };
      if (trace.series1Emptied) {
        failure.curvePartlyDrawn = this.workspace.curve('Series1').length > 0;
        this.clearMeasured(() => emptyHeading('measured', failure, true));
      } else {
        // Series1 still shows the profile before: so does the column, but not
        // with the slice fields of a file that failed to load.
        if (trace.headerLine === true) this.measuredFollowsFields = false;
        this.keepMeasuredAfter(failure);
      }
    }
    this.showError(outcome);
  }

  async importFile(file: File, options: ImportOptions): Promise<void> {
    this.importBytes(new Uint8Array(await file.arrayBuffer()), file.name, options);
  }

  /**
   * The import of a file's bytes: the table filled as "Load" fills it (the
   * slice fields stay, as after a file without a header line), then "draw";
   * the import's dose unit sets what the profile holds.
   */
  importBytes(bytes: Uint8Array, name: string, options: ImportOptions): void {
    const outcome = this.workspace.import(bytes, name, options);
    const trace = this.workspace.lastAction();
    this.afterAction('Import', trace.resultsWritten);
    const file = fileName(name);
    const report = this.workspace.importReport();
    this.importBox.showReport(report);
    if (trace.cellsWritten) {
      this.tableFile = name;
      this.tableEdited = false;
      this.carriedOver.mark(file);
    }
    if (report && typeof report.quantity === 'string') this.quantitySelect.value = report.quantity;
    if (outcome.ok) {
      this.showMeasuredProfile({ action: 'Import', profile: file });
      this.setStatus(texts.status.loaded('Import', file));
    } else if (trace.series1Emptied) {
      const failure: ActionFailure = { action: 'Import', file, reason: outcome.errorBoxText,
        curvePartlyDrawn: this.workspace.curve('Series1').length > 0 };
      this.clearMeasured(() => emptyHeading('measured', failure, true));
    } else {
      this.keepMeasuredAfter({ action: 'Import', file, reason: outcome.errorBoxText });
    }
    this.showError(outcome);
  }

  private drawClick(): void {
    const outcome = this.workspace.draw();
    this.afterAction('draw', this.workspace.lastAction().resultsWritten);
    if (outcome.ok) {
      this.showMeasuredProfile({ action: 'draw', profile: this.tableProfileName() });
    } else {
      const failure: ActionFailure = { action: 'draw', reason: outcome.errorBoxText,
        curvePartlyDrawn: this.workspace.curve('Series1').length > 0 };
      this.clearMeasured(() => emptyHeading('measured', failure, true));
    }
    this.showError(outcome);
  }

  private async accumulate(action: 'CalMS' | 'CalHS'): Promise<void> {
    const typedPitch = this.workspace.field('EditBP');
    const outcome = action === 'CalMS' ? this.workspace.calMS() : this.workspace.calHS();
    const trace = this.workspace.lastAction();
    this.afterAction(action, trace.resultsWritten);
    const source: ResultSource = { action, profile: this.tableProfileName() };
    if (outcome.ok) {
      this.accumulatedSource = source;
      this.accumulatedAction = action;
      this.accumulatedTableFile = this.tableFile;
      this.updateCommands();
      const text = this.workspace.clipboardText();
      this.afterPaint(async () => {
        this.accumulatedHeadingText = () => shownHeading('accumulated', source);
        this.panel.showAccumulated(this.accumulatedHeadingText(), this.workspace.shownReadouts(), typedPitch);
        if (!(await writeClipboardText(text))) {
          const reason = this.workspace.clipboardRefusedText();
          this.setAccumulatedHeading(() => notCopiedHeading(source, { action, reason }));
          await this.errorBox.show(reason);
          return;
        }
        this.setStatus(texts.status.copied(action, new TextEncoder().encode(text).length));
        document.documentElement.dataset.clipboardWay = clipboardWay();
      });
      return;
    }
    const failure: ActionFailure = { action, reason: outcome.errorBoxText };
    if (trace.series2Emptied) {
      failure.curvePartlyDrawn = this.workspace.curve('Series2').length > 0;
      this.accumulatedSource = null;
      this.accumulatedHeadingText = () => emptyHeading('accumulated', failure, true);
      this.panel.clearAccumulated(this.accumulatedHeadingText());
    } else if (this.accumulatedSource) {
      const kept = this.accumulatedSource;
      this.setAccumulatedHeading(() => keptHeading('accumulated', kept, failure));
    } else {
      this.setAccumulatedHeading(() => emptyHeading('accumulated', failure, false));
    }
    this.showError(outcome);
  }

  /** What every action leaves: the table, the fields and the curves as the workspace holds them. */
  private afterAction(action: string, resultsWritten: boolean): void {
    if (resultsWritten) this.resultsAction = action;
    this.grid.refresh();
    this.showFields();
    this.chart.setCurves(this.workspace.curve('Series1'), this.workspace.curve('Series2'));
  }

  /**
   * Runs `update` once the frame that shows the action's chart has been
   * painted: the readouts and h(L) take tens of milliseconds for a long
   * profile, and the chart need not wait for them. html[data-pending] counts
   * the updates still waiting.
   */
  private afterPaint(update: () => void | Promise<void>): void {
    this.pending += 1;
    document.documentElement.dataset.pending = String(this.pending);
    // The first frame paints the chart; the update follows before the next.
    requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(async () => {
      try {
        await update();
      } finally {
        this.pending -= 1;
        document.documentElement.dataset.pending = String(this.pending);
      }
    }, 0)));
  }

  private showError(outcome: Outcome): void {
    if (!outcome.ok) void this.errorBox.show(outcome.errorBoxText);
  }

  // ---- the measured column ----

  private showMeasuredProfile(source: ResultSource): void {
    this.measuredSource = source;
    this.measuredFollowsFields = true;
    this.measuredHeadingText = () => shownHeading('measured', source);
    this.measuredHeading = this.measuredHeadingText();
    this.afterPaint(() => {
      this.updateMeasuredReadouts();
      const approach = this.workspace.approachCurve(201);
      this.panel.approach.show(approach.points, approach.equilibriumLength);
    });
  }

  private clearMeasured(heading: () => string): void {
    this.measuredSource = null;
    this.measuredHeadingText = heading;
    this.measuredHeading = heading();
    this.panel.clearMeasured(this.measuredHeading);
    this.panel.approach.show([], null);
  }

  private keepMeasuredAfter(failure: ActionFailure): void {
    failure.setSliceFields = !this.measuredFollowsFields;
    const kept = this.measuredSource;
    this.measuredHeadingText = kept ? () => keptHeading('measured', kept, failure) : () => emptyHeading('measured', failure, false);
    this.measuredHeading = this.measuredHeadingText();
    this.panel.setMeasuredHeading(this.measuredHeading);
  }

  // Typing into the slice or pitch fields never waits: the readouts follow at the next frame.
  private scheduleMeasuredReadouts(): void {
    if (this.readoutsPending) return;
    this.readoutsPending = true;
    requestAnimationFrame(() => {
      this.readoutsPending = false;
      this.updateMeasuredReadouts();
    });
  }

  private setAccumulatedHeading(heading: () => string): void {
    this.accumulatedHeadingText = heading;
    this.panel.setAccumulatedHeading(heading());
  }

  private updateMeasuredReadouts(): void {
    if (!this.measuredSource || !this.measuredFollowsFields) return;
    this.panel.showMeasured(this.measuredHeading, this.workspace.shownReadouts());
  }

  private updateAllReadouts(): void {
    this.updateMeasuredReadouts();
    if (this.accumulatedSource) {
      this.panel.showAccumulated(this.panel.headings.accumulated, this.workspace.shownReadouts(), this.workspace.field('EditBP'));
    }
  }

  // ---- the commands of the window's menu ----

  private createToolbar(): HTMLElement {
    const header = make('header', { class: 'toolbar' });
    const title = make('h1', {}, texts.pageTitle);
    const commands = make('div', { role: 'toolbar', 'aria-label': texts.toolbar.name, class: 'commands' });
    const add = (id: string, caption: string, run: () => void | Promise<void>) => {
      const made = button(id, caption);
      made.addEventListener('click', () => void run());
      commands.append(made);
      this.commands.set(id, made);
    };
    add('Import', texts.toolbar.importFile, () => this.importBox.open());
    add('SaveTable', texts.toolbar.saveTable, () => this.saveTable());
    add('SaveAccumulatedTsv', texts.toolbar.saveAccumulatedTsv, () => this.saveAccumulated('tsv'));
    add('SaveAccumulatedCsv', texts.toolbar.saveAccumulatedCsv, () => this.saveAccumulated('csv'));
    add('ExportPng', texts.toolbar.exportPng, () => this.exportChart('png'));
    add('ExportSvg', texts.toolbar.exportSvg, () => this.exportChart('svg'));
    add('Report', texts.toolbar.report, () => this.report());
    add('CopyAgain', texts.toolbar.copyAgain, () => this.copyAgain());
    add('ZoomIn', texts.toolbar.zoomIn, () => this.chart.zoom(0.5));
    add('ZoomOut', texts.toolbar.zoomOut, () => this.chart.zoom(2));
    add('ZoomReset', texts.toolbar.zoomReset, () => this.chart.resetZoom());

    const settings = make('div', { class: 'settings' });
    const separator = make('select', { id: 'DecimalSeparator' });
    const browserSeparator = separatorOfLocale(navigator.language);
    for (const [value, caption] of [['browser', texts.toolbar.separatorFromBrowser(browserSeparator)],
      ['.', texts.toolbar.separatorPoint], [',', texts.toolbar.separatorComma]]) {
      separator.append(make('option', { value }, caption));
    }
    separator.value = this.separatorChoice;
    separator.addEventListener('change', () => {
      this.separatorChoice = separator.value as SeparatorChoice;
      storeChoice(safeStorage(), this.separatorChoice);
      this.applySeparator();
    });
    const quantity = make('select', { id: 'Quantity' });
    this.quantitySelect = quantity;
    for (const [value, caption] of [['rate', texts.toolbar.quantityRate], ['dose', texts.toolbar.quantityDose],
      ['relative', texts.toolbar.quantityRelative]]) {
      quantity.append(make('option', { value }, caption));
    }
    quantity.addEventListener('change', () => {
      this.workspace.setQuantity(quantity.value as 'rate' | 'dose' | 'relative');
      this.updateAllReadouts();
    });
    const rotationTime = make('input', { type: 'text', id: 'RotationTime', size: '5', autocomplete: 'off' });
    this.rotationTimeInput = rotationTime;
    rotationTime.addEventListener('input', () => {
      this.workspace.setRotationTime(rotationTime.value.trim() === '' ? null : rotationTime.value);
      this.updateAllReadouts();
    });
    const labelled = (control: HTMLElement, caption: string) => {
      const box = make('span', { class: 'setting' });
      box.append(make('label', { for: control.id }, caption), control);
      return box;
    };
    settings.append(labelled(separator, texts.toolbar.separator), labelled(quantity, texts.toolbar.quantity),
      labelled(rotationTime, texts.toolbar.rotationTime), labelled(this.createLanguageMenu(), texts.toolbar.language));
    const about = button('About', texts.toolbar.about);
    about.addEventListener('click', () => this.showAbout());
    settings.append(about);
    header.append(title, commands, settings);
    return header;
  }

  /** As the browser's languages (the start), English, 日本語: each language named in itself. */
  private createLanguageMenu(): HTMLSelectElement {
    const menu = make('select', { id: 'LanguageMenu' });
    this.languageMenu = menu;
    for (const [value, caption] of [['browser', texts.toolbar.languageFromBrowser], ['en', 'English'], ['ja', '日本語']]) {
      menu.append(make('option', { value }, caption));
    }
    menu.value = storedLanguage(safeStorage());
    menu.addEventListener('change', () => {
      const choice = menu.value as LanguageChoice;
      storeLanguage(safeStorage(), choice);
      if (effectiveLanguage(choice, navigator.languages) !== language) this.onLanguageChange?.();
    });
    return menu;
  }

  private updateCommands(): void {
    const accumulated = this.accumulatedSource !== null && this.workspace.curve('Series2').length > 0;
    for (const id of ['SaveAccumulatedTsv', 'SaveAccumulatedCsv', 'CopyAgain']) {
      this.commands.get(id)!.disabled = !accumulated;
    }
  }

  private separator(): string {
    return effectiveSeparator(this.separatorChoice, navigator.language);
  }

  private applySeparator(): void {
    const separator = this.separator();
    this.workspace.setDecimalSeparator(separator);
    this.chart.setSeparator(separator);
    this.panel.approach.setSeparator(separator);
    this.updateAllReadouts();
    this.panel.render();
  }

  private saveTable(): void {
    const saved = this.workspace.profileTableFileText();
    if (!saved.ok) {
      void this.errorBox.show(saved.errorBoxText);
      return;
    }
    download(tableName(this.tableFile), saved.text, 'text/plain');
    this.tableEdited = false;
  }

  private saveAccumulated(format: 'tsv' | 'csv'): void {
    const name = accumulatedName(this.accumulatedTableFile, this.accumulatedAction, format);
    if (format === 'csv') download(name, this.workspace.accumulatedProfileCsv(), 'text/csv');
    else download(name, this.workspace.clipboardBytes().slice(), 'text/plain');
  }

  private chartSvgText(size = exportSize): string {
    const { x, y } = this.chart.ranges();
    const curves = this.chart.curvePoints();
    const interleave = ([xs, ys]: [Float64Array, Float64Array]) => {
      const points = new Float64Array(2 * xs.length);
      for (let i = 0; i < xs.length; ++i) {
        points[2 * i] = xs[i];
        points[2 * i + 1] = ys[i];
      }
      return points;
    };
    const accumulatedName = this.accumulatedAction ? `${texts.chart.accumulated} (${this.accumulatedAction})` : texts.chart.accumulated;
    return chartSvg({
      ...size, title: texts.captions.chartTitle, xTitle: texts.chart.positionAxis, yTitle: texts.chart.doseAxis,
      xRange: x, yRange: y, separator: this.separator(),
      curves: [
        { name: texts.chart.measured, colour: measuredColour, points: interleave(curves.measured) },
        { name: accumulatedName, colour: accumulatedColour, points: interleave(curves.accumulated) },
      ],
    });
  }

  private async exportChart(type: 'png' | 'svg'): Promise<void> {
    const svg = this.chartSvgText();
    const name = chartName(this.tableFile, type);
    if (type === 'svg') {
      download(name, svg, 'image/svg+xml');
      return;
    }
    try {
      download(name, await svgToPng(svg, exportSize.width, exportSize.height, 2), 'image/png');
    } catch (error) {
      await this.errorBox.show(String((error as Error).message ?? error));
    }
  }

  private report(): void {
    const parameters: Array<[string, string]> = [
      [texts.captions.sliceWidth, this.workspace.field('EditSW')],
      [texts.captions.sliceNumber, this.workspace.field('EditSN')],
      [texts.captions.beamPitch, this.workspace.field('EditBP')],
      [texts.captions.rotNumber, this.workspace.field('EditnRot')],
    ];
    const details: Array<[string, string]> = [
      [texts.report.measuredColumn, this.panel.headings.measured],
      [texts.report.accumulatedColumn, this.panel.headings.accumulated],
    ];
    if (this.panel.pitchWarningText) details.push([texts.report.pitch, this.panel.pitchWarningText]);
    details.push([texts.report.peakField, this.workspace.field('EditMax')],
      [texts.report.fwhmField, this.workspace.field('EditFWHM')],
      [texts.report.resultsBy, this.resultsAction],
      [texts.report.dataRows, String(Math.max(this.workspace.rowCount - 2, 0))],
      [texts.report.decimalSeparator, this.separator()]);
    fillReport(this.reportSection, {
      program: `Quorvane ${this.version}`,
      created: new Date(),
      profilePath: this.workspace.field('Edit1'),
      parameters,
      chartSvg: this.chartSvgText({ width: 720, height: 420 }),
      readoutRows: this.panel.tableRows(),
      details,
      notes: this.panel.notes(),
    });
    window.print();
  }

  private async copyAgain(): Promise<void> {
    await this.copy(this.workspace.clipboardText());
  }

  private async copy(text: string): Promise<void> {
    if (!(await writeClipboardText(text))) await this.errorBox.show(this.workspace.clipboardRefusedText());
  }

  private acceptDrops(target: HTMLElement): void {
    target.addEventListener('dragover', (event) => {
      if (!event.dataTransfer?.types.includes('Files')) return;
      event.preventDefault();
      event.dataTransfer.dropEffect = 'copy';
    });
    target.addEventListener('drop', (event) => {
      const files = event.dataTransfer?.files;
      if (!files || files.length === 0) return;
      event.preventDefault();
      if (files.length === 1) void this.loadFile(files[0]);
    });
  }

  private showAbout(): void {
    const dialog = make('dialog', { id: 'AboutBox', 'aria-labelledby': 'AboutTitle' });
    const close = button('AboutClose', texts.about.close);
    dialog.append(make('h2', { id: 'AboutTitle' }, texts.about.title), make('p', {}, texts.about.body(this.version)),
      make('p', {}, texts.about.licence), close);
    close.addEventListener('click', () => dialog.close());
    dialog.addEventListener('close', () => dialog.remove());
    document.body.append(dialog);
    dialog.showModal();
    close.focus();
  }
}

function safeStorage(): Storage | null {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
}
