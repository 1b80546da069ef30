// Lines an import skips before it looks at columns: blank lines (nothing but
// spaces and TABs) and comment lines, which start, after any spaces or
// TABs, with "#", "//", "%" or ";". A line starting with ";" is a comment
// only where ";" does not separate the columns: there it is a line whose
// first field is empty.
//   IsCommentLine("  # probe 3", false)  -> true
//   IsCommentLine("; Messung", false)    -> true
//   IsCommentLine(";0,012", true)        -> false (";"-separated: a data line)
//   IsCommentLine("-30\t0.1", false)     -> false
#pragma once

#include <string_view>

namespace quorvane {

bool IsBlankLine(std::string_view line);

bool IsCommentLine(std::string_view line, bool semicolon_separates_columns);

// Neither blank nor a comment: a line that holds columns.
bool IsTableLine(std::string_view line, bool semicolon_separates_columns);

}  // namespace quorvane
