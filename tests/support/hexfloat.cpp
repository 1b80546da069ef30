/*
 * Helpers that turn floating-point values into text for test messages. Doubles and long doubles
 * get hexadecimal text with a "0x" prefix, and long doubles also get an "L" suffix. ExactText
 * shows a small whole number as its shortest decimal only, and any other value as shortest decimal
 * followed by its hex form. SoftExtended values are printed from their decomposed parts, with the
 * raw sign-and-exponent and significand bits appended in brackets.
 */
#include "support/hexfloat.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <version>
#if defined(__cpp_lib_to_chars)
#include <charconv>
#endif

#include "numbers/double_chars.h"

namespace quorvane::test_support {
namespace {

#if defined(__cpp_lib_to_chars)
template <typename Float>
std::string HexText(Float value) {
  std::array<char, 64> buffer{};
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::hex);
  const std::string text(buffer.data(), result.ptr);
  // std::to_chars writes hex digits with no "0x", so the prefix is inserted after any minus sign,
  // giving "-0x1p+0" rather than "0x-1p+0".
  if (text.front() == '-') return "-0x" + text.substr(1);
  return "0x" + text;
}
#else
// Without the floating-point std::to_chars (Emscripten's libc++), printf's
// %a: the same digits for a double.
std::string HexText(double value) {
  std::array<char, 64> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "%a", value);
  return buffer.data();
}
std::string HexText(long double value) {
  std::array<char, 80> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "%La", value);
  return buffer.data();
}
#endif

std::string ShortestText(double value) {
  std::array<char, 64> buffer{};
  return std::string(buffer.data(),
                     ShortestChars(buffer.data(), buffer.data() + buffer.size(), value));
}

bool IsSmallWholeNumber(double value) {
  // Below 2^53 every integer is exactly representable, so the shortest decimal already pins the
  // value down; 0.5 becomes "0.5 (0x1p-1)".
  return std::isfinite(value) && std::fabs(value) < 0x1p53 && std::trunc(value) == value;
}

}  // namespace

std::string Hex(double value) { return HexText(value); }
std::string Hex(long double value) { return HexText(value) + "L"; }

std::string ExactText(double value) {
  if (IsSmallWholeNumber(value)) return ShortestText(value);
  return ShortestText(value) + " (" + Hex(value) + ")";
}

std::string Hex(SoftExtended value) {
  char bits[40];
  std::snprintf(bits, sizeof bits, " [%04x %016llx]", value.sign_and_exponent(),
                static_cast<unsigned long long>(value.significand()));
  std::string text = value.negative() ? "-0x" : "0x";
  if (value.is_special()) return text + (value.is_nan() ? "nan" : "inf") + bits;
  const SoftExtendedParts parts = Decompose(value);
  char number[48];
  std::snprintf(number, sizeof number, "%llx.%015llxp%+d",
                static_cast<unsigned long long>(parts.significand >> 60),
                static_cast<unsigned long long>(parts.significand & 0x0fffffffffffffffULL),
                parts.significand == 0 ? 0 : parts.exponent + 60);
  return text + number + bits;
}

}  // namespace quorvane::test_support
