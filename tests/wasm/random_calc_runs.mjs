// Seeded random profiles and parameters for the comparison of the native
// and the WebAssembly quorvane-calc (scripts/test-wasm):
//   node tests/wasm/random_calc_runs.mjs SEED COUNT FOLDER
// writes COUNT profile files into FOLDER and prints one command line per run
// in the form of tests/cli/fixtures/runs.txt (LOCALE ACTION FILE OPTION...),
// every word quoted for the shell. The same seed gives the same files and
// runs. The profiles are dose-like (a flat top with penumbrae and tails,
// sometimes noisy, descending or with a header line), the parameters mostly
// sensible, sometimes at the refusals and the floating-point faults.
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [seedText, countText, folder] = process.argv.slice(2);
if (!folder) {
  console.error('usage: random_calc_runs.mjs SEED COUNT FOLDER');
  process.exit(2);
}

// mulberry32: a small seeded generator, the same sequence on every Node.
let state = Number(seedText) >>> 0;
function random() {
  state = (state + 0x6d2b79f5) >>> 0;
  let t = state;
  t = Math.imul(t ^ (t >>> 15), t | 1);
  t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
  return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
}
const below = (n) => Math.floor(random() * n);
const pick = (items) => items[below(items.length)];
const chance = (p) => random() < p;

// A decimal text with `digits` digits after the point, in the locale's separator.
function decimal(value, digits, separator) {
  return value.toFixed(digits).replace('.', separator);
}

// Dose rate at distance d from the centre: flat top of half width h, a
// penumbra of width w, a low tail.
function dose(d, h, w, peak, tail) {
  const x = Math.abs(d);
  if (x <= h) return peak;
  if (x <= h + w) {
    const s = (x - h) / w;
    return peak * (1 - s * s * (3 - 2 * s)) + tail * s;
  }
  return tail / (1 + (x - h - w) / (4 * w));
}

function profileFile(index, separator) {
  const count = chance(0.05) ? 1026 + below(20) : chance(0.1) ? 2 + below(8) : 20 + below(1006);
  const spacing = pick([0.05, 0.1, 0.2, 0.25, 0.5, 1, 0.3, 0.125]) * (chance(0.1) ? -1 : 1);
  const start = -spacing * Math.floor(count / 2) + (chance(0.2) ? decimalShift() : 0);
  const h = 0.5 + random() * count * Math.abs(spacing) * 0.2;
  const w = 0.2 + random() * 5;
  const peak = pick([1, 10, 24.6, 100, 1e-3, 5e4]) * (0.5 + random());
  const tail = peak * random() * 0.05;
  const noise = chance(0.3) ? peak * 0.01 : 0;
  const lineEnd = chance(0.2) ? '\r\n' : '\n';
  const digits = below(4) + 1;
  const lines = [];
  if (chance(0.5)) {
    lines.push(decimal(pick([0.5, 0.625, 1, 1.25, 5, 10]), 3, separator) + '\t' + pick([1, 2, 4, 8, 16, 32, 64]));
  }
  for (let i = 0; i < count; ++i) {
    const position = start + i * spacing;
    const value = Math.max(0, dose(position, h, w, peak, tail) + (random() - 0.5) * noise);
    lines.push(decimal(position, 4, separator) + '\t' + decimal(value, digits, separator));
  }
  if (chance(0.03)) lines[below(lines.length)] += 'x';  // a cell that is no number
  const path = join(folder, `profile_${index}.txt`);
  writeFileSync(path, lines.join(lineEnd) + (chance(0.8) ? lineEnd : ''));
  return path;
}

function decimalShift() {
  return (random() - 0.5) * 2;
}

function parameter(separator, sensible, wild) {
  return chance(0.93) ? sensible() : pick(wild).replace('.', separator);
}

function options(action, separator) {
  const words = [];
  if (chance(0.5)) {
    words.push('--slice-width', parameter(separator, () => decimal(pick([0.5, 0.625, 1, 1.25, 2.5, 5, 10]), below(3) + 1, separator),
      ['0', '-1', '1e200', '', 'abc', '1e400']));
  }
  if (chance(0.5)) {
    words.push('--slice-number', parameter(separator, () => String(pick([1, 2, 4, 8, 16, 32, 64, 128])),
      ['0', '3.5', '1e-300', '']));
  }
  if (chance(0.8)) {
    words.push('--pitch', parameter(separator, () => decimal(0.1 + random() * 1.9, below(6) + 1, separator),
      ['0', '-0.5', '1e-4950', '0.0001', '1e300', '.']));
  }
  if (action !== 'draw' && chance(0.8)) {
    words.push('--rotations', parameter(separator, () => String(1 + below(200)),
      ['0', '-3', '2.5', '2147483647', '$10', '']));
  }
  return words;
}

const outputs = [[], [], ['--summary'], ['--summary'], ['--readouts'], ['--json'], ['--format', 'csv']];
const quote = (word) => `'${word.replace(/'/g, `'\\''`)}'`;
for (let i = 0; i < Number(countText); ++i) {
  const locale = chance(0.25) ? pick(['de_DE.UTF-8', 'fr_FR.UTF-8']) : 'C';
  const separator = locale === 'C' ? '.' : ',';
  const file = profileFile(i, locale === 'C' ? '.' : ',');
  const action = pick(['draw', 'ms', 'ms', 'hs', 'hs']);
  const words = [locale, action, file, ...options(action, locale === 'C' ? '.' : ',')];
  if (action !== 'draw') words.push(...pick(outputs));
  else if (chance(0.4)) words.push(pick(['--readouts', '--json']));
  // The readouts' units and the dose per rotation (a rotation time with
  // another quantity than a rate is a usage error).
  if (chance(0.25)) words.push('--quantity', pick(['rate', 'rate', 'dose', 'relative']));
  if (chance(0.25)) words.push('--rotation-time', pick(['0.5', '1', '0.33', '0', '-1', 'x']).replace('.', separator));
  console.log(words.map(quote).join(' '));
}
