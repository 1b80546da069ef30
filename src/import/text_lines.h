// The lines of an imported text. Spreadsheets and instruments end lines in
// LF, CR LF or, on older systems, CR alone: each of the three ends a line.
// A line end at the very end of the text starts no further line. Line i of
// the result is line i + 1 of the file, as messages count lines.
//   SplitLines("a\r\nb\rc\n")  -> {"a", "b", "c"}
//   SplitLines("a\n\n")        -> {"a", ""}
//   SplitLines("")             -> {}
#pragma once

#include <string_view>
#include <vector>

namespace quorvane {

std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace quorvane
