// "CalHS" at its worst case through the JavaScript module, as a page calls
// it (scripts/bench-wasm): the profile of bench/bench_inputs.cpp loaded from
// its file text, the fields typed, then `runs` timed calls after a warm-up
// of workspace.calHS() alone, and of calHS() with what a page then reads:
// the Series2 view and the clipboard text as a string.
//   node bench/module_calhs_timing.mjs PROFILE_FILE [RUNS]
// Prints lines as bench/calhs_timing.cpp does: name, median ms, fastest ms, runs.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const [profileFile, runsText = '30'] = process.argv.slice(2);
const runs = Math.max(1, Number(runsText));
const root = join(dirname(fileURLToPath(import.meta.url)), '..');
const { loadQuorvane } = await import(join(root, 'build', 'wasm', 'quorvane.js'));

const quorvane = await loadQuorvane();
const workspace = quorvane.createWorkspace();
const loaded = workspace.load(readFileSync(profileFile), 'bench_profile.txt');
if (!loaded.ok) throw new Error(loaded.errorBoxText);
for (const [field, text] of Object.entries({ EditSW: '0.5', EditSN: '64', EditBP: '0.95657', EditnRot: '160' })) {
  workspace.setField(field, text);
}

function time(name, run) {
  run();
  const times = [];
  for (let i = 0; i < runs; ++i) {
    const start = performance.now();
    run();
    times.push(performance.now() - start);
  }
  times.sort((a, b) => a - b);
  console.log(`${name}\t${times[times.length >> 1].toFixed(3)}\t${times[0].toFixed(3)}\t${runs}`);
}

time('module.calHS()', () => {
  const outcome = workspace.calHS();
  if (!outcome.ok) throw new Error(outcome.errorBoxText);
});
let points = 0;
time('module.calHS()+Series2+clipboardText()', () => {
  workspace.calHS();
  points = workspace.curve('Series2').length / 2;
  if (workspace.clipboardText().length === 0) throw new Error('no profile text');
});
console.log(`series2\t${points} points`);
