// A step size kept to a few significant decimal digits, so that the grid
// built from it, whole multiples of it, is written in short number texts:
// a median step of 0.1269 - 0.0846 = 0.042300000000000004 mm becomes
// 0.0423 mm, and 3 x 0.0423 shows as "0.1269", not "0.126900000000000".
// Decimal rounding of the binary value (std::to_chars' scientific text, ties
// to even: numbers/double_chars.h), read back by number(t): the same on every
// machine.
//   RoundToSignificantDigits(0.042300000000000004, 12) -> 0.0423
//   RoundToSignificantDigits(0.78137, 3)                -> 0.781
//   RoundUpToSignificantDigits(0.78137, 3)              -> 0.782
//   RoundUpToSignificantDigits(0.781, 3)                -> 0.781
#pragma once

namespace quorvane {

// For a finite value; 0 stays 0.
double RoundToSignificantDigits(double value, int digits);

// The smallest value of `digits` significant digits at or above a positive
// finite value.
double RoundUpToSignificantDigits(double value, int digits);

}  // namespace quorvane
