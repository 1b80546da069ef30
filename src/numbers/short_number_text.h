// The short number text: a number with at most 6 significant digits, as the
// readouts panel and the report show readouts, where 15 digits hide what the
// eye looks for (95.5825282344292 % reads as 95.5825 %). The full number
// text (number_text.h) stays where a number is taken further: the cell's
// tooltip, Copy, the command line.
//
// It is the number text rounded again: the 15 digits it shows, rounded to 6
// on the 7th alone, upward in magnitude when that is 5 or more, so that the
// short text always agrees with the full text beside it (1.234565 shows
// 1.23457, whatever digits of the double lie beyond the 15th). Trailing
// zeros are dropped. Magnitudes from 0.0001 up to below 10^6 (judged on the
// rounded digits) are written in fixed notation, all others in the number
// text's exponent form, so that a rounded large number never looks exact
// (1234567 is "1.23457E6", not "1234570"). Either zero is "0"; the decimal
// separator is the format's.
//   ShortNumberText(95.5825282344292) -> "95.5825"
//   ShortNumberText(12.549118125, ",") -> "12,5491"
//   ShortNumberText(0.000123456789) -> "0.000123457"
//   ShortNumberText(0.0000123456) -> "1.23456E-5"
//   ShortNumberText(999999.7) -> "1E6"       ShortNumberText(1234567) -> "1.23457E6"
//   ShortNumberText(-2.5) -> "-2.5"          ShortNumberText(100) -> "100"
#pragma once

#include <string>

#include "numbers/number_format.h"
#include "numbers/shown_digits.h"

namespace quorvane {

inline constexpr int kShortSignificantDigits = 6;

// The 15 shown digits rounded to 6, kept as 15 digits whose last 9 are
// zeros: {123456500000000, 0} -> {123457000000000, 0};
// {999999500000000, 5} -> {100000000000000, 6}.
ShownDigits RoundToShortDigits(const ShownDigits& digits);

// A finite value.
std::string ShortNumberText(double value, const NumberFormat& format);

}  // namespace quorvane
