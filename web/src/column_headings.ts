// The headings above the readouts panel's two columns, as the window writes
// them: whose numbers a column shows (the action that made them and the
// profile it ran on), and, after an action of that column failed, what the
// failure left on the chart. A column always describes the curve the chart
// shows:
//
//   Measured: axial.txt                                    after a Load or draw
//   Measured: none (the last draw failed: REASON)          draw emptied Series1
//   Measured: from the previous Load of axial.txt (the last Load of b.txt
//     failed: REASON)                                      Series1 untouched
//   Accumulated: CalMS on axial.txt
//   Accumulated: from the previous CalMS on axial.txt (the last CalHS
//     failed: REASON)                                      Series2 untouched
//   Accumulated: CalHS on axial.txt (its curve is drawn, but copying it to
//     the clipboard failed: REASON)
//
// A reason longer than 200 characters shows its first 200 and an ellipsis:
// the error box showed it whole.
import { texts } from './texts';

export type PanelColumn = 'measured' | 'accumulated';

/** Where a column's numbers come from. */
export interface ResultSource {
  action: string; // "Load", "Import", "draw", "CalMS" or "CalHS"
  profile: string; // "axial.txt", "the table", "axial.txt (edited)"
}

/** The last action of a column, which failed after the shown numbers were made. */
export interface ActionFailure {
  action: string;
  file?: string; // a Load's file name
  reason: string; // the error box text
  /** The slice fields hold what a failed Load's header line set, which the column does not use before the next draw. */
  setSliceFields?: boolean;
  /** The action emptied the column's curve and drew part of it again before it failed. */
  curvePartlyDrawn?: boolean;
}

const longestReason = 200;

function shownReason(reason: string): string {
  const characters = Array.from(reason);
  return characters.length <= longestReason ? reason : characters.slice(0, longestReason).join('') + '\u2026';
}

function columnName(column: PanelColumn): string {
  return column === 'measured' ? texts.headings.measured : texts.headings.accumulated;
}

function nothingYet(column: PanelColumn): string {
  return column === 'measured' ? texts.headings.nothingMeasured : texts.headings.nothingAccumulated;
}

function failedAction(failure: ActionFailure): string {
  return failure.file ? texts.headings.lastActionOfFile(failure.action, failure.file)
    : texts.headings.lastAction(failure.action);
}

/** "Load of axial.txt", "draw on axial.txt", "CalMS on axial.txt". */
export function sourceText(source: ResultSource): string {
  const phrase = source.action === 'Load' || source.action === 'Import' ? texts.headings.of : texts.headings.on;
  return phrase(source.action, source.profile);
}

/** "the last CalHS failed: REASON", "the last Load of b.txt failed: REASON". */
export function failureText(failure: ActionFailure): string {
  return texts.headings.failed(failedAction(failure), shownReason(failure.reason));
}

/** The column shows the numbers of `source`; the measured column names the profile alone. */
export function shownHeading(column: PanelColumn, source: ResultSource): string {
  return `${columnName(column)}: ${column === 'measured' ? source.profile : sourceText(source)}`;
}

/** The last action failed before it emptied the column's curve: the column keeps the numbers of `previous`. */
export function keptHeading(column: PanelColumn, previous: ResultSource, failure: ActionFailure): string {
  const heading = texts.headings.fromPrevious(columnName(column), sourceText(previous), failureText(failure));
  return failure.setSliceFields ? heading + texts.headings.sliceFieldsNotUsed : heading;
}

/** The accumulation drew its curve and built its text, then the clipboard refused it. */
export function notCopiedHeading(source: ResultSource, failure: ActionFailure): string {
  return texts.headings.notCopied(columnName('accumulated'), sourceText(source), shownReason(failure.reason));
}

/** The column is empty: nothing filled it yet, or `failure` emptied its curve (`emptied`) or failed before anything filled it. */
export function emptyHeading(column: PanelColumn, failure: ActionFailure | null, emptied: boolean): string {
  if (!failure) return `${columnName(column)}: ${nothingYet(column)}`;
  if (!emptied) return `${columnName(column)}: ${nothingYet(column)} (${failureText(failure)})`;
  const measured = column === 'measured';
  let heading = measured ? texts.headings.none(columnName(column), failureText(failure))
    : texts.headings.noneAfterEmptying(columnName(column), failedAction(failure), shownReason(failure.reason));
  if (failure.curvePartlyDrawn) heading += measured ? texts.headings.redPartlyDrawn : texts.headings.greenPartlyDrawn;
  return heading;
}
