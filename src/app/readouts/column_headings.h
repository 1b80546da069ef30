// The headings above the readouts panel's two columns: whose numbers a
// column shows (the action that made them and the profile it ran on), and,
// after an action of that column failed, what the failure left on the
// chart. A column always describes the curve the chart shows:
//
//   Measured: axial.txt                                    after a Load or draw
//   Measured: none (the last draw failed: REASON)          draw emptied Series1
//   ... The red curve shows the rows read before the error.  and drew a part
//   Measured: from the previous Load of axial.txt (the last Load of b.txt
//     failed: REASON)                                      Series1 untouched
//   ... (the last Load of b.txt failed: REASON) The slice width and number a
//     failed Load set are used from the next draw on.      its header line read
//   Accumulated: CalMS on axial.txt
//   Accumulated: from the previous CalMS on axial.txt (the last CalHS
//     failed: REASON)                                      Series2 untouched
//   Accumulated: CalHS on axial.txt (its curve is drawn, but copying it to
//     the clipboard failed: REASON)
//   Accumulated: none (the last CalHS failed after emptying its curve: REASON)
//
// A reason longer than 200 characters (a refused slice width of a million
// digits) shows its first 200 and an ellipsis: the error box showed it whole.
#pragma once

#include <QString>
#include <optional>

namespace quorvane {

enum class PanelColumn { kMeasured, kAccumulated };

// Where a column's numbers come from.
struct ResultSource {
  QString action;   // "Load", "draw", "CalMS" or "CalHS"
  QString profile;  // "axial.txt", "the table", "axial.txt (edited)"
};

// The last action of a column, which failed after the shown numbers were
// made.
struct ActionFailure {
  QString action;
  QString file;    // a Load's file name; empty for the other actions
  QString reason;  // the error box text
  // The slice fields hold what a failed Load's header line set, which the
  // column does not use before the next draw.
  bool set_slice_fields = false;
  // The action emptied the column's curve and drew part of it again before
  // it failed (the rows before a bad cell).
  bool curve_partly_drawn = false;
};

// "Load of axial.txt", "draw on axial.txt", "CalMS on axial.txt".
QString SourceText(const ResultSource& source);

// "the last CalHS failed: REASON", "the last Load of b.txt failed: REASON".
QString FailureText(const ActionFailure& failure);

// The column shows the numbers of `source`, made by its last action.
QString ShownHeading(PanelColumn column, const ResultSource& source);

// The last action failed before it emptied the column's curve: the column
// keeps the numbers of `previous`, which the chart still shows. Says so
// where the slice fields a failed Load set are not used.
QString KeptHeading(PanelColumn column, const ResultSource& previous, const ActionFailure& failure);

// The accumulation drew its curve and built its text, then the clipboard
// refused it: the column shows the new curve.
QString NotCopiedHeading(const ResultSource& source, const ActionFailure& failure);

// The column is empty: nothing has filled it yet, or `failure` emptied its
// curve (`emptied`) or failed before anything filled it.
QString EmptyHeading(PanelColumn column, const std::optional<ActionFailure>& failure, bool emptied);

}  // namespace quorvane
