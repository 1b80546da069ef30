/*
 * Reads a field or a table cell as a number or an integer. Each reader fetches the text from the
 * Workspace and parses it, numbers in the workspace's number format. It runs the parse inside
 * AtPlace, together with a function that builds the place message from FieldPlace or CellPlace, so
 * a failure names the field by its caption or the cell by its row and column.
 */
#include "workspace/workspace_numbers.h"

#include "errors/error.h"
#include "numbers/integer_parse.h"
#include "numbers/integer_text.h"
#include "numbers/number_parse.h"
#include "workspace/profile_table.h"

namespace quorvane {

Message FieldPlace(Field field) { return Say(MessageId::kPlaceField, FieldCaption(field)); }

// The row is printed as integer text; any column other than kPositionColumn is named as the
// dose-rate column.
Message CellPlace(int column, std::int32_t row) {
  return Say(
      MessageId::kPlaceTableCell, IntegerText(std::int64_t{row}),
      Say(column == kPositionColumn ? MessageId::kColumnPosition : MessageId::kColumnDoseRate));
}

Extended FieldNumber(const Workspace& workspace, Field field) {
  return AtPlace(
      [&] { return FieldPlace(field); },
      [&] { return ParseNumber(workspace.FieldText(field), workspace.number_format()); });
}

double StoredFieldNumber(const Workspace& workspace, Field field) {
  return AtPlace(
      [&] { return FieldPlace(field); },
      [&] { return ParseStoredNumber(workspace.FieldText(field), workspace.number_format()); });
}

// The integer parse gets the raw text without the number format: the helical tests accept "$A" as
// 10 and refuse "2.5" and "2 ".
std::int32_t FieldInteger(const Workspace& workspace, Field field) {
  return AtPlace([&] { return FieldPlace(field); },
                 [&] { return ParseInteger(workspace.FieldText(field)); });
}

Extended CellNumber(const Workspace& workspace, int column, std::int32_t row) {
  return AtPlace(
      [&] { return CellPlace(column, row); },
      [&] { return ParseNumber(workspace.CellText(column, row), workspace.number_format()); });
}

double StoredCellNumber(const Workspace& workspace, int column, std::int32_t row) {
  return AtPlace([&] { return CellPlace(column, row); },
                 [&] {
                   return ParseStoredNumber(workspace.CellText(column, row),
                                            workspace.number_format());
                 });
}

}  // namespace quorvane
