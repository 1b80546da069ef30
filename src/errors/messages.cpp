#include "errors/messages.h"

#include <initializer_list>
#include <string>

#include "errors/capacities.h"

namespace quorvane {

std::string FillMessage(std::string_view pattern, std::string_view value) {
  std::string message(pattern);
  std::size_t at = message.find("%s");
  if (at == std::string::npos) at = message.find("%d");
  if (at != std::string::npos) message.replace(at, 2, value);
  return message;
}

namespace messages {
namespace {

std::string Figure(std::int32_t capacity) { return std::to_string(capacity); }

// Puts the values into the pattern's "%s" and "%d" places from left to
// right; a value is never searched for a place of its own, so a text that
// holds "%s" stays as it is.
std::string FillEach(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string message;
  auto value = values.begin();
  std::size_t i = 0;
  while (i < pattern.size()) {
    const bool place = pattern[i] == '%' && i + 1 < pattern.size() &&
                       (pattern[i + 1] == 's' || pattern[i + 1] == 'd');
    if (place && value != values.end()) {
      message.append(*value++);
      i += 2;
    } else {
      message += pattern[i++];
    }
  }
  return message;
}

}  // namespace

std::string NotANumber(std::string_view text) {
  return FillMessage("'%s' は浮動小数点数ではありません", text);
}

std::string NotAnInteger(std::string_view text) {
  return FillMessage("'%s' は整数ではありません", text);
}

std::string InputOutputErrorNumber(std::string_view error_number) {
  return FillMessage("I/O エラー (%d)", error_number);
}

std::string ProfileTooLong(std::string_view point_count) {
  return FillMessage("プロファイルの点数 (%d) が上限の ", point_count) + Figure(kProfileCapacity) +
         " を超えています";
}

std::string TooManyDataLines() {
  return "データ行が上限の " + Figure(kMaxDataLines) + " 行を超えています";
}

std::string NegativeTableIncrement(std::string_view increment) {
  return FillMessage("テーブル移動量 (%d サンプル) が負です", increment);
}

std::string TooFewRotations(std::string_view rotations) {
  return FillMessage("回転数 (%d) は 1 以上でなければなりません", rotations);
}

std::string TotalFeedBelowOneSample(std::string_view total_feed) {
  return FillMessage("総送り量 (%d サンプル) が 1 サンプルに満たないため積算できません",
                     total_feed);
}

std::string AccumulatedLengthTooLong(std::string_view length) {
  return FillMessage("積算長 (%d サンプル) が上限の ", length) + Figure(kAccumulationCapacity) +
         " を超えています";
}

std::string TableRefusal(std::string_view line, std::string_view reason) {
  return std::string(line) + ": " + std::string(reason);
}

std::string TableRow(std::string_view row) { return FillMessage("Row %d", row); }

std::string CellHoldsTab(std::string_view cell) {
  return FillMessage("%s holds a tab, which separates the two columns of a line", cell);
}

std::string CellHoldsLineFeed(std::string_view cell) {
  return FillMessage("%s holds a line feed, which ends a line", cell);
}

std::string CellHoldsCarriageReturn(std::string_view cell) {
  return FillMessage("%s holds a carriage return, which the loader drops", cell);
}

std::string TooManyRowsForAFile() {
  return "a profile file holds at most " + Figure(kMaxDataLines) + " data rows";
}

std::string CannotWrite(std::string_view path, std::string_view reason) {
  return FillMessage("cannot write '%s': ", path) + std::string(reason);
}

std::string CouldNotSave(std::string_view path, std::string_view reason) {
  return FillMessage("Could not save %s: ", path) + std::string(reason);
}

std::string ShortWrite(std::string_view on_disk, std::string_view accepted) {
  return FillMessage(
      FillMessage("only %d of %d bytes could be written; is the disk full?", on_disk), accepted);
}

std::string UnknownChartType(std::string_view path) {
  return FillMessage("Could not export the chart to %s: the name must end in .png, .svg or .pdf",
                     path);
}

std::string RecentProfileGone(std::string_view path) {
  return FillMessage("%s no longer exists; it was removed from the recent profiles", path);
}

std::string ImportCellRefusal(std::string_view line, std::string_view column,
                              std::string_view reason) {
  return FillEach("Line %d, column %d: %s", {line, column, reason});
}

std::string ImportLineLacksColumn(std::string_view line, std::string_view column,
                                  std::string_view fields) {
  return FillEach("Line %d: there is no column %d (fields on the line: %d)",
                  {line, column, fields});
}

std::string ImportNotANumber(std::string_view text, std::string_view decimal_mark) {
  return FillEach("'%s' is not a number with the decimal mark '%s'", {text, decimal_mark});
}

std::string ImportBeyondDoubleRange(std::string_view text) {
  return FillMessage("'%s' is beyond the range of a double", text);
}

std::string ImportBeyondProfileRange(std::string_view text, std::string_view limit) {
  return FillEach("'%s' gives a value beyond %s in size, more than a profile holds", {text, limit});
}

std::string ImportNoColumnNumber(std::string_view column, std::string_view columns) {
  return FillEach("there is no column %s; the columns are %s", {column, columns});
}

std::string ImportNoColumnNamed(std::string_view name, std::string_view columns) {
  return FillEach("no column is named '%s'; the columns are %s", {name, columns});
}

std::string ImportNoPositionUnit(std::string_view column, std::string_view name,
                                 std::string_view unit) {
  return FillEach(
      "column %s ('%s'): '%s' is no position unit (mm, cm, m, s or ms); choose the position "
      "unit",
      {column, name, unit});
}

std::string ImportNoDoseUnit(std::string_view column, std::string_view name,
                             std::string_view unit) {
  return FillEach(
      "column %s ('%s'): '%s' is no dose unit (such as mGy/s, uGy/s, mGy/min, mGy, uGy or "
      "relative); choose the dose unit",
      {column, name, unit});
}

std::string ImportNotPositive(std::string_view what) {
  return FillMessage("%s must be a positive number", what);
}

std::string ImportTooFewSamples(std::string_view count) {
  return FillMessage("a profile needs at least two samples; the file has %d", count);
}

std::string ImportAllPositionsEqual(std::string_view position) {
  return FillMessage("every position is %s mm: the samples do not run along the axis", position);
}

std::string ImportPositionStepsBack(std::string_view position, bool ascending) {
  return FillEach("the position %s mm goes back against the %s order of the positions before it",
                  {position, ascending ? "ascending" : "descending"});
}

std::string ImportTooManySamples(std::string_view needed, std::string_view spacing,
                                 std::string_view range, std::string_view fitting_spacing,
                                 std::string_view fitting_range) {
  return FillEach(
      "the profile would need %s samples at a spacing of %s mm over %s mm, more than the limit "
      "of %d: a spacing of at least %s mm, or a measured range of at most %s mm, would fit",
      {needed, spacing, range, Figure(kProfileCapacity), fitting_spacing, fitting_range});
}

std::string ImportSpacingNotPositive(std::string_view spacing) {
  return FillMessage("the spacing (%s mm) must be a positive number", spacing);
}

std::string ImportSpacingWiderThanRange(std::string_view spacing, std::string_view range) {
  return FillEach(
      "a spacing of %s mm leaves fewer than two samples within the measured range of %s mm",
      {spacing, range});
}

std::string ImportFirstDoseReadAsHeader(std::string_view dose) {
  return FillMessage(
      "the first dose %s is a whole power of two, so \"Load\" would read the first line as the "
      "slice width and slice number: give --slice-width and --slice-number (a whole power of "
      "two) for a header line before it",
      dose);
}

std::string ImportNoHeaderLine(std::string_view slice_number) {
  return FillMessage(
      "no header line written: the slice number %s is no whole power of two, which a header "
      "line needs",
      slice_number);
}

std::string ImportRotationTimeForRateOnly(std::string_view holds) {
  return FillMessage(
      "--rotation-time applies to a dose-rate profile only, and the imported profile holds %s",
      holds);
}

std::string ImportOptionNotANumber(std::string_view option, std::string_view text,
                                   std::string_view separator) {
  return FillEach("%s: '%s' is not a number (the decimal separator is '%s')",
                  {option, text, separator});
}

std::string Internal(std::string_view place) { return FillMessage("内部エラー (%s)", place); }

}  // namespace messages
}  // namespace quorvane
