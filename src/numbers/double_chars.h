// The texts of std::to_chars for a double, for standard libraries that lack
// its floating-point overloads (the libc++ of Debian 12's Emscripten): there
// the same bytes come from {fmt} (fmt_double_chars.h); elsewhere these are
// std::to_chars itself. Each writes into [first, last), which must hold the
// text (32 bytes hold every one, 40 with a precision up to 17), and returns
// the end of what it wrote.
//   ShortestChars(0.1)             -> "0.1"    (fixed or scientific, the shorter)
//   ShortestChars(1e22)            -> "1e+22"
//   ScientificChars(250.0)         -> "2.5e+02"
//   ScientificChars(0.1, 17)       -> "1.00000000000000006e-01"
#pragma once

#include <version>

#if defined(__cpp_lib_to_chars)
#include <charconv>
#else
#include "numbers/fmt_double_chars.h"
#endif

namespace quorvane {

#if defined(__cpp_lib_to_chars)

inline char* ShortestChars(char* first, char* last, double value) {
  return std::to_chars(first, last, value).ptr;
}

inline char* ScientificChars(char* first, char* last, double value) {
  return std::to_chars(first, last, value, std::chars_format::scientific).ptr;
}

inline char* ScientificChars(char* first, char* last, double value, int precision) {
  return std::to_chars(first, last, value, std::chars_format::scientific, precision).ptr;
}

#else

inline char* ShortestChars(char* first, char* last, double value) {
  return FmtShortestChars(first, last, value);
}

inline char* ScientificChars(char* first, char* last, double value) {
  return FmtScientificChars(first, last, value);
}

inline char* ScientificChars(char* first, char* last, double value, int precision) {
  return FmtScientificChars(first, last, value, precision);
}

#endif

}  // namespace quorvane
