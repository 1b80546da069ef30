// The readouts panel's small chart: the approach to equilibrium h(L) of the
// measured profile over 0 to L_max, with a dashed line at the 0.98 level
// and a dashed mark at the equilibrium length L_eq where h reaches it.
// Empty where h is unavailable.
import uPlot from 'uplot';
import { niceTicks, tickLabels } from './axis_ticks';
import { texts } from './texts';

const level = 0.98;

export class ApproachChart {
  readonly element: HTMLElement;
  private readonly plot: uPlot;
  private equilibriumLength: number | null = null;
  private hMin = 0;
  private separator = '.';

  constructor(parent: HTMLElement) {
    this.element = document.createElement('div');
    this.element.id = 'ApproachChart';
    this.element.className = 'approach-chart';
    this.element.setAttribute('role', 'img');
    this.element.setAttribute('aria-label', texts.panel.approachTitle);
    parent.append(this.element);
    const axis = (label: string): uPlot.Axis => ({
      label,
      labelSize: 18,
      labelFont: '11px sans-serif',
      font: '10px sans-serif',
      stroke: '#333333',
      grid: { stroke: '#e8e8e8', width: 1 },
      ticks: { size: 3, stroke: '#999999', width: 1 },
      splits: (_u, _i, min, max) => niceTicks(min, max, 5),
      values: (_u, splits) => tickLabels(splits, this.separator),
    });
    this.plot = new uPlot({
      title: texts.panel.approachTitle,
      width: 420,
      height: 150,
      legend: { show: false },
      cursor: { show: false },
      scales: { x: { time: false, auto: false }, y: { auto: false } },
      axes: [axis(texts.panel.approachLength), axis('h')],
      series: [
        {},
        { stroke: '#0000c0', width: 1.5, points: { show: false } },
        { stroke: '#606060', width: 1, dash: [4, 3], points: { show: false } },
      ],
      hooks: { draw: [(u) => this.drawMark(u)] },
    }, [[], [], []], this.element);
    new ResizeObserver(() => {
      const width = Math.max(200, Math.floor(this.element.clientWidth));
      if (width !== this.plot.width) this.plot.setSize({ width, height: 150 });
    }).observe(this.element);
  }

  /** points: [L0, h0, L1, h1 ...]; empty clears the chart. */
  show(points: number[], equilibriumLength: number | null): void {
    const count = points.length / 2;
    const lengths = Array.from({ length: count }, (_, i) => points[2 * i]);
    const hs = Array.from({ length: count }, (_, i) => points[2 * i + 1]);
    this.equilibriumLength = count > 0 ? equilibriumLength : null;
    this.hMin = Math.min(0, ...hs);
    const hMax = Math.max(1, ...hs);
    const lMax = count > 0 ? lengths[count - 1] : 1;
    this.plot.batch(() => {
      this.plot.setData([lengths, hs, lengths.map(() => level)], false);
      this.plot.setScale('x', { min: 0, max: lMax > 0 ? lMax : 1 });
      this.plot.setScale('y', { min: this.hMin, max: hMax });
    });
    this.element.setAttribute('aria-label', count > 0 && equilibriumLength !== null
      ? `${texts.panel.approachTitle}: L_eq = ${equilibriumLength.toFixed(3).replace('.', this.separator)} mm`
      : texts.panel.approachTitle);
  }

  setSeparator(separator: string): void {
    this.separator = separator;
    this.plot.redraw(false, true);
  }

  private drawMark(u: uPlot): void {
    if (this.equilibriumLength === null) return;
    const x = u.valToPos(this.equilibriumLength, 'x', true);
    const y0 = u.valToPos(this.hMin, 'y', true);
    const y1 = u.valToPos(level, 'y', true);
    const context = u.ctx;
    context.save();
    context.strokeStyle = '#c80000';
    context.lineWidth = devicePixelRatio;
    context.setLineDash([4 * devicePixelRatio, 3 * devicePixelRatio]);
    context.beginPath();
    context.moveTo(x, y0);
    context.lineTo(x, y1);
    context.stroke();
    context.restore();
  }
}
