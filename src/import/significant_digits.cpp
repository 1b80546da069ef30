#include "import/significant_digits.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <string>

#include "errors/invariant.h"

namespace quorvane {
namespace {

struct Scientific {
  std::string digits;  // the significant digits, no point
  int exponent = 0;    // of the first digit
  bool negative = false;
};

Scientific ToScientific(double value, int digits) {
  std::array<char, 64> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::scientific, digits - 1);
  QUORVANE_CHECK(error == std::errc());
  const std::string text(buffer.data(), end);
  Scientific result;
  std::size_t i = 0;
  if (text[i] == '-') {
    result.negative = true;
    ++i;
  }
  const std::size_t e = text.find('e');
  for (; i < e; ++i) {
    if (text[i] != '.') result.digits += text[i];
  }
  result.exponent = std::atoi(text.c_str() + e + 1);
  return result;
}

double FromScientific(const Scientific& number) {
  const std::string text =
      (number.negative ? "-" : "") + number.digits + "e" +
      std::to_string(number.exponent - static_cast<int>(number.digits.size()) + 1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  QUORVANE_CHECK(error == std::errc() && end == text.data() + text.size());
  return value;
}

// Adds one to the last digit, carrying: 999 -> 100 with the exponent up.
void IncrementLastDigit(Scientific& number) {
  std::size_t i = number.digits.size();
  while (i > 0) {
    --i;
    if (number.digits[i] != '9') {
      ++number.digits[i];
      return;
    }
    number.digits[i] = '0';
  }
  number.digits.insert(number.digits.begin(), '1');
  number.digits.pop_back();
  ++number.exponent;
}

}  // namespace

double RoundToSignificantDigits(double value, int digits) {
  if (value == 0) return value;
  return FromScientific(ToScientific(value, digits));
}

double RoundUpToSignificantDigits(double value, int digits) {
  Scientific number = ToScientific(value, digits);
  if (FromScientific(number) < value) IncrementLastDigit(number);
  return FromScientific(number);
}

}  // namespace quorvane
