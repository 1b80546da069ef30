// A number as spreadsheets and instruments write it: an optional sign ("+"
// or "-"), decimal digits with at most one decimal mark (the file's: "." or
// ","), at least one digit, and optionally "E" or "e", an optional sign and
// digits. Spaces around it are the field's and already trimmed. No thousands
// separators, no words such as "NaN" or "inf". The value is what number(t)
// makes of the same text with "." for the mark (numbers/number_parse.h):
// the decimal value rounded to the 64-bit significand by exact integer
// arithmetic, then stored as a double, so the import reads a number exactly
// as "Load" and every table cell read it, on every machine.
//   ReadImportNumber("-0,012", ',')  -> {kNumber, -0.012}
//   ReadImportNumber("1.5E+02", '.') -> {kNumber, 150}
//   ReadImportNumber(".5", '.')      -> {kNumber, 0.5}
//   ReadImportNumber("1,5", '.')     -> {kNoNumber}
//   ReadImportNumber("1e400", '.')   -> {kBeyondRange}
#pragma once

#include <string_view>

namespace quorvane {

struct ImportNumber {
  enum class Kind { kNumber, kNoNumber, kBeyondRange } kind = Kind::kNoNumber;
  double value = 0;
};

ImportNumber ReadImportNumber(std::string_view text, char decimal_mark);

// Whether the text has the form of a number, beyond the range of a double
// or not: what tells data from text when the layout of a file is found, so
// that "1e400" is refused where it stands, as a number out of range.
//   HasNumberForm("1e400", '.') -> true    HasNumberForm("1,5", '.') -> false
bool HasNumberForm(std::string_view text, char decimal_mark);

}  // namespace quorvane
