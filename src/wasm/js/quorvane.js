// Quorvane's core in WebAssembly, for a web page, a web worker or Node: a
// workspace held in WebAssembly memory (the profile table, the fields, the
// curves Series1 and Series2, the clipboard text), the window's four actions
// on it, the readouts and the saves' texts, with the same digits as the
// native program. Types: quorvane.d.ts.
//
//   import { loadQuorvane } from './quorvane.js';
//   const quorvane = await loadQuorvane();
//   const workspace = quorvane.createWorkspace({ decimalSeparator: '.' });
//   workspace.load(bytesOfTheFile, 'axial.txt');   // { ok: true }
//   workspace.field('EditMax');                     // '24.6'
//   workspace.calMS();                              // { ok: true }
//   workspace.curve('Series2');                     // Float64Array [x0, y0, x1, y1, ...]
//   workspace.setField('EditBP', 'x');
//   workspace.calHS();  // { ok: false, errorBoxText: "'x' は浮動小数点数ではありません." }
//   workspace.dispose();
import createQuorvaneCore from './quorvane-core.js';

const FIELDS = ['Edit1', 'EditSW', 'EditSN', 'EditBP', 'EditnRot', 'EditMax', 'EditFWHM'];
const CURVES = ['Series1', 'Series2'];
const ROW_LIMIT = 0x7fffffff;

const encoder = new TextEncoder();
const decoder = new TextDecoder();

function isNode() {
  return typeof process === 'object' && typeof process.versions === 'object' &&
    typeof process.versions.node === 'string';
}

// Under Node the .wasm beside this file is read from disk (Node's fetch
// cannot read file URLs); in a browser the core fetches it itself.
async function nodeWasmBinary() {
  const fsName = 'node:fs/promises';
  const { readFile } = await import(/* @vite-ignore */ fsName);
  return readFile(new URL('./quorvane-core.wasm', import.meta.url));
}

/**
 * Loads and instantiates the core. Options: wasmBinary (the bytes of
 * quorvane-core.wasm, when the caller has them), locateFile (where the core
 * finds quorvane-core.wasm, for a page that serves it elsewhere).
 */
export async function loadQuorvane(options = {}) {
  const settings = {};
  if (options.locateFile) settings.locateFile = options.locateFile;
  if (options.wasmBinary) settings.wasmBinary = options.wasmBinary;
  else if (isNode()) settings.wasmBinary = await nodeWasmBinary();
  return new Quorvane(await createQuorvaneCore(settings));
}

export class Quorvane {
  constructor(core) {
    this.core = core;
  }

  /** A fresh workspace with the window's starting texts. */
  createWorkspace({ decimalSeparator = '.' } = {}) {
    return new Workspace(this.core, decimalSeparator);
  }
}

function checkIndex(name, value, lowest, highest) {
  if (!Number.isInteger(value) || value < lowest || value > highest) {
    throw new RangeError(`${name} ${value} is not a whole number from ${lowest} to ${highest}`);
  }
}

function fieldId(name) {
  const id = FIELDS.indexOf(name);
  if (id < 0) throw new RangeError(`no field ${name}: one of ${FIELDS.join(', ')}`);
  return id;
}

function curveId(name) {
  const id = CURVES.indexOf(name);
  if (id < 0) throw new RangeError(`no curve ${name}: Series1 or Series2`);
  return id;
}

export class Workspace {
  #core;
  #handle;

  constructor(core, decimalSeparator) {
    this.#core = core;
    this.#handle = this.#withBytes(encoder.encode(decimalSeparator),
      (pointer, size) => core._qv_workspace_create(pointer, size));
  }

  /** Frees the workspace's memory; the object cannot be used afterwards. */
  dispose() {
    if (this.#handle) this.#core._qv_workspace_destroy(this.#handle);
    this.#handle = 0;
  }

  get rowCount() {
    return this.#core._qv_row_count(this.#live());
  }

  set rowCount(count) {
    checkIndex('row count', count, 1, ROW_LIMIT);
    this.#edited(this.#core._qv_set_row_count(this.#live(), count));
  }

  cell(column, row) {
    checkIndex('column', column, 0, 2);
    checkIndex('row', row, 0, ROW_LIMIT);
    this.#core._qv_cell_text(this.#live(), column, row);
    return this.#slot();
  }

  setCell(column, row, text) {
    checkIndex('column', column, 0, 2);
    checkIndex('row', row, 0, ROW_LIMIT);
    this.#edited(this.#withBytes(encoder.encode(text),
      (pointer, size) => this.#core._qv_set_cell_text(this.#live(), column, row, pointer, size)));
  }

  field(name) {
    this.#core._qv_field_text(this.#live(), fieldId(name));
    return this.#slot();
  }

  setField(name, text) {
    const id = fieldId(name);
    this.#withBytes(encoder.encode(text),
      (pointer, size) => this.#core._qv_set_field_text(this.#live(), id, pointer, size));
  }

  /** "Load" of a file's bytes, chosen under `name` (shown in Edit1). */
  load(bytes, name) {
    const nameBytes = encoder.encode(name);
    return this.#withBytes(bytes instanceof Uint8Array ? bytes : new Uint8Array(bytes), (pointer, size) =>
      this.#withBytes(nameBytes, (namePointer, nameSize) =>
        this.#outcome(this.#core._qv_load(this.#live(), pointer, size, namePointer, nameSize))));
  }

  /**
   * The import of a file's bytes, chosen under `name`, with quorvane-calc
   * import's options as an object: { '--delimiter': ';', '--decimal': ',',
   * '--columns': '2,3', '--position-unit': 'cm', '--dose-unit': 'uGy/s',
   * '--spacing': '0.5', '--table-speed': ..., '--centre': true }. Fills the
   * table (never through the header test) and runs "draw"; the import's dose
   * unit sets the quantity. importReport() then tells what it found.
   */
  import(bytes, name, options = {}) {
    const lines = Object.entries(options).filter(([, value]) => value !== undefined && value !== false)
      .map(([key, value]) => (value === true ? key : `${key}=${value}`)).join('\n');
    const nameBytes = encoder.encode(name);
    const optionBytes = encoder.encode(lines);
    return this.#withBytes(bytes instanceof Uint8Array ? bytes : new Uint8Array(bytes), (pointer, size) =>
      this.#withBytes(nameBytes, (namePointer, nameSize) =>
        this.#withBytes(optionBytes, (optionsPointer, optionsSize) =>
          this.#outcome(this.#core._qv_import(this.#live(), pointer, size, namePointer, nameSize,
            optionsPointer, optionsSize)))));
  }

  /** What the last import found, as quorvane-calc import --report --json; null after one that failed. */
  importReport() {
    this.#core._qv_import_report(this.#live());
    const text = this.#slot();
    return text === '' ? null : JSON.parse(text);
  }

  draw() {
    return this.#outcome(this.#core._qv_draw(this.#live()));
  }

  calMS() {
    return this.#outcome(this.#core._qv_calms(this.#live()));
  }

  calHS() {
    return this.#outcome(this.#core._qv_calhs(this.#live()));
  }

  /**
   * A curve's points as x and y side by side, a view on WebAssembly memory
   * (no copy): valid until the next call on this workspace.
   */
  curve(name) {
    const id = curveId(name);
    const count = this.#core._qv_curve_point_count(this.#live(), id);
    if (count === 0) return new Float64Array(0);
    const pointer = this.#core._qv_curve_points(this.#handle, id);
    return new Float64Array(this.#core.HEAPF64.buffer, pointer, 2 * count);
  }

  /** The clipboard's bytes, a view (no copy) valid until the next call. */
  clipboardBytes() {
    const size = this.#core._qv_clipboard_size(this.#live());
    const pointer = this.#core._qv_clipboard_text(this.#handle);
    return new Uint8Array(this.#core.HEAPU8.buffer, pointer, size);
  }

  clipboardText() {
    return decoder.decode(this.clipboardBytes());
  }

  /**
   * What the profile's second column holds, by quorvane-calc's --quantity
   * words: 'rate' (mGy/s, the start), 'dose' (mGy per rotation) or
   * 'relative'. Sets the readouts' units.
   */
  setQuantity(word) {
    const ok = this.#withBytes(encoder.encode(word),
      (pointer, size) => this.#core._qv_set_quantity(this.#live(), pointer, size));
    if (!ok) throw new RangeError(`no quantity ${word}: rate, dose or relative`);
  }

  /**
   * The language of the error texts: 'en', 'ja', or '' for the texts as
   * always (the Japanese messages, no line saying where the error happened).
   */
  setLanguage(code) {
    const ok = this.#withBytes(encoder.encode(code),
      (pointer, size) => this.#core._qv_set_language(this.#live(), pointer, size));
    if (!ok) throw new RangeError(`no language ${code}: en, ja or ''`);
  }

  /**
   * The rotation time in seconds as typed (quorvane-calc --rotation-time), or
   * null for none: with one, the readouts of a dose-rate profile carry doses
   * per rotation.
   */
  setRotationTime(text) {
    if (text === null) {
      this.#core._qv_set_rotation_time(this.#live(), 0, 0);
      return;
    }
    this.#withBytes(encoder.encode(text),
      (pointer, size) => this.#core._qv_set_rotation_time(this.#live(), pointer, size));
  }

  /** The readouts as `quorvane-calc --json` writes them: one line of JSON and its LF. */
  readoutsJson() {
    this.#core._qv_readouts_json(this.#live());
    return this.#slot();
  }

  readouts() {
    return JSON.parse(this.readoutsJson());
  }

  /**
   * The readouts of what the curves show, as the window's panel gives them:
   * a Load that failed before its draw, or a CalMS or CalHS that failed
   * before its output, leaves the curve and so the readouts of the action
   * before (readouts() has none after a failure).
   */
  shownReadoutsJson() {
    this.#core._qv_shown_readouts_json(this.#live());
    return this.#slot();
  }

  shownReadouts() {
    return JSON.parse(this.shownReadoutsJson());
  }

  /** File > Save profile table as...: the file's text, or the refusal. */
  profileTableFileText() {
    const ok = this.#core._qv_profile_table_file_text(this.#live());
    const text = this.#slot();
    return ok ? { ok: true, text } : { ok: false, errorBoxText: text };
  }

  /** File > Save accumulated profile as... .txt: the clipboard text. */
  accumulatedProfileText() {
    return this.clipboardText();
  }

  /** File > Save accumulated profile as... .csv. */
  accumulatedProfileCsv() {
    this.#core._qv_accumulated_profile_csv(this.#live());
    return this.#slot();
  }

  /**
   * What the last action did through the workspace: { headerLine (true,
   * false, or null before a Load's header test decided), cellsWritten,
   * series1Emptied, series2Emptied, resultsWritten }. A page tells from it
   * what a failed action left on the chart, as the window's panel does.
   */
  lastAction() {
    this.#core._qv_last_action(this.#live());
    const trace = JSON.parse(this.#slot());
    return {
      headerLine: trace.header_line,
      cellsWritten: trace.cells_written,
      series1Emptied: trace.series1_emptied,
      series2Emptied: trace.series2_emptied,
      resultsWritten: trace.results_written,
    };
  }

  /**
   * The approach to equilibrium h(L) of the measured profile at `pointCount`
   * lengths from 0 to L_max: { points: [L0, h0, L1, h1, ...] (empty where h
   * is unavailable), equilibriumLength: L_eq or null }.
   */
  approachCurve(pointCount = 201) {
    checkIndex('point count', pointCount, 0, 100000);
    this.#core._qv_approach_curve(this.#live(), pointCount);
    const curve = JSON.parse(this.#slot());
    return { points: curve.points, equilibriumLength: curve.equilibrium_length };
  }

  /** Every readout's { section, key, name, definition }, in the catalogue's order. */
  readoutCatalogue() {
    this.#core._qv_readout_catalogue(this.#live());
    return JSON.parse(this.#slot());
  }

  /** The number text of a value in the workspace's separator: 0.25 -> "0.25" or "0,25". */
  numberText(value) {
    if (typeof value !== 'number') throw new TypeError(`${value} is not a number`);
    this.#core._qv_number_text(this.#live(), value);
    return this.#slot();
  }

  /**
   * The short text of a value in the workspace's separator, as the readouts
   * panel and the report show a readout: the number text rounded to 6
   * significant digits, trailing zeros dropped. 31.8092349774946 -> "31.8092"
   * or "31,8092"; 1234567 -> "1.23457E6". The full text is numberText's.
   */
  shortNumberText(value) {
    if (typeof value !== 'number') throw new TypeError(`${value} is not a number`);
    this.#core._qv_short_number_text(this.#live(), value);
    return this.#slot();
  }

  /** number(t) of a text, as an action reads a field; null where it is no number. */
  parseNumber(text) {
    const ok = this.#withBytes(encoder.encode(text),
      (pointer, size) => this.#core._qv_parse_number(this.#live(), pointer, size));
    return ok ? this.#core._qv_number_value(this.#handle) : null;
  }

  /** The decimal separator every later action reads and writes numbers with. */
  setDecimalSeparator(separator) {
    this.#withBytes(encoder.encode(separator),
      (pointer, size) => this.#core._qv_set_decimal_separator(this.#live(), pointer, size));
  }

  /** The error box's text when the system clipboard refuses the profile text. */
  clipboardRefusedText() {
    this.#core._qv_clipboard_refused(this.#live());
    return this.#slot();
  }

  #live() {
    if (!this.#handle) throw new Error('the workspace has been disposed of');
    return this.#handle;
  }

  // The text the last call put into the workspace's slot.
  #slot() {
    const pointer = this.#core._qv_text_data(this.#handle);
    const size = this.#core._qv_text_size(this.#handle);
    return decoder.decode(this.#core.HEAPU8.subarray(pointer, pointer + size));
  }

  #outcome(ok) {
    if (ok) return { ok: true };
    return { ok: false, errorBoxText: this.#slot() };
  }

  #edited(ok) {
    if (!ok) throw new RangeError(this.#slot());
  }

  // Copies bytes into WebAssembly memory for one call.
  #withBytes(bytes, call) {
    const pointer = this.#core._malloc(Math.max(bytes.length, 1));
    try {
      this.#core.HEAPU8.set(bytes, pointer);
      return call(pointer, bytes.length);
    } finally {
      this.#core._free(pointer);
    }
  }
}
