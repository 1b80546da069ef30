#include "profile_io/save_profile_table.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "errors/capacities.h"
#include "errors/error.h"
#include "numbers/integer_text.h"
#include "profile_io/header_line.h"
#include "workspace/profile_table.h"
#include "workspace/profile_values.h"

namespace quorvane {
namespace {

constexpr char kCtrlZ = 26;

// "Row 3", "The header line", "The table": what a refusal names first.
struct LineName {
  MessageId id;
  std::int32_t row = 0;  // for kTableRow

  Message Said() const {
    if (id == MessageId::kTableRow) return Say(id, IntegerText(std::int64_t{row}));
    return Say(id);
  }
};

LineName Row(std::int32_t row) { return {MessageId::kTableRow, row}; }

[[noreturn]] void Refuse(const LineName& line, Message reason) {
  throw RefusalError(Say(MessageId::kTableRefusal, line.Said(), std::move(reason)));
}

// A text that would not come back as one cell of one line.
void CheckCellBytes(const LineName& line, MessageId cell, std::string_view text) {
  if (text.find('\t') != std::string_view::npos)
    Refuse(line, Say(MessageId::kCellHoldsTab, Say(cell)));
  if (text.find('\n') != std::string_view::npos) {
    Refuse(line, Say(MessageId::kCellHoldsLineFeed, Say(cell)));
  }
  if (text.find('\r') != std::string_view::npos) {
    Refuse(line, Say(MessageId::kCellHoldsCarriageReturn, Say(cell)));
  }
}

void CheckLine(const LineName& line, MessageId first_cell, std::string_view first,
               MessageId second_cell, std::string_view second) {
  CheckCellBytes(line, first_cell, first);
  CheckCellBytes(line, second_cell, second);
  if (!first.empty() && first.front() == kCtrlZ) Refuse(line, Say(MessageId::kLineStartsWithCtrlZ));
}

// The loader's header test, with a text that is no number (its error) as
// "not a header line".
bool PassesHeaderTest(std::string_view text, const NumberFormat& format, bool& is_number) {
  try {
    const bool header = IsHeaderLine(text, format);
    is_number = true;
    return header;
  } catch (const Error&) {
    is_number = false;
    return false;
  }
}

// Without a header line, the loader tests the first line's dose rate as a
// slice number: it must be a number and no whole power of two.
void CheckFirstDoseRate(std::string_view dose_rate, const NumberFormat& format) {
  bool is_number = false;
  if (PassesHeaderTest(dose_rate, format, is_number)) {
    Refuse(Row(1), Say(MessageId::kFirstDoseRateReadAsHeader));
  }
  if (!is_number) Refuse(Row(1), Say(MessageId::kFirstDoseRateNoNumber));
}

void AppendLine(std::string& text, std::string_view first, std::string_view second) {
  text.append(first);
  text += '\t';
  text.append(second);
  text += '\n';
}

}  // namespace

std::string ProfileTableFileText(const Workspace& workspace) {
  const std::int32_t point_count = std::max(PointCount(workspace), 0);
  if (point_count > kMaxDataLines) {
    Refuse(Row(kMaxDataLines + 1),
           Say(MessageId::kTooManyRowsForAFile, IntegerText(std::int64_t{kMaxDataLines})));
  }

  std::string text;
  const std::string slice_width = workspace.FieldText(Field::kEditSW);
  const std::string slice_number = workspace.FieldText(Field::kEditSN);
  bool is_number = false;
  const bool header = PassesHeaderTest(slice_number, workspace.number_format(), is_number);
  if (header) {
    CheckLine({MessageId::kTableHeaderLine}, MessageId::kCellSliceWidth, slice_width,
              MessageId::kCellSliceNumber, slice_number);
    AppendLine(text, slice_width, slice_number);
  } else if (point_count == 0) {
    Refuse({MessageId::kTableAsAWhole}, Say(MessageId::kEmptyTableWithoutHeader));
  }

  for (std::int32_t row = 1; row <= point_count; ++row) {
    const std::string position = workspace.CellText(kPositionColumn, row);
    const std::string dose_rate = workspace.CellText(kDoseRateColumn, row);
    CheckLine(Row(row), MessageId::kCellPosition, position, MessageId::kCellDoseRate, dose_rate);
    if (row == 1 && !header) CheckFirstDoseRate(dose_rate, workspace.number_format());
    AppendLine(text, position, dose_rate);
  }
  return text;
}

}  // namespace quorvane
