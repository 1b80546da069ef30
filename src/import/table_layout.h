// The delimiter and the decimal mark of an imported file, found from its
// lines where the options do not give them.
//
// Every pair of a delimiter (TAB, ";", ",", spaces) and a decimal mark ("."
// or ",", but never "," with ",") is tried on the lines; the pair under which
// the most lines are clean data wins: at least two fields that are numbers
// and no field that is text (empty fields are allowed, as a trailing
// delimiter leaves one). Where no pair gives a clean line (a column of text
// beside the numbers), the most lines with at least two numbers among other
// fields. A tie keeps the order TAB, ";", ",", spaces, and "." before ",". A given delimiter or
// decimal mark restricts the pairs tried.
//   {"Position (mm);Dosis (mGy/s)", "-30,0;0,012", "-29,5;0,013"}
//       -> ";" and ","      (the header line is clean under no pair)
//   {"0,123.4", "0.0625,125.1"}  -> "," and "."
//   {"-30,00 0,0120"}            -> spaces and ","  ("," would leave "00 0")
//   {"1;2"}                      -> ";" and "."     (integers: "." first)
// Raises the refusal error when the options give "," for both, and when no
// line holds two numbers under any pair tried.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "import/delimiter.h"

namespace quorvane {

struct TableLayout {
  Delimiter delimiter = Delimiter::kTab;
  char decimal_mark = '.';
};

TableLayout DetectTableLayout(const std::vector<std::string_view>& lines,
                              std::optional<Delimiter> delimiter, std::optional<char> decimal_mark);

}  // namespace quorvane
