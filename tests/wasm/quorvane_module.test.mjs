// The JavaScript module (build/wasm/quorvane.js) against the native
// quorvane-calc: the same profile through "Load" and an action must give the
// clipboard text, the CSV and the readouts' JSON that the native program
// prints for it, byte for byte; and the workspace behaves as the window's
// state: errors in the error box's words, what an action wrote stays,
// curves as views on WebAssembly memory.
// Run by scripts/test-wasm: node --test tests/wasm/*.test.mjs
// QUORVANE_NATIVE_CALC names the native program (build/release's by default).
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const { loadQuorvane } = await import(join(root, 'build', 'wasm', 'quorvane.js'));
const quorvane = await loadQuorvane();

const nativeCalc = process.env.QUORVANE_NATIVE_CALC ??
  join(root, 'build', 'release', 'src', 'cli', 'quorvane-calc');
const examples = ['axial_4x5mm_header.txt', 'helical_16x0.625mm_noheader.txt', 'wide_64x0.5mm_crlf.txt'];
const example = (name) => join(root, 'examples', name);

// The native program's run of `args` in the examples' folder (so that JSON
// names the file as the module was told to): its standard output, or with
// `status` 1 its standard error.
function native(args, locale = 'C', status = 0) {
  assert.ok(existsSync(nativeCalc), `no native quorvane-calc at ${nativeCalc}`);
  const run = spawnSync(nativeCalc, args, {
    cwd: join(root, 'examples'), env: { ...process.env, LC_ALL: locale }, encoding: 'buffer',
    maxBuffer: 1 << 26,
  });
  assert.equal(run.status, status, run.stderr.toString());
  return (status === 0 ? run.stdout : run.stderr).toString();
}

function loaded(name, options) {
  const workspace = quorvane.createWorkspace(options);
  assert.deepEqual(workspace.load(readFileSync(example(name)), name), { ok: true });
  return workspace;
}

const scans = [
  { action: 'ms', run: (w) => w.calMS(), fields: { EditSW: '5', EditSN: '4', EditBP: '0.75', EditnRot: '12' } },
  { action: 'hs', run: (w) => w.calHS(), fields: { EditSW: '0.625', EditSN: '16', EditBP: '1.5' } },
  { action: 'hs', run: (w) => w.calHS(), fields: { EditSW: '0.5', EditSN: '64', EditBP: '0.95657', EditnRot: '160' } },
];
const options = { EditSW: '--slice-width', EditSN: '--slice-number', EditBP: '--pitch', EditnRot: '--rotations' };

for (const name of examples) {
  for (const scan of scans) {
    const args = Object.entries(scan.fields).flatMap(([field, text]) => [options[field], text]);
    test(`${scan.action} ${name} ${args.join(' ')}: the native program's texts`, () => {
      const workspace = loaded(name);
      for (const [field, text] of Object.entries(scan.fields)) workspace.setField(field, text);
      assert.deepEqual(scan.run(workspace), { ok: true });
      assert.equal(workspace.clipboardText(), native([scan.action, name, ...args]));
      assert.equal(workspace.accumulatedProfileCsv(), native([scan.action, name, ...args, '--format', 'csv']));
      assert.equal(workspace.readoutsJson(), native([scan.action, name, ...args, '--json']));
      assert.equal(`PeakValue\t${workspace.field('EditMax')}\nFWHM(mm)\t${workspace.field('EditFWHM')}\n`,
        native([scan.action, name, ...args, '--summary']));
      workspace.dispose();
    });
  }
}

test('a workspace with a decimal comma reads and writes commas, as the native program in de_DE', () => {
  const folder = mkdtempSync(join(tmpdir(), 'quorvane-module-'));
  const file = join(folder, 'axial_comma.txt');
  writeFileSync(file, readFileSync(example('axial_4x5mm_header.txt'), 'latin1').replaceAll('.', ','), 'latin1');
  const workspace = quorvane.createWorkspace({ decimalSeparator: ',' });
  assert.deepEqual(workspace.load(readFileSync(file), file), { ok: true });
  assert.equal(workspace.field('EditBP'), '1,0', "the window's starting pitch in the workspace's separator");
  workspace.setField('EditBP', '0,75');
  workspace.setField('EditnRot', '3');
  assert.deepEqual(workspace.calMS(), { ok: true });
  const args = ['ms', file, '--pitch', '0,75', '--rotations', '3'];
  assert.equal(workspace.clipboardText(), native(args, 'de_DE.UTF-8'));
  assert.equal(workspace.readoutsJson(), native([...args, '--json'], 'de_DE.UTF-8'));
  workspace.dispose();
  rmSync(folder, { recursive: true });
});

test('the quantity and the rotation time set the readouts as --quantity and --rotation-time do', () => {
  const name = 'axial_4x5mm_header.txt';
  const cases = [
    { quantity: 'dose', rotationTime: null, args: ['--quantity', 'dose'] },
    { quantity: 'rate', rotationTime: '0.5', args: ['--quantity', 'rate', '--rotation-time', '0.5'] },
    { quantity: 'relative', rotationTime: null, args: ['--quantity', 'relative'] },
    { quantity: 'dose', rotationTime: '1', args: ['--quantity', 'dose'] },  // no doses from doses
  ];
  for (const c of cases) {
    const workspace = loaded(name);
    workspace.setQuantity(c.quantity);
    workspace.setRotationTime(c.rotationTime);
    assert.deepEqual(workspace.calHS(), { ok: true });
    assert.equal(workspace.readoutsJson(), native(['hs', name, ...c.args, '--json']), c.args.join(' '));
    workspace.dispose();
  }
  assert.throws(() => quorvane.createWorkspace().setQuantity('gray'), RangeError);
});

test('curves are views of x and y side by side, Series2 as the clipboard lists it', () => {
  const workspace = loaded('wide_64x0.5mm_crlf.txt');
  const measured = workspace.curve('Series1');
  assert.equal(measured.length, 2 * 161);
  const firstRow = [workspace.cell(1, 1), workspace.cell(2, 1)].map(Number);
  assert.deepEqual([measured[0], measured[1]], firstRow);
  assert.deepEqual(workspace.calHS(), { ok: true });
  const accumulated = workspace.curve('Series2');
  const lines = workspace.clipboardText().trimEnd().split('\r\n');
  assert.equal(accumulated.length, 2 * lines.length);
  lines.forEach((line, i) => {
    const [x, y] = line.split('\t').map(Number);
    assert.equal(accumulated[2 * i], x);
    assert.ok(Math.abs(accumulated[2 * i + 1] - y) <= Math.abs(y) * 1e-14, `sample ${i}`);
  });
  assert.equal(workspace.clipboardBytes().length, Buffer.byteLength(workspace.clipboardText()));
  workspace.dispose();
});

test('an error ends the action with the error box text; what it wrote stays', () => {
  const workspace = loaded('axial_4x5mm_header.txt');
  assert.deepEqual(workspace.calMS(), { ok: true });
  const profile = workspace.clipboardText();
  workspace.setField('EditBP', 'x');
  assert.deepEqual(workspace.calHS(), { ok: false, errorBoxText: "'x' は浮動小数点数ではありません." });
  assert.equal(workspace.clipboardText(), profile);
  assert.equal(workspace.readouts().accumulated, undefined, 'no accumulated readouts after a failure');
  workspace.setField('EditBP', '1.0');
  workspace.setField('EditnRot', '0');
  assert.deepEqual(workspace.calMS(), { ok: false, errorBoxText: '回転数 (0) は 1 以上でなければなりません.' });
  workspace.setCell(2, 3, 'abc');
  assert.deepEqual(workspace.draw(), { ok: false, errorBoxText: "'abc' は浮動小数点数ではありません." });
  workspace.dispose();
});

test('the error box speaks the language set, as quorvane-calc --lang does', () => {
  const file = 'axial_4x5mm_header.txt';
  for (const [code, lang] of [['en', ['--lang', 'en']], ['ja', ['--lang', 'ja']], ['', []]]) {
    const workspace = loaded(file);
    workspace.setLanguage(code);
    workspace.setField('EditBP', 'x');
    assert.deepEqual(workspace.calHS(), {
      ok: false, errorBoxText: native(['hs', file, '--pitch', 'x', ...lang], 'C', 1).trimEnd(),
    });
    workspace.setField('EditBP', '1.0');
    workspace.setField('EditnRot', '0');
    assert.deepEqual(workspace.calMS(), {
      ok: false, errorBoxText: native(['ms', file, '--rotations', '0', ...lang], 'C', 1).trimEnd(),
    });
    workspace.dispose();
  }
  assert.throws(() => quorvane.createWorkspace().setLanguage('fr'), RangeError);
});

test('Load fills the table, the fields and the name; an empty name changes nothing', () => {
  const workspace = quorvane.createWorkspace();
  assert.equal(workspace.rowCount, 1024);
  assert.deepEqual(workspace.load(new TextEncoder().encode('5\t4\n-1\t0\n0\t8\n1\t0\n'), 'a.txt'), { ok: true });
  assert.deepEqual(['Edit1', 'EditSW', 'EditSN', 'EditMax', 'EditFWHM'].map((f) => workspace.field(f)),
    ['a.txt', '5', '4', '8', '0']);
  assert.equal(workspace.rowCount, 5);
  assert.deepEqual([0, 1, 2].map((column) => workspace.cell(column, 2)), ['2', '0', '8']);
  assert.deepEqual(workspace.load(new Uint8Array([49]), ''), { ok: true });
  assert.equal(workspace.field('Edit1'), 'a.txt');
  const empty = workspace.load(new Uint8Array(0), 'empty.txt');
  assert.deepEqual(empty, { ok: false, errorBoxText: native(['draw', '/dev/null'], 'C', 1).trimEnd() });
  assert.equal(workspace.field('Edit1'), 'empty.txt');
  workspace.dispose();
});

test('the table saved as a profile file loads back to the same rows', () => {
  const workspace = loaded('axial_4x5mm_header.txt');
  workspace.setCell(1, 5, '-28.9');
  const saved = workspace.profileTableFileText();
  assert.equal(saved.ok, true);
  const again = quorvane.createWorkspace();
  assert.deepEqual(again.load(new TextEncoder().encode(saved.text), 'saved.txt'), { ok: true });
  assert.equal(again.rowCount, workspace.rowCount);
  for (let row = 1; row < workspace.rowCount - 1; ++row) {
    for (const column of [1, 2]) assert.equal(again.cell(column, row), workspace.cell(column, row));
  }
  workspace.setCell(2, 1, 'a\tb');
  const refused = workspace.profileTableFileText();
  assert.equal(refused.ok, false);
  assert.match(refused.errorBoxText, /1/);
  workspace.dispose();
  again.dispose();
});

test('wrong names and indexes are refused before they reach the core', () => {
  const workspace = quorvane.createWorkspace();
  assert.throws(() => workspace.field('EditXY'), RangeError);
  assert.throws(() => workspace.setCell(3, 1, '1'), RangeError);
  assert.throws(() => workspace.cell(1, -1), RangeError);
  assert.throws(() => { workspace.rowCount = 0; }, RangeError);
  assert.throws(() => workspace.curve('Series3'), RangeError);
  workspace.dispose();
  assert.throws(() => workspace.draw(), /disposed/);
});

test('lastAction tells what a Load, a draw and an accumulation did before they ended', () => {
  const workspace = quorvane.createWorkspace();
  const trace = (outcome) => ({ ok: outcome.ok, ...workspace.lastAction() });
  const none = { cellsWritten: false, series1Emptied: false, series2Emptied: false, resultsWritten: false };
  const bytes = (text) => new TextEncoder().encode(text);
  const cases = [
    // The first line's second part is no number: the header test itself ends the load.
    ['title line', () => workspace.load(bytes('mm\tdose\n1\t2\n'), 'titles.txt'), { ok: false, headerLine: null, ...none }],
    ['header, then a bad cell', () => workspace.load(bytes('5\t4\n-1\t0\n0\tx\n'), 'bad.txt'),
      { ok: false, headerLine: true, ...none, cellsWritten: true, series1Emptied: true }],
    ['data from line 1', () => workspace.load(bytes('-1\t0\n0\t3\n1\t0\n'), 'a.txt'),
      { ok: true, headerLine: false, ...none, cellsWritten: true, series1Emptied: true, resultsWritten: true }],
    ['draw', () => workspace.draw(), { ok: true, headerLine: null, ...none, series1Emptied: true, resultsWritten: true }],
    ['CalMS on a pitch that is no number', () => {
      workspace.setField('EditBP', 'x');
      return workspace.calMS();
    }, { ok: false, headerLine: null, ...none }],
  ];
  for (const [name, run, expected] of cases) assert.deepEqual(trace(run()), expected, name);
  workspace.setField('EditBP', '1');
  assert.deepEqual(trace(workspace.calHS()),
    { ok: true, headerLine: null, ...none, series2Emptied: true, resultsWritten: true });
  workspace.dispose();
});

test('shown readouts keep what the curves show after an action that failed before emptying its curve', () => {
  const workspace = loaded('axial_4x5mm_header.txt');
  assert.deepEqual(workspace.calMS(), { ok: true });
  const before = workspace.shownReadouts();
  assert.equal(workspace.shownReadoutsJson(), workspace.readoutsJson());
  workspace.setField('EditBP', 'x');
  assert.equal(workspace.calHS().ok, false);
  workspace.setField('EditBP', '1.0');
  assert.deepEqual(workspace.shownReadouts().accumulated, before.accumulated);
  assert.equal(workspace.readouts().accumulated, undefined);
  // A Load whose first line is a title: Series1 still shows the example.
  assert.equal(workspace.load(new TextEncoder().encode('mm\tdose\n'), 'titles.txt').ok, false);
  assert.deepEqual(workspace.shownReadouts().measured, before.measured);
  assert.equal(workspace.readouts().measured.centre_interpolated, null);
  // A draw that fails empties Series1: nothing measured is shown.
  workspace.setCell(2, 1, 'abc');
  assert.equal(workspace.draw().ok, false);
  assert.equal(workspace.shownReadouts().measured.centre_interpolated, null);
  assert.deepEqual(workspace.approachCurve(), { points: [], equilibriumLength: null });
  workspace.dispose();
});

test('the approach curve runs from 0 to L_max and marks the equilibrium length of the readouts', () => {
  const workspace = loaded('long_phantom_16x1.25mm_header.txt');
  const { points, equilibriumLength } = workspace.approachCurve(201);
  assert.equal(points.length, 2 * 201);
  assert.deepEqual([points[0], points[1]], [0, 0]);
  const measured = workspace.readouts().measured;
  assert.equal(equilibriumLength, measured.equilibrium_length_98);
  const lMax = points[2 * 200];
  assert.ok(Math.abs(lMax - 2 * Math.min(measured.centre_interpolated - measured.range_start,
    measured.range_end - measured.centre_interpolated)) < 1e-9);
  workspace.dispose();
});

test('number texts and number(t) in the workspace separator, which can change', () => {
  const workspace = quorvane.createWorkspace({ decimalSeparator: ',' });
  const cases = [[0.25, '0,25'], [0.00005, '5E-5'], [-2, '-2'], [1234567890123456, '1,23456789012346E15']];
  for (const [value, text] of cases) assert.equal(workspace.numberText(value), text);
  assert.equal(workspace.parseNumber(' 0,75 '), 0.75);
  assert.equal(workspace.parseNumber('0.75'), null);
  assert.equal(workspace.parseNumber(''), null);
  workspace.setDecimalSeparator('.');
  assert.equal(workspace.numberText(0.25), '0.25');
  assert.equal(workspace.parseNumber('0.75'), 0.75);
  assert.equal(workspace.field('EditBP'), '1,0', 'a new separator leaves the texts as they are');
  assert.equal(workspace.clipboardRefusedText(), 'クリップボードを開くことができません.');
  const catalogue = workspace.readoutCatalogue();
  assert.deepEqual(catalogue.find((entry) => entry.key === 'ctdi100'),
    { section: 'measured', key: 'ctdi100', name: 'CTDI100', definition: 'integral over c +/- 50 mm / W' });
  workspace.dispose();
});

test('short number texts: 6 significant digits of the full text, in the workspace separator', () => {
  const workspace = quorvane.createWorkspace({ decimalSeparator: '.' });
  const cases = [
    [95.5825282344292, '95.5825', '95,5825'], [1.234565, '1.23457', '1,23457'],
    [0.000123456789, '0.000123457', '0,000123457'], [0.0000123456, '1.23456E-5', '1,23456E-5'],
    [999999.7, '1E6', '1E6'], [1234567, '1.23457E6', '1,23457E6'], [-2.5, '-2.5', '-2,5'],
    [100, '100', '100'], [-0, '0', '0'],
  ];
  for (const [value, point, comma] of cases) {
    workspace.setDecimalSeparator('.');
    assert.equal(workspace.shortNumberText(value), point, `${value}`);
    workspace.setDecimalSeparator(',');
    assert.equal(workspace.shortNumberText(value), comma, `${value}`);
  }
  // Any value: the short text reads back within half a unit of its 6th digit.
  workspace.setDecimalSeparator('.');
  let seed = 30;
  for (let run = 0; run < 200; run += 1) {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    const value = (seed / 2147483648 - 0.5) * 10 ** ((seed % 17) - 8);
    const shown = workspace.parseNumber(workspace.shortNumberText(value));
    assert.ok(Math.abs(shown - value) <= 5.000001e-6 * Math.abs(value), `${value} -> ${shown}`);
  }
  assert.throws(() => workspace.shortNumberText('1'), TypeError);
  workspace.dispose();
});

test('the import fills the table as quorvane-calc --import does, with its options and its report', () => {
  const fixtures = join(root, 'tests', 'import', 'fixtures');
  const cases = [
    { file: 'german_excel_semicolon.csv', options: {}, args: [] },
    { file: 'german_excel_semicolon.csv', options: { '--spacing': '1', '--centre': true }, args: ['--spacing', '1', '--centre'] },
  ];
  for (const c of cases) {
    const workspace = quorvane.createWorkspace();
    const path = join(fixtures, c.file);
    assert.deepEqual(workspace.import(readFileSync(path), path, c.options), { ok: true });
    assert.deepEqual(workspace.lastAction(),
      { headerLine: null, cellsWritten: true, series1Emptied: true, series2Emptied: false, resultsWritten: true });
    assert.equal(workspace.readoutsJson(), native(['draw', '--import', path, ...c.args, '--json']), c.args.join(' '));
    assert.deepEqual(workspace.importReport(), JSON.parse(native(['import', path, ...c.args, '--report', '--json'])));
    workspace.setField('EditSW', '5');
    workspace.setField('EditSN', '4');
    assert.deepEqual(workspace.calMS(), { ok: true });
    assert.equal(workspace.clipboardText(),
      native(['ms', '--import', path, ...c.args, '--slice-width', '5', '--slice-number', '4']));
    workspace.dispose();
  }
  const workspace = quorvane.createWorkspace();
  const refused = workspace.import(new TextEncoder().encode('a;b\nc;d\n'), 'words.csv');
  assert.equal(refused.ok, false);
  assert.equal(workspace.importReport(), null);
  assert.deepEqual(workspace.import(new Uint8Array(0), 'x.csv', { '--delimiter': 'pipe' }).ok, false);
  workspace.dispose();
});
