// The steps and labels of a chart axis: "nice" steps of 1, 2 or 5 times a
// power of ten, every label of an axis with the decimals its step needs, in the
// page's decimal separator and without thousands separators, as the
// window's axes write them ("-2000", never "-2,000").
//   niceTicks(-31, 31, 6) -> [-30, -20, -10, 0, 10, 20, 30]
//   tickLabels([0, 0.5, 1], ',') -> ['0,0', '0,5', '1,0']

/** The step of about `count` intervals over the range. */
export function niceStep(min: number, max: number, count: number): number {
  const span = max - min;
  if (!(span > 0) || !Number.isFinite(span)) return 1;
  const rough = span / Math.max(1, count);
  const power = 10 ** Math.floor(Math.log10(rough));
  const fraction = rough / power;
  const nice = fraction < 1.5 ? 1 : fraction < 3 ? 2 : fraction < 7 ? 5 : 10;
  return nice * power;
}

/** The multiples of the nice step that lie within [min, max]. */
export function niceTicks(min: number, max: number, count: number): number[] {
  const step = niceStep(min, max, count);
  const first = Math.ceil(min / step - 1e-9);
  const last = Math.floor(max / step + 1e-9);
  const ticks: number[] = [];
  for (let i = first; i <= last && ticks.length < 1000; ++i) ticks.push(i * step);
  return ticks;
}

/** Decimals a step needs: 0.25 -> 2, 5 -> 0. */
export function stepDecimals(step: number): number {
  if (!(step > 0) || !Number.isFinite(step)) return 0;
  for (let decimals = 0; decimals < 15; ++decimals) {
    if (Math.abs(Math.round(step * 10 ** decimals) - step * 10 ** decimals) < 1e-6) return decimals;
  }
  return 15;
}

export function tickLabels(ticks: number[], separator: string): string[] {
  const step = ticks.length > 1 ? ticks[1] - ticks[0] : 1;
  const decimals = stepDecimals(step);
  return ticks.map((tick) => {
    const text = tick.toFixed(decimals);
    const shown = /^-0(\.0*)?$/.test(text) ? text.slice(1) : text;
    return shown.replace('.', separator);
  });
}
