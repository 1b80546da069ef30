/*
 * Builds the translated headings above the readouts panel's two columns from a result source and,
 * when the column's last action failed, that failure. SourceText and FailureText are the pieces.
 * ShownHeading, KeptHeading, NotCopiedHeading and EmptyHeading each put together one case,
 * choosing their wording by column and by the failure's flags.
 */
#include "app/readouts/column_headings.h"

#include <QCoreApplication>

namespace quorvane {
namespace {

// Reasons longer than this many characters are cut in every heading that shows one.
constexpr qsizetype kLongestReason = 200;

QString ShownReason(const QString& reason) {
  if (reason.size() <= kLongestReason) return reason;
  // Keeps the first 200 characters and adds one ellipsis character: a reason of 250 characters
  // shows 200 and the ellipsis.
  return reason.left(kLongestReason) + QStringLiteral("\u2026");
}

QString ColumnName(PanelColumn column) {
  return column == PanelColumn::kMeasured ? QCoreApplication::translate("Quorvane", "Measured")
                                          : QCoreApplication::translate("Quorvane", "Accumulated");
}

QString NothingYet(PanelColumn column) {
  return column == PanelColumn::kMeasured
             ? QCoreApplication::translate("Quorvane", "no profile drawn yet")
             : QCoreApplication::translate("Quorvane", "no CalMS or CalHS yet");
}

QString FailedAction(const ActionFailure& failure) {
  // A failure with no file, as for every action but Load, names the action alone: "the last
  // CalHS".
  if (failure.file.isEmpty())
    return QCoreApplication::translate("Quorvane", "the last %1").arg(failure.action);
  return QCoreApplication::translate("Quorvane", "the last %1 of %2")
      .arg(failure.action, failure.file);
}

}  // namespace

QString SourceText(const ResultSource& source) {
  // "Load of a.txt", "CalMS on a.txt": the action, then the profile.
  const QString pattern = source.action == QStringLiteral("Load")
                              ? QCoreApplication::translate("Quorvane", "%1 of %2")
                              : QCoreApplication::translate("Quorvane", "%1 on %2");
  return pattern.arg(source.action, source.profile);
}

QString FailureText(const ActionFailure& failure) {
  return QCoreApplication::translate("Quorvane", "%1 failed: %2")
      .arg(FailedAction(failure), ShownReason(failure.reason));
}

QString ShownHeading(PanelColumn column, const ResultSource& source) {
  // The measured column names the profile alone: Load and draw measure it
  // alike.
  const QString shown = column == PanelColumn::kMeasured ? source.profile : SourceText(source);
  return QStringLiteral("%1: %2").arg(ColumnName(column), shown);
}

QString KeptHeading(PanelColumn column, const ResultSource& previous,
                    const ActionFailure& failure) {
  // The sentence about the slice fields is added after the closing parenthesis, and only when the
  // failed Load set them.
  QString heading = QCoreApplication::translate("Quorvane", "%1: from the previous %2 (%3)")
                        .arg(ColumnName(column), SourceText(previous), FailureText(failure));
  if (failure.set_slice_fields) {
    heading += QCoreApplication::translate(
        "Quorvane",
        " The slice width and number a failed Load set are used from the next draw on.");
  }
  return heading;
}

QString NotCopiedHeading(const ResultSource& source, const ActionFailure& failure) {
  // Always the accumulated column; the reason is shortened as in the other headings.
  return QCoreApplication::translate(
             "Quorvane", "%1: %2 (its curve is drawn, but copying it to the clipboard failed: %3)")
      .arg(ColumnName(PanelColumn::kAccumulated), SourceText(source), ShownReason(failure.reason));
}

QString EmptyHeading(PanelColumn column, const std::optional<ActionFailure>& failure,
                     bool emptied) {
  // With no failure, the heading is the column's own nothing-yet text.
  if (!failure.has_value())
    return QStringLiteral("%1: %2").arg(ColumnName(column), NothingYet(column));
  // A failure that did not empty the curve came before anything filled the column, so the
  // nothing-yet text stays and the failure follows it.
  if (!emptied) {
    return QStringLiteral("%1: %2 (%3)")
        .arg(ColumnName(column), NothingYet(column), FailureText(*failure));
  }
  const bool measured = column == PanelColumn::kMeasured;
  // When the curve was emptied, the measured column reuses FailureText, while the accumulated one
  // says the action failed after emptying its curve.
  QString heading =
      measured ? QCoreApplication::translate("Quorvane", "%1: none (%2)")
                     .arg(ColumnName(column), FailureText(*failure))
               : QCoreApplication::translate("Quorvane",
                                             "%1: none (%2 failed after emptying its curve: %3)")
                     .arg(ColumnName(column), FailedAction(*failure), ShownReason(failure->reason));
  // If part of the curve was drawn again before the error, a sentence names the curve that shows
  // it: red for the measured rows, green for the accumulated part.
  if (failure->curve_partly_drawn) {
    heading += measured
                   ? QCoreApplication::translate(
                         "Quorvane", " The red curve shows the rows read before the error.")
                   : QCoreApplication::translate(
                         "Quorvane", " The green curve shows the part drawn before the error.");
  }
  return heading;
}

}  // namespace quorvane
