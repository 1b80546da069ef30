#include "import/table_start.h"

#include <optional>

#include "errors/error.h"
#include "import/import_number.h"
#include "import/line_kinds.h"

namespace quorvane {
namespace {

// A header row with single spaces inside its names, split at runs of two
// or more spaces or at TABs.
std::vector<std::string> SplitAtWideGaps(std::string_view line) {
  std::vector<std::string> fields;
  std::string field;
  std::size_t blanks = 0;
  const auto close = [&] {
    if (!field.empty()) fields.push_back(field);
    field.clear();
  };
  for (const char c : line) {
    if (c == '\t') {
      close();
      blanks = 0;
    } else if (c == ' ') {
      ++blanks;
    } else {
      if (blanks >= 2) close();
      if (blanks == 1 && !field.empty()) field += ' ';
      blanks = 0;
      field += c;
    }
  }
  close();
  return fields;
}

// The number of fields up to the last one that is not empty: a trailing
// delimiter leaves an empty field that some rows have and others lack.
std::size_t FilledWidth(const std::vector<std::string>& fields) {
  std::size_t width = fields.size();
  while (width > 0 && fields[width - 1].empty()) --width;
  return width;
}

// The line's cells as a header row above data lines of `data_width` filled
// fields, padded to `columns` cells; nothing for a line that is no header row.
std::optional<std::vector<std::string>> HeaderCells(std::string_view line,
                                                    const TableLayout& layout,
                                                    std::size_t data_width, std::size_t columns) {
  std::vector<std::string> fields = SplitFields(line, layout.delimiter);
  if (HoldsTwoNumbers(fields, layout.decimal_mark)) return std::nullopt;
  if (FilledWidth(fields) != data_width && layout.delimiter == Delimiter::kSpaces) {
    fields = SplitAtWideGaps(line);
  }
  if (FilledWidth(fields) != data_width) return std::nullopt;
  fields.resize(columns);  // only empty fields go or come
  return fields;
}

}  // namespace

bool HoldsTwoNumbers(const std::vector<std::string>& fields, char decimal_mark) {
  int numbers = 0;
  for (const std::string& field : fields) {
    if (HasNumberForm(field, decimal_mark) && ++numbers == 2) return true;
  }
  return false;
}

std::string TableStart::ColumnName(std::size_t column) const {
  std::string name;
  if (column >= header_cells.size()) return name;
  for (const std::string& cell : header_cells[column]) {
    if (cell.empty()) continue;
    if (!name.empty()) name += ' ';
    name += cell;
  }
  return name;
}

TableStart FindTableStart(const std::vector<std::string_view>& lines, const TableLayout& layout) {
  const bool semicolon = layout.delimiter == Delimiter::kSemicolon;
  TableStart start;
  std::vector<std::size_t> table_lines;  // before the first data line
  bool found = false;
  for (std::size_t i = 0; i < lines.size() && !found; ++i) {
    if (!IsTableLine(lines[i], semicolon)) continue;
    std::vector<std::string> fields = SplitFields(lines[i], layout.delimiter);
    if (HoldsTwoNumbers(fields, layout.decimal_mark)) {
      start.first_data_line = i;
      start.first_data_fields = std::move(fields);
      found = true;
    } else {
      table_lines.push_back(i);
    }
  }
  if (!found) throw RefusalError(Say(MessageId::kImportNoTwoNumbers));

  const std::size_t columns = start.first_data_fields.size();
  const std::size_t data_width = FilledWidth(start.first_data_fields);
  std::vector<std::vector<std::string>> rows;  // bottom to top
  std::size_t above = table_lines.size();
  while (above > 0) {
    std::optional<std::vector<std::string>> cells =
        HeaderCells(lines[table_lines[above - 1]], layout, data_width, columns);
    if (!cells) break;
    rows.push_back(std::move(*cells));
    --above;
  }
  start.leading_text_lines = above;
  start.header_lines.assign(table_lines.begin() + static_cast<std::ptrdiff_t>(above),
                            table_lines.end());
  start.header_cells.assign(columns, {});
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    for (std::size_t column = 0; column < columns; ++column) {
      start.header_cells[column].push_back((*row)[column]);
    }
  }
  return start;
}

}  // namespace quorvane
