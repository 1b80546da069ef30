import { expect, test } from 'vitest';
import { chartSvg, visibleRange } from './chart_svg';

const base = {
  width: 600, height: 400, title: 'Quorvane', xTitle: 'Position (mm)', yTitle: 'Dose rate (mGy/s)',
  xRange: [-10, 10] as [number, number], yRange: [0, 5] as [number, number], separator: ',',
};

test('a zoomed range keeps the points within it and one neighbour on each side', () => {
  const points = [-30, 0, -20, 1, -10, 2, 0, 3, 10, 2, 20, 1, 30, 0];
  expect(visibleRange(points, -10, 10)).toEqual([1, 5]);
  expect(visibleRange(points, -5, 5)).toEqual([2, 4]);
  expect(visibleRange(points, 40, 50)).toBeNull();
  expect(visibleRange(points, -40, -35)).toBeNull();
  expect(visibleRange(points, 12, 18)).toEqual([4, 5]);
  expect(visibleRange([], 0, 1)).toBeNull();
});

test('the exported drawing: curves clipped to the plot, labels in the separator, a legend of the curves with points', () => {
  const svg = chartSvg({
    ...base,
    yRange: [0, 0.5],
    curves: [
      { name: 'Measured profile', colour: '#ff0000', points: [-30, 0, -5, 0.25, 0, 0.45, 5, 0.25, 30, 0] },
      { name: 'Accumulated profile (CalMS)', colour: '#008000', points: [] },
    ],
  });
  const paths = [...svg.matchAll(/<path d="([^"]+)" stroke="([^"]+)"/g)];
  expect(paths.map((path) => path[2])).toEqual(['#ff0000']);
  expect(paths[0][1].split(/[ML]/).filter(Boolean)).toHaveLength(5);
  expect(svg).toContain('clip-path="url(#plot)"');
  expect(svg).toContain('>0,1<');
  expect(svg).toContain('>Measured profile<');
  expect(svg).not.toContain('Accumulated profile (CalMS)');
});

test('texts are written as text, never as markup', () => {
  const svg = chartSvg({ ...base, title: '<script>x</script> & "q"', curves: [] });
  expect(svg).toContain('&lt;script&gt;x&lt;/script&gt; &amp; &quot;q&quot;');
  expect(svg).not.toContain('<script>');
});
