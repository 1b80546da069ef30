// The chart as it leaves the page (Export chart, the report): the title,
// the axes at the shown ranges (the zoom included) with their steps and
// labels, the curves cut to the plot area, axis titles with units and a
// legend naming each curve that has points, as the window exports it.
// Everything from a file is written as text (escaped), never as markup.
//   chartSvg({ width: 800, ... curves: [{ name: 'Measured profile',
//     colour: '#ff0000', points: [x0, y0, x1, y1 ...] }] })
//     -> '<svg xmlns=... <path d="M..." stroke="#ff0000" .../> ...'
import { niceTicks, tickLabels } from './axis_ticks';

export interface SvgCurve {
  name: string;
  colour: string;
  /** x and y side by side, x ascending. */
  points: ArrayLike<number>;
}

export interface SvgChart {
  width: number;
  height: number;
  title: string;
  xTitle: string;
  yTitle: string;
  xRange: [number, number];
  yRange: [number, number];
  curves: SvgCurve[];
  separator: string;
}

export function escapeXml(text: string): string {
  return text.replace(/[&<>"']/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' })[c]!);
}

/**
 * The indexes from..to (inclusive) of the points to draw for an x range:
 * those within it and one neighbour on each side, so that the line reaches
 * the plot's edge.
 */
export function visibleRange(points: ArrayLike<number>, xMin: number, xMax: number): [number, number] | null {
  const count = points.length / 2;
  let from = 0;
  while (from < count && points[2 * from] < xMin) ++from;
  let to = count - 1;
  while (to >= 0 && points[2 * to] > xMax) --to;
  // All points on one side: nothing crosses the range.
  if (from === count || to === -1) return null;
  // No point within, but the line from one side to the other crosses it.
  if (from > to) return [to, from];
  return [Math.max(0, from - 1), Math.min(count - 1, to + 1)];
}

const round = (value: number) => Math.round(value * 100) / 100;

export function chartSvg(chart: SvgChart): string {
  const { width, height } = chart;
  const left = 72;
  const right = 16;
  const top = 40;
  const legendHeight = chart.curves.some((c) => c.points.length > 0) ? 26 : 0;
  const bottom = 52 + legendHeight;
  const plotWidth = width - left - right;
  const plotHeight = height - top - bottom;
  const [xMin, xMax] = chart.xRange;
  const [yMin, yMax] = chart.yRange;
  const px = (x: number) => left + ((x - xMin) / (xMax - xMin || 1)) * plotWidth;
  const py = (y: number) => top + plotHeight - ((y - yMin) / (yMax - yMin || 1)) * plotHeight;
  const parts: string[] = [];
  parts.push(`<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="0 0 ${width} ${height}" font-family="DejaVu Sans, Arial, sans-serif">`);
  parts.push('<title>Quorvane chart</title>');
  parts.push(`<rect width="${width}" height="${height}" fill="#ffffff"/>`);
  parts.push(`<text x="${width / 2}" y="24" text-anchor="middle" font-family="serif" font-size="16" font-weight="bold" fill="#0000ff">${escapeXml(chart.title)}</text>`);
  parts.push(`<clipPath id="plot"><rect x="${left}" y="${top}" width="${plotWidth}" height="${plotHeight}"/></clipPath>`);
  const xTicks = niceTicks(xMin, xMax, Math.max(2, Math.round(plotWidth / 80)));
  const yTicks = niceTicks(yMin, yMax, Math.max(2, Math.round(plotHeight / 50)));
  const xLabels = tickLabels(xTicks, chart.separator);
  const yLabels = tickLabels(yTicks, chart.separator);
  parts.push('<g stroke="#d8d8d8" stroke-width="1">');
  for (const x of xTicks) parts.push(`<line x1="${round(px(x))}" y1="${top}" x2="${round(px(x))}" y2="${top + plotHeight}"/>`);
  for (const y of yTicks) parts.push(`<line x1="${left}" y1="${round(py(y))}" x2="${left + plotWidth}" y2="${round(py(y))}"/>`);
  parts.push('</g>');
  parts.push(`<rect x="${left}" y="${top}" width="${plotWidth}" height="${plotHeight}" fill="none" stroke="#000000"/>`);
  parts.push('<g font-size="12" fill="#000000">');
  xTicks.forEach((x, i) => parts.push(`<text x="${round(px(x))}" y="${top + plotHeight + 16}" text-anchor="middle">${escapeXml(xLabels[i])}</text>`));
  yTicks.forEach((y, i) => parts.push(`<text x="${left - 6}" y="${round(py(y)) + 4}" text-anchor="end">${escapeXml(yLabels[i])}</text>`));
  parts.push(`<text x="${left + plotWidth / 2}" y="${top + plotHeight + 36}" text-anchor="middle">${escapeXml(chart.xTitle)}</text>`);
  parts.push(`<text transform="translate(16 ${top + plotHeight / 2}) rotate(-90)" text-anchor="middle">${escapeXml(chart.yTitle)}</text>`);
  parts.push('</g>');
  parts.push('<g clip-path="url(#plot)" fill="none" stroke-width="1.5" stroke-linejoin="round">');
  for (const curve of chart.curves) {
    const range = visibleRange(curve.points, xMin, xMax);
    if (!range) continue;
    const d: string[] = [];
    for (let i = range[0]; i <= range[1]; ++i) {
      d.push(`${i === range[0] ? 'M' : 'L'}${round(px(curve.points[2 * i]))} ${round(py(curve.points[2 * i + 1]))}`);
    }
    parts.push(`<path d="${d.join('')}" stroke="${curve.colour}"/>`);
  }
  parts.push('</g>');
  let legendX = left;
  const legendY = height - 14;
  parts.push('<g font-size="12" fill="#000000">');
  for (const curve of chart.curves) {
    if (curve.points.length === 0) continue;
    parts.push(`<line x1="${legendX}" y1="${legendY - 4}" x2="${legendX + 24}" y2="${legendY - 4}" stroke="${curve.colour}" stroke-width="2"/>`);
    parts.push(`<text x="${legendX + 30}" y="${legendY}">${escapeXml(curve.name)}</text>`);
    legendX += 40 + 7.5 * curve.name.length;
  }
  parts.push('</g></svg>');
  return parts.join('\n');
}
