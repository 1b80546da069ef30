// Types of quorvane.js: Quorvane's core in WebAssembly.

/** The window's fields, by their control names. */
export type FieldName =
  | 'Edit1' // the loaded file's name
  | 'EditSW' // slice width, mm
  | 'EditSN' // slice number
  | 'EditBP' // beam pitch
  | 'EditnRot' // number of rotations
  | 'EditMax' // peak of the last measured profile (number text)
  | 'EditFWHM'; // FWHM of the last measured profile, mm (number text)

/** Series1: the measured profile (red); Series2: the accumulated one (green). */
export type CurveName = 'Series1' | 'Series2';

/** How an action ended: without an error, or with the error box's text. */
export type Outcome = { ok: true } | { ok: false; errorBoxText: string };

/** The table as a profile file, or the reason it cannot be saved as one. */
export type SaveText = { ok: true; text: string } | { ok: false; errorBoxText: string };

export interface LoadOptions {
  /** The bytes of quorvane-core.wasm, when the caller has them already. */
  wasmBinary?: ArrayBuffer | Uint8Array;
  /** Where quorvane-core.wasm is, for a page that serves it elsewhere. */
  locateFile?: (path: string, scriptDirectory: string) => string;
}

/** quorvane-calc import's options, by their names. */
export interface ImportOptions {
  '--delimiter'?: 'tab' | ';' | ',' | 'spaces';
  '--decimal'?: '.' | ',';
  '--columns'?: string;
  '--position-unit'?: string;
  '--dose-unit'?: string;
  '--table-speed'?: string;
  '--acquisition-pitch'?: string;
  '--acquisition-rotation-time'?: string;
  '--acquisition-beam-width'?: string;
  '--spacing'?: string;
  '--centre'?: boolean;
}

export interface WorkspaceOptions {
  /** The decimal separator numbers are read and written with: ".", "," ... */
  decimalSeparator?: string;
}

/** Loads and instantiates the core (reads the .wasm from disk under Node). */
export function loadQuorvane(options?: LoadOptions): Promise<Quorvane>;

export class Quorvane {
  private constructor();
  /** A fresh workspace with the window's starting texts (1024 rows, EditBP "1.0", EditnRot "10"). */
  createWorkspace(options?: WorkspaceOptions): Workspace;
}

/**
 * The window's state in WebAssembly memory and its actions. Texts are
 * UTF-8; bytes of a loaded file that are not UTF-8 read as U+FFFD.
 */
export class Workspace {
  private constructor();
  /** Frees the workspace's memory; it cannot be used afterwards. */
  dispose(): void;

  /** Row count of the profile table: data rows + 2, at least 1. */
  rowCount: number;
  /** Column 0 row numbers, 1 positions (mm), 2 dose rates; row 0 the headings. */
  cell(column: 0 | 1 | 2, row: number): string;
  setCell(column: 0 | 1 | 2, row: number, text: string): void;

  field(name: FieldName): string;
  setField(name: FieldName, text: string): void;

  /** "Load" of a profile file's bytes, chosen under `name`; ends with "draw". */
  load(bytes: Uint8Array | ArrayBuffer, name: string): Outcome;
  /**
   * The import of a file's bytes with quorvane-calc import's options
   * ({ '--delimiter': ';', '--centre': true ... }): the table filled
   * (never through the header test), then "draw"; sets the quantity.
   */
  import(bytes: Uint8Array | ArrayBuffer, name: string, options?: ImportOptions): Outcome;
  /** What the last import found (quorvane-calc import --report --json); null after one that failed. */
  importReport(): Record<string, unknown> | null;
  /** "draw": plots and measures the table (Series1, EditMax, EditFWHM). */
  draw(): Outcome;
  /** "CalMS": a series of axial scans; Series2, EditMax, EditFWHM, the clipboard. */
  calMS(): Outcome;
  /** "CalHS": a helical scan; Series2, EditMax, EditFWHM, the clipboard. */
  calHS(): Outcome;

  /**
   * The curve's points, x (mm) and y side by side: [x0, y0, x1, y1, ...].
   * A view on WebAssembly memory, not a copy: valid until the next call on
   * this workspace.
   */
  curve(name: CurveName): Float64Array;

  /** The clipboard text's bytes, a view valid until the next call. */
  clipboardBytes(): Uint8Array;
  /** The clipboard text: the accumulated profile, "position TAB dose CR LF" per sample. */
  clipboardText(): string;

  /** What the profile holds (quorvane-calc --quantity): 'rate' (the start), 'dose', 'relative'. */
  setQuantity(word: 'rate' | 'dose' | 'relative'): void;
  /** The language of error texts: 'en', 'ja', or '' for the texts as always. */
  setLanguage(code: 'en' | 'ja' | ''): void;
  /** The rotation time in seconds as typed (--rotation-time), or null for none. */
  setRotationTime(text: string | null): void;

  /** The readouts as `quorvane-calc --json` writes them: one line of JSON and its LF. */
  readoutsJson(): string;
  readouts(): Readouts;
  /** The readouts of what the curves show: an action that failed before emptying its curve keeps the one before. */
  shownReadoutsJson(): string;
  shownReadouts(): Readouts;

  /** File > Save profile table as...: the profile file's text. */
  profileTableFileText(): SaveText;
  /** File > Save accumulated profile as... .txt: the clipboard text. */
  accumulatedProfileText(): string;
  /** File > Save accumulated profile as... .csv: "position_mm,dose" and LF lines. */
  accumulatedProfileCsv(): string;

  /** What the last action did through the workspace. */
  lastAction(): ActionTrace;
  /** h(L) of the measured profile at pointCount lengths (201 unless given) from 0 to L_max. */
  approachCurve(pointCount?: number): ApproachCurve;
  /** Every readout's section, key, name and definition, in the catalogue's order. */
  readoutCatalogue(): ReadoutEntry[];
  /** The number text of a value in the workspace's separator. */
  numberText(value: number): string;
  /** The number text rounded to 6 significant digits, as the readouts panel shows a readout: 31.8092349774946 -> "31.8092". */
  shortNumberText(value: number): string;
  /** number(t) of a text in the workspace's separator; null where it is no number. */
  parseNumber(text: string): number | null;
  /** The decimal separator of every later action. */
  setDecimalSeparator(separator: string): void;
  /** The error box's text when the system clipboard refuses the profile text. */
  clipboardRefusedText(): string;
}

/** What the last action did through the workspace. */
export interface ActionTrace {
  /** A Load's header test: true for a header line; null before it decided. */
  headerLine: boolean | null;
  /** A Load wrote the table's data rows. */
  cellsWritten: boolean;
  /** The draw started: the measured curve was emptied. */
  series1Emptied: boolean;
  /** The output started: the accumulated curve was emptied. */
  series2Emptied: boolean;
  /** EditMax and EditFWHM were written. */
  resultsWritten: boolean;
}

export interface ApproachCurve {
  /** L (mm) and h side by side: [L0, h0, L1, h1, ...]; empty where h is unavailable. */
  points: number[];
  /** L_eq, where h reaches 0.98, in mm; null where it is not reached. */
  equilibriumLength: number | null;
}

export interface ReadoutEntry {
  section: 'measured' | 'accumulated';
  key: string;
  /** The panel's name: "CTDI100", "Peak" ... */
  name: string;
  definition: string;
}

/** `quorvane-calc --json`: numbers are null where they cannot be formed. */
export interface Readouts {
  file: string;
  measured: Record<string, number | null>;
  accumulated?: Record<string, number | string | null>;
  [section: string]: unknown; // units, the dose section with a rotation time ...
  notes: string[];
}
