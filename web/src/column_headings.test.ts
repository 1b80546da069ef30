import { describe, expect, test } from 'vitest';
import { emptyHeading, keptHeading, notCopiedHeading, shownHeading } from './column_headings';

const axialLoad = { action: 'Load', profile: 'axial.txt' };

describe('the readouts panel headings say whose numbers a column shows and what a failure left', () => {
  test.each([
    ['measured after a Load', shownHeading('measured', axialLoad), 'Measured: axial.txt'],
    ['accumulated after CalMS', shownHeading('accumulated', { action: 'CalMS', profile: 'axial.txt (edited)' }),
      'Accumulated: CalMS on axial.txt (edited)'],
    ['nothing yet', emptyHeading('accumulated', null, false), 'Accumulated: no CalMS or CalHS yet'],
    ['a Load that failed before its draw', keptHeading('measured', axialLoad, { action: 'Load', file: 'b.txt', reason: 'R.' }),
      'Measured: from the previous Load of axial.txt (the last Load of b.txt failed: R.)'],
    ['... whose header line set the slice fields',
      keptHeading('measured', axialLoad, { action: 'Load', file: 'b.txt', reason: 'R.', setSliceFields: true }),
      'Measured: from the previous Load of axial.txt (the last Load of b.txt failed: R.) The slice width and number a failed Load set are used from the next draw on.'],
    ['a draw that failed at row 5', emptyHeading('measured', { action: 'draw', reason: 'R.', curvePartlyDrawn: true }, true),
      'Measured: none (the last draw failed: R.) The red curve shows the rows read before the error.'],
    ['a CalHS that failed before its output', keptHeading('accumulated', { action: 'CalMS', profile: 'a.txt' }, { action: 'CalHS', reason: 'R.' }),
      'Accumulated: from the previous CalMS on a.txt (the last CalHS failed: R.)'],
    ['a CalHS that failed with nothing before', emptyHeading('accumulated', { action: 'CalHS', reason: 'R.' }, false),
      'Accumulated: no CalMS or CalHS yet (the last CalHS failed: R.)'],
    ['the clipboard refused', notCopiedHeading({ action: 'CalHS', profile: 'a.txt' }, { action: 'CalHS', reason: 'C.' }),
      'Accumulated: CalHS on a.txt (its curve is drawn, but copying it to the clipboard failed: C.)'],
  ])('%s', (_name, heading, expected) => {
    expect(heading).toBe(expected);
  });

  test('a reason longer than 200 characters shows its first 200 and an ellipsis', () => {
    const reason = `'${'9'.repeat(300)}' は浮動小数点数ではありません.`;
    const heading = emptyHeading('measured', { action: 'draw', reason }, true);
    expect(heading).toBe(`Measured: none (the last draw failed: ${Array.from(reason).slice(0, 200).join('')}\u2026)`);
  });
});
