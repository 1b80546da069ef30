/*
 * Produces std::to_chars's texts of a double from {fmt}'s output. For shortest and plain
 * scientific text, Decompose reparses {fmt}'s shortest rendering into significant digits and a
 * decimal point position, and FixedText and ScientificText lay those digits out; FmtShortestChars
 * keeps the shorter. Scientific text with a precision is {fmt}'s own rendering, and infinities and
 * NaNs skip both paths.
 */
#include "numbers/fmt_double_chars.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "errors/invariant.h"

namespace quorvane {
namespace {

// |value| = 0.digits x 10^point, digits without leading or trailing zeros
// (empty for zero).
struct ShortestDecimal {
  bool negative = false;
  std::string digits;
  int point = 0;
};

// Reads {fmt}'s shortest text ("123.45", "0.00012", "1.5e+16", "1e-05").
ShortestDecimal Decompose(double value) {
  const std::string text = fmt::format("{}", value);
  ShortestDecimal d;
  std::string_view rest = text;
  if (rest.front() == '-') {
    d.negative = true;
    rest.remove_prefix(1);
  }
  int exponent = 0;
  if (const std::size_t e = rest.find('e'); e != std::string_view::npos) {
    exponent = std::stoi(std::string(rest.substr(e + 1)));
    rest = rest.substr(0, e);
  }
  const std::size_t dot = rest.find('.');
  const std::size_t whole_digits = dot == std::string_view::npos ? rest.size() : dot;
  for (const char c : rest) {
    if (c != '.') d.digits += c;
  }
  // digits x 10^(exponent - fraction digits) = 0.digits x 10^point
  int point = static_cast<int>(whole_digits) + exponent;
  const std::size_t first_non_zero = d.digits.find_first_not_of('0');
  // All zeros means a zero of either sign: the sign is kept, so -0.0 still prints with its minus.
  if (first_non_zero == std::string::npos) return {d.negative, "", 0};
  d.digits.erase(0, first_non_zero);
  point -= static_cast<int>(first_non_zero);
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
  d.point = point;
  return d;
}

std::string ScientificText(const ShortestDecimal& d) {
  std::string text = d.negative ? "-" : "";
  if (d.digits.empty()) return text + "0e+00";
  text += d.digits[0];
  if (d.digits.size() > 1) text += "." + d.digits.substr(1);
  // 0.25 x 10^3 is 2.5e+02, hence the exponent one below point.
  const int exponent = d.point - 1;
  text += exponent < 0 ? "e-" : "e+";
  const std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
  if (magnitude.size() < 2) text += '0';
  return text + magnitude;
}

// A whole number's fixed text shows its exact value: beyond 2^53 the
// shortest digits padded with zeros would name another number.
std::string FixedText(double value, const ShortestDecimal& d) {
  std::string text = d.negative ? "-" : "";
  const int count = static_cast<int>(d.digits.size());
  if (d.digits.empty()) return text + "0";
  // A point at or below zero needs leading zeros after "0.": 0.12 x 10^-3 becomes "0.00012".
  if (d.point <= 0)
    return text + "0." + std::string(static_cast<std::size_t>(-d.point), '0') + d.digits;
  if (d.point < count) {
    const auto whole = static_cast<std::size_t>(d.point);
    return text + d.digits.substr(0, whole) + "." + d.digits.substr(whole);
  }
  // Below 2^53 the spacing of doubles is at most 1, so the padded shortest digits are the exact
  // whole number.
  if (std::fabs(value) < 0x1p53) {
    return text + d.digits + std::string(static_cast<std::size_t>(d.point - count), '0');
  }
  return fmt::format("{:.0f}", value);
}

char* Copy(std::string_view text, char* first, char* last) {
  // The range must hold the whole text; this check comes before any byte is copied.
  QUORVANE_CHECK(text.size() <= static_cast<std::size_t>(last - first));
  return std::copy(text.begin(), text.end(), first);
}

std::string NonFiniteText(double value) {
  const std::string_view name = std::isnan(value) ? "nan" : "inf";
  return std::signbit(value) ? "-" + std::string(name) : std::string(name);
}

}  // namespace

char* FmtShortestChars(char* first, char* last, double value) {
  if (!std::isfinite(value)) return Copy(NonFiniteText(value), first, last);
  const ShortestDecimal d = Decompose(value);
  const std::string fixed = FixedText(value, d);
  const std::string scientific = ScientificText(d);
  // Fixed wins a tie: 100 keeps "100" against "1e+02", while 1e22 takes "1e+22" over its 23-byte
  // fixed text.
  return Copy(fixed.size() <= scientific.size() ? fixed : scientific, first, last);
}

char* FmtScientificChars(char* first, char* last, double value) {
  if (!std::isfinite(value)) return Copy(NonFiniteText(value), first, last);
  return Copy(ScientificText(Decompose(value)), first, last);
}

char* FmtScientificChars(char* first, char* last, double value, int precision) {
  if (!std::isfinite(value)) return Copy(NonFiniteText(value), first, last);
  return Copy(fmt::format("{:.{}e}", value, precision), first, last);
}

}  // namespace quorvane
