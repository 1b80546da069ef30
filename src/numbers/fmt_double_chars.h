// std::to_chars's texts of a double, formed with {fmt} (header-only): for
// standard libraries without the floating-point std::to_chars, behind
// double_chars.h. The shortest digits are {fmt}'s (Dragonbox: the fewest
// significant digits that read back as the same double, the nearest of them
// to it); the layout is std::to_chars's:
// - shortest: fixed notation where it is not longer than scientific, else
//   scientific; a whole number in fixed notation shows its exact digits
//     FmtShortestChars(0.0001) -> "1e-04"  (fixed "0.0001" is longer)
//     FmtShortestChars(123456789012345680000.0) -> "123456789012345683968"
// - scientific: one digit, the point and the others when there are any, "e",
//   the sign and at least two exponent digits
//     FmtScientificChars(250.0) -> "2.5e+02"
// - scientific with a precision: that many digits after the point, correctly
//   rounded from the exact value (ties to even)
//     FmtScientificChars(0.1, 17) -> "1.00000000000000006e-01"
// Infinities and NaNs are "inf", "-inf", "nan", "-nan". Each returns the end
// of what it wrote; [first, last) must hold the text.
#pragma once

namespace quorvane {

char* FmtShortestChars(char* first, char* last, double value);
char* FmtScientificChars(char* first, char* last, double value);
char* FmtScientificChars(char* first, char* last, double value, int precision);

}  // namespace quorvane
