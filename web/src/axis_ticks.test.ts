import { expect, test } from 'vitest';
import { niceTicks, tickLabels } from './axis_ticks';

test.each([
  [-31, 31, 6, [-30, -20, -10, 0, 10, 20, 30]],
  [0, 1, 4, [0, 0.2, 0.4, 0.6, 0.8, 1]],
  [-2500, 2500, 5, [-2000, -1000, 0, 1000, 2000]],
])('steps of %d to %d', (min, max, count, expected) => {
  expect(niceTicks(min, max, count).map((tick) => Number(tick.toPrecision(12)))).toEqual(expected);
});

test('labels carry the separator, the decimals the step needs, no thousands separator and no -0', () => {
  expect(tickLabels([-0.5, -0, 0.5], ',')).toEqual(['-0,5', '0,0', '0,5']);
  expect(tickLabels([-2000, 0, 2000], '.')).toEqual(['-2000', '0', '2000']);
  expect(tickLabels([0, 0.25, 0.5], '.')).toEqual(['0.00', '0.25', '0.50']);
  expect(tickLabels([0.1 * 3, 0.4], '.')).toEqual(['0.3', '0.4']);
});
