// Where the data of an imported file begin, and the column names above them.
//
// The first data line is the first line, blank and comment lines aside,
// with at least two fields that are numbers. The header rows are the lines
// directly above it (blank and comment lines aside) that split into as many
// fields as it does (empty fields at the end aside) and are no data lines; a column's name is its
// cells in these rows joined by a space. Lines above the header rows (a title, a date, settings)
// are leading text lines and skipped. Where "spaces" separate the columns, a header row whose names
// hold single spaces
// ("Position (mm)   Dose rate (mGy/s)") is split at runs of two or more.
//   lines: "# probe 3", "Messung 12.03.", "Position (mm);Dosis (mGy/s)",
//          "-30,0;0,012", ...   with ";" and ","
//   -> first data line 3 (from 0), header row 2, leading text line 1,
//      names {"Position (mm)", "Dosis (mGy/s)"}
// Raises the refusal error when no line holds two numbers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "import/table_layout.h"

namespace quorvane {

struct TableStart {
  std::size_t first_data_line = 0;        // index into the lines
  std::vector<std::size_t> header_lines;  // indices, top to bottom
  std::size_t leading_text_lines = 0;
  std::vector<std::string> first_data_fields;
  // For each column of the first data line: its header cells, top to bottom.
  std::vector<std::vector<std::string>> header_cells;

  // The column's name: its header cells joined by a space; empty without
  // header rows.
  std::string ColumnName(std::size_t column) const;
};

// `lines` are all lines of the file; blank and comment lines are skipped by
// the layout's rule (line_kinds.h).
TableStart FindTableStart(const std::vector<std::string_view>& lines, const TableLayout& layout);

// Whether the fields hold at least two numbers: a data line.
bool HoldsTwoNumbers(const std::vector<std::string>& fields, char decimal_mark);

}  // namespace quorvane
