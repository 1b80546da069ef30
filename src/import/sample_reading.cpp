/*
 * Reads one sample per table line from the first data line on. ReadCell parses the chosen cell
 * with the layout's decimal mark, the value is converted to millimetres or to the profile's unit,
 * and CheckMagnitude tests the converted result. Any failure throws RefusalError naming the line
 * and the column, both counted from 1, so a sample is stored only when both its cells pass.
 */
#include "import/sample_reading.h"

#include <cmath>
#include <string>

#include "errors/error.h"
#include "import/import_number.h"
#include "import/line_kinds.h"
#include "import/unit_conversion.h"
#include "numbers/integer_text.h"
#include "numbers/number_text.h"

namespace quorvane {
namespace {

std::string Count(std::size_t value) { return IntegerText(static_cast<std::int64_t>(value)); }

[[noreturn]] void Refuse(std::size_t line, std::size_t column, Message reason) {
  // Columns are held from 0 but shown from 1.
  throw RefusalError(
      Say(MessageId::kImportCellRefusal, Count(line), Count(column + 1), std::move(reason)));
}

double ReadCell(const std::vector<std::string>& fields, std::size_t line, std::size_t column,
                char decimal_mark) {
  // A short row is refused with its field count: a line with one field, asked for column index 1,
  // names column 2 and count 1.
  if (column >= fields.size()) {
    throw RefusalError(Say(MessageId::kImportLineLacksColumn, Count(line), Count(column + 1),
                           Count(fields.size())));
  }
  const std::string& text = fields[column];
  if (text.empty()) Refuse(line, column, Say(MessageId::kImportEmptyCell));
  const ImportNumber number = ReadImportNumber(text, decimal_mark);
  switch (number.kind) {
    case ImportNumber::Kind::kNumber:
      return number.value;
    case ImportNumber::Kind::kNoNumber:
      Refuse(line, column, Say(MessageId::kImportNotANumber, text, std::string(1, decimal_mark)));
    case ImportNumber::Kind::kBeyondRange:
      Refuse(line, column, Say(MessageId::kImportBeyondDoubleRange, text));
  }
  return 0;
}

void CheckMagnitude(double value, std::size_t line, std::size_t column, std::string_view text) {
  // NaN and infinity, as from a large time multiplied by the table speed, fail isfinite and are
  // refused.
  if (std::isfinite(value) && std::fabs(value) <= kLargestImportedMagnitude) return;
  // The limit's number text holds no decimal separator: "1E300".
  Refuse(
      line, column,
      Say(MessageId::kImportBeyondProfileRange, text, NumberText(kLargestImportedMagnitude, {})));
}

}  // namespace

MeasuredSamples ReadSamples(const std::vector<std::string_view>& lines, std::size_t first_data_line,
                            const TableLayout& layout, const ChosenColumns& columns,
                            const SampleConversion& conversion) {
  const bool semicolon = layout.delimiter == Delimiter::kSemicolon;
  MeasuredSamples samples;
  samples.position_column = columns.position;
  for (std::size_t i = first_data_line; i < lines.size(); ++i) {
    // Skipped lines still count, since the line number is the index plus one whatever came before.
    if (!IsTableLine(lines[i], semicolon)) continue;
    const std::size_t line = i + 1;
    const std::vector<std::string> fields = SplitFields(lines[i], layout.delimiter);
    const double position =
        PositionInMillimetres(ReadCell(fields, line, columns.position, layout.decimal_mark),
                              conversion.position_unit, conversion.table_speed_mm_per_s);
    // The check runs on the converted value, so a cell accepted as read can still be refused once
    // scaled.
    CheckMagnitude(position, line, columns.position, fields[columns.position]);
    const double value = ProfileValue(ReadCell(fields, line, columns.dose, layout.decimal_mark),
                                      conversion.dose_unit);
    CheckMagnitude(value, line, columns.dose, fields[columns.dose]);
    // The three vectors grow together, so index j of each belongs to the same sample.
    samples.positions.push_back(position);
    samples.values.push_back(value);
    samples.lines.push_back(line);
  }
  return samples;
}

}  // namespace quorvane
