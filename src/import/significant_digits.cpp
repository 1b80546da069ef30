/*
 * Rounds a double to a count of significant decimal digits. It prints the value in scientific
 * form, splits that text into sign, digit string and exponent, and parses a rebuilt text back. The
 * upward variant bumps the last digit when the rounded value came out below the input.
 */
#include "import/significant_digits.h"

#include <array>
#include <cstdlib>
#include <string>

#include "errors/invariant.h"
#include "numbers/double_chars.h"
#include "numbers/number_format.h"
#include "numbers/number_parse.h"

namespace quorvane {
namespace {

struct Scientific {
  std::string digits;  // the significant digits, no point
  int exponent = 0;    // of the first digit
  bool negative = false;
};

Scientific ToScientific(double value, int digits) {
  std::array<char, 64> buffer{};
  QUORVANE_CHECK(digits >= 1 && digits <= 17);
  const char* end =
      ScientificChars(buffer.data(), buffer.data() + buffer.size(), value, digits - 1);
  const std::string text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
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
  // 4.2300e-02 yields digits 42300 and exponent -2.
  result.exponent = std::atoi(text.c_str() + e + 1);
  return result;
}

double FromScientific(const Scientific& number) {
  const std::string text =
      (number.negative ? "-" : "") + number.digits + "e" +
      std::to_string(number.exponent - static_cast<int>(number.digits.size()) + 1);
  return ParseStoredNumber(text, NumberFormat());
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
  // All nines turned to zeros. A leading 1 with one zero fewer keeps the length, so 999 becomes
  // 100, a power of ten higher.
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
