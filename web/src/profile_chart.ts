// Chart1: the measured profile (Series1, red) and the accumulated profile
// (Series2, green) over position, titled "Quorvane", drawn with uPlot, which
// is made for series of 50 001 points. Each curve keeps its own positions
// (uPlot's faceted mode), as the window's curves do. The mouse zooms (drag a
// rectangle; the wheel about the cursor), pans (right button, or Shift and
// the left button) and shows everything again (double-click); the toolbar's
// buttons and the keys +, - and Home do the same from the keyboard.
import uPlot from 'uplot';
import 'uplot/dist/uPlot.min.css';
import { niceTicks, tickLabels } from './axis_ticks';
import { texts } from './texts';

export const measuredColour = '#ff0000';
export const accumulatedColour = '#008000';

type Xy = [Float64Array, Float64Array];

/** x and y of a curve given side by side ([x0, y0, x1, y1 ...]), copied apart. */
export function splitPoints(points: ArrayLike<number>): Xy {
  const count = points.length / 2;
  const xs = new Float64Array(count);
  const ys = new Float64Array(count);
  for (let i = 0; i < count; ++i) {
    xs[i] = points[2 * i];
    ys[i] = points[2 * i + 1];
  }
  return [xs, ys];
}

function extent(curves: Xy[], axis: 0 | 1): [number, number] | null {
  let min = Infinity;
  let max = -Infinity;
  for (const curve of curves) {
    for (const value of curve[axis]) {
      if (value < min) min = value;
      if (value > max) max = value;
    }
  }
  if (!(min <= max)) return null;
  if (min === max) return [min - 1, max + 1];
  if (axis === 1) {
    const margin = (max - min) * 0.05;
    return [min - margin, max + margin];
  }
  return [min, max];
}

export class ProfileChart {
  readonly element: HTMLElement;
  private plot: uPlot;
  private curves: { measured: Xy; accumulated: Xy };
  private separator = '.';
  private pan: { x: number; y: number; xRange: [number, number]; yRange: [number, number] } | null = null;
  /** performance.now() of the last time the chart drew itself. */
  lastDrawn = 0;

  constructor(parent: HTMLElement) {
    this.element = document.createElement('div');
    this.element.id = 'Chart1';
    this.element.className = 'profile-chart';
    this.element.setAttribute('role', 'img');
    parent.append(this.element);
    const empty: Xy = [new Float64Array(0), new Float64Array(0)];
    this.curves = { measured: empty, accumulated: empty };
    this.plot = new uPlot(this.options(400, 300), this.data(), this.element);
    this.describe();
    this.bindMouse();
    new ResizeObserver(() => this.fit()).observe(this.element);
  }

  /** Replaces both curves' points (copies; the views may be gone after the next call). */
  setCurves(measured: ArrayLike<number>, accumulated: ArrayLike<number>): void {
    this.curves = { measured: splitPoints(measured), accumulated: splitPoints(accumulated) };
    this.plot.setData(this.data(), false);
    this.resetZoom();
    this.describe();
  }

  setSeparator(separator: string): void {
    this.separator = separator;
    this.plot.redraw(false, true);
  }

  /** The shown ranges, as the export draws them. */
  ranges(): { x: [number, number]; y: [number, number] } {
    const { x, y } = this.plot.scales;
    return { x: [x.min ?? 0, x.max ?? 1], y: [y.min ?? 0, y.max ?? 1] };
  }

  curvePoints(): { measured: Xy; accumulated: Xy } {
    return this.curves;
  }

  resetZoom(): void {
    const all = [this.curves.measured, this.curves.accumulated];
    const x = extent(all, 0) ?? [0, 1];
    const y = extent(all, 1) ?? [0, 1];
    this.plot.batch(() => {
      this.plot.setScale('x', { min: x[0], max: x[1] });
      this.plot.setScale('y', { min: y[0], max: y[1] });
    });
  }

  /** Zooms about the middle: factor < 1 zooms in. */
  zoom(factor: number): void {
    this.zoomAbout(factor, 0.5, 0.5);
  }

  // Zooms about the point at fractions fx, fy of the plot's width and height (from its bottom left).
  private zoomAbout(factor: number, fx: number, fy: number): void {
    const { x, y } = this.ranges();
    const scale = (range: [number, number], f: number): [number, number] => {
      const centre = range[0] + (range[1] - range[0]) * f;
      return [centre - (centre - range[0]) * factor, centre + (range[1] - centre) * factor];
    };
    const nx = scale(x, fx);
    const ny = scale(y, fy);
    this.plot.batch(() => {
      this.plot.setScale('x', { min: nx[0], max: nx[1] });
      this.plot.setScale('y', { min: ny[0], max: ny[1] });
    });
  }

  private data(): uPlot.AlignedData {
    const { measured, accumulated } = this.curves;
    return [null, [measured[0], measured[1]], [accumulated[0], accumulated[1]]] as unknown as uPlot.AlignedData;
  }

  private describe(): void {
    this.element.setAttribute('aria-label',
      texts.chart.name(this.curves.measured[0].length, this.curves.accumulated[0].length));
  }

  private axis(): uPlot.Axis {
    return {
      stroke: '#000000',
      grid: { stroke: '#e0e0e0', width: 1 },
      ticks: { stroke: '#808080', width: 1, size: 4 },
      font: '12px "DejaVu Serif", serif',
      splits: (_u, _i, min, max) => niceTicks(min, max, 6),
      values: (_u, splits) => tickLabels(splits, this.separator),
    };
  }

  private options(width: number, height: number): uPlot.Options {
    const facets: uPlot.Series.Facet[] = [{ scale: 'x', auto: false }, { scale: 'y', auto: false }];
    return {
      mode: 2,
      title: texts.captions.chartTitle,
      width,
      height,
      legend: { show: false },
      scales: { x: { time: false, auto: false }, y: { auto: false } },
      axes: [this.axis(), this.axis()],
      series: [
        {},
        { label: texts.chart.measured, stroke: measuredColour, width: 1, facets, paths: uPlot.paths.linear!(), points: { show: false } },
        { label: texts.chart.accumulated, stroke: accumulatedColour, width: 1, facets, paths: uPlot.paths.linear!(), points: { show: false } },
      ],
      cursor: {
        drag: { x: true, y: true, setScale: true },
        points: { show: false },
        bind: {
          // The left button draws the zoom rectangle unless Shift pans.
          mousedown: (_u, _target, handler) => (event: MouseEvent) => {
            if (event.button === 0 && !event.shiftKey) handler(event);
            return null;
          },
          dblclick: () => () => {
            this.resetZoom();
            return null;
          },
        },
      },
      hooks: {
        draw: [() => { this.lastDrawn = performance.now(); }],
      },
    };
  }

  private fit(): void {
    const box = this.element.getBoundingClientRect();
    const title = this.element.querySelector('.u-title')?.getBoundingClientRect().height ?? 24;
    const width = Math.max(200, Math.floor(box.width));
    const height = Math.max(150, Math.floor(box.height - title - 4));
    if (width !== this.plot.width || height !== this.plot.height) this.plot.setSize({ width, height });
  }

  private bindMouse(): void {
    const over = this.plot.over;
    over.addEventListener('contextmenu', (event) => event.preventDefault());
    over.addEventListener('mousedown', (event) => {
      if (event.button !== 2 && !(event.button === 0 && event.shiftKey)) return;
      const { x, y } = this.ranges();
      this.pan = { x: event.clientX, y: event.clientY, xRange: x, yRange: y };
      event.preventDefault();
    });
    window.addEventListener('mousemove', (event) => {
      if (!this.pan) return;
      const width = over.clientWidth || 1;
      const height = over.clientHeight || 1;
      const dx = ((event.clientX - this.pan.x) / width) * (this.pan.xRange[1] - this.pan.xRange[0]);
      const dy = ((event.clientY - this.pan.y) / height) * (this.pan.yRange[1] - this.pan.yRange[0]);
      this.plot.batch(() => {
        this.plot.setScale('x', { min: this.pan!.xRange[0] - dx, max: this.pan!.xRange[1] - dx });
        this.plot.setScale('y', { min: this.pan!.yRange[0] + dy, max: this.pan!.yRange[1] + dy });
      });
    });
    window.addEventListener('mouseup', () => { this.pan = null; });
    over.addEventListener('wheel', (event) => {
      event.preventDefault();
      const rect = over.getBoundingClientRect();
      const fx = (event.clientX - rect.left) / (rect.width || 1);
      const fy = 1 - (event.clientY - rect.top) / (rect.height || 1);
      this.zoomAbout(event.deltaY < 0 ? 0.8 : 1.25, fx, fy);
    }, { passive: false });
  }
}
