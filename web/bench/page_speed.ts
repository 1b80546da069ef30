// The page's speed in Debian's chromium, printed (a benchmark, not a test):
//  - page load to ready: the single file opened from disk (file://), and
//    index.html from a server on this machine;
//  - "Load" of a 1 025-line profile: from the file dialog's OK (the file
//    input's change) to the chart painted;
//  - "CalHS" at its worst case (n 1 025, 0.1 mm, 64 x 0.5 mm, pitch 0.95657
//    over 160 rotations: T = 48 976, 50 001 samples): from the click to the
//    chart painted;
//  - a key typed into a table cell: from the key to the next frame, with
//    that worst case on the chart.
// Median and slowest of RUNS runs (5 unless given). Run by scripts/bench-web.
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import type { Page } from 'playwright-core';
import { launch, openPage, serve, settled, typeInto, webFolder } from '../e2e/browser';

const runs = Math.max(1, Number(process.argv[2] ?? 5));
const folder = mkdtempSync(join(tmpdir(), 'quorvane-bench-'));
const worstCase = join(folder, 'worst_case_1025.txt');

// A flat top of 32 mm between smooth edges over a scatter tail, 1 025
// samples 0.1 mm apart, headed by the slice width and number 0.5 and 64.
function worstCaseProfile(): string {
  const lines = ['0.5\t64'];
  for (let i = 0; i < 1025; ++i) {
    const x = (i - 512) * 0.1;
    const edge = (d: number) => 1 / (1 + Math.exp(-d / 0.6));
    const dose = 20 * (edge(x + 16) - edge(x - 16)) + 0.6 * Math.exp(-Math.abs(x) / 12);
    lines.push(`${x.toFixed(2)}\t${dose.toFixed(4)}`);
  }
  return `${lines.join('\n')}\n`;
}

function summary(label: string, times: number[], unit = 'ms'): void {
  const sorted = [...times].sort((a, b) => a - b);
  const median = sorted[Math.floor(sorted.length / 2)];
  console.log(`${label.padEnd(58)} median ${median.toFixed(1).padStart(7)} ${unit}   slowest ${sorted[sorted.length - 1].toFixed(1).padStart(7)} ${unit}   (${times.length} runs)`);
}

// Arms a measurement: from the time stamp of the next `type` event on the
// element to the end of the frame that first shows the chart drawn after it
// (the frame's paint is done when a task posted in its animation frame runs).
async function armPaint(page: Page, selector: string, type: string): Promise<void> {
  await page.evaluate(([sel, kind]) => {
    const target = document.querySelector(sel)!;
    (window as unknown as { benchResult: Promise<number> }).benchResult = new Promise((resolve) => {
      target.addEventListener(kind, (event) => {
        const start = event.timeStamp;
        const frame = () => {
          if (window.quorvane!.page.chart.lastDrawn <= start) {
            requestAnimationFrame(frame);
            return;
          }
          const channel = new MessageChannel();
          channel.port1.onmessage = () => resolve(performance.now() - start);
          channel.port2.postMessage(null);
        };
        requestAnimationFrame(frame);
      }, { capture: true, once: true });
    });
  }, [selector, type]);
}

const measured = (page: Page) => page.evaluate(() => (window as unknown as { benchResult: Promise<number> }).benchResult);

// The time stamp of the next `type` event on the element, for a key typed.
async function armTimestamp(page: Page, selector: string, type: string): Promise<void> {
  await page.evaluate(([sel, kind]) => {
    const target = document.querySelector(sel)!;
    (window as unknown as { benchStamp: Promise<number> }).benchStamp = new Promise((resolve) => {
      target.addEventListener(kind, (event) => resolve(event.timeStamp), { capture: true, once: true });
    });
  }, [selector, type]);
}

const stamp = (page: Page) => page.evaluate(() => (window as unknown as { benchStamp: Promise<number> }).benchStamp);

async function main(): Promise<void> {
  writeFileSync(worstCase, worstCaseProfile());
  const served = await serve();
  const browser = await launch();
  const load = await import('node:os');
  console.log(`Quorvane page speed, chromium ${browser.browser.version()}, load average ${load.loadavg().map((v) => v.toFixed(2)).join(' ')}`);
  try {
    for (const [label, url] of [['ready, single file from disk (file://)', pathToFileURL(join(webFolder, 'quorvane.html')).href],
      ['ready, index.html over http (127.0.0.1)', served.url]] as const) {
      const times: number[] = [];
      for (let i = 0; i < runs; ++i) {
        const page = await openPage(browser.context, url);
        times.push(await page.evaluate(() => window.quorvane!.readyAt));
        await page.close();
      }
      summary(`page load to ready: ${label}`, times);
    }

    const page = await openPage(browser.context, served.url);
    const loads: number[] = [];
    for (let i = 0; i < runs; ++i) {
      await armPaint(page, '#OpenDialog1', 'change');
      const chooser = page.waitForEvent('filechooser');
      await page.click('#ButtonLoad');
      await (await chooser).setFiles(worstCase);
      loads.push(await measured(page));
      await settled(page);
    }
    summary('Load of 1 025 lines: dialog OK to chart painted', loads);

    await typeInto(page, 'EditBP', '0.95657');
    await typeInto(page, 'EditnRot', '160');
    const calculations: number[] = [];
    for (let i = 0; i < runs; ++i) {
      await armPaint(page, '#ButtonCalHS', 'click');
      await page.click('#ButtonCalHS');
      calculations.push(await measured(page));
      await settled(page);
    }
    const length = await page.evaluate(() => window.quorvane!.page.workspace.readouts().accumulated?.accumulated_length);
    summary(`CalHS worst case (L = ${length}): click to chart painted`, calculations);

    await page.locator('#StringGridRProf .grid-row[data-row="3"] .c2').click();
    const keys: number[] = [];
    for (let i = 0; i < Math.max(20, runs); ++i) {
      await armTimestamp(page, '#StringGridRProfEditor', 'keydown');
      await page.keyboard.press(String(i % 10));
      const start = await stamp(page);
      const next = await page.evaluate(() => new Promise<number>((resolve) => requestAnimationFrame(() => resolve(performance.now()))));
      keys.push(next - start);
    }
    summary('a key typed into a cell: key to the next frame', keys);
  } finally {
    await browser.close();
    await served.close();
  }
}

await main();
