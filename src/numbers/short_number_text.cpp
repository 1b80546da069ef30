/*
 * Rounds a value to at most six significant digits, reusing the full number text's 15 rounded
 * digits, so the short text always agrees with the full text. Both zeros short-circuit to "0".
 */
#include "numbers/short_number_text.h"

#include <cstdint>

#include "numbers/eighteen_digits.h"
#include "numbers/general_format.h"

namespace quorvane {
namespace {

// The 9 digits below the sixth of the 15.
constexpr std::uint64_t kDroppedDigits = 1'000'000'000;
constexpr int kLargestShortFixedExponent = kShortSignificantDigits - 1;

}  // namespace

ShownDigits RoundToShortDigits(const ShownDigits& digits) {
  // Adding half of 10^9 before dividing rounds on the 7th digit, so kept lies in 10^5..10^6:
  // 123456500000000 gives 123457.
  std::uint64_t kept = (digits.digits + kDroppedDigits / 2) / kDroppedDigits;
  int exponent = digits.exponent;
  // Only 999999.5... and above reach 10^6, which is 10^5 one decade up: 999999500000000 at
  // exponent 5 becomes 100000, then 10^14 at exponent 6.
  if (kept == kSmallestShownDigits * 10 / kDroppedDigits) {
    kept /= 10;
    ++exponent;
  }
  return {kept * kDroppedDigits, exponent, digits.negative};
}

std::string ShortNumberText(double value, const NumberFormat& format) {
  if (value == 0) return "0";
  // PutGeneralFormat may write up to kNumberTextRoom bytes past its start, so the buffer has
  // exactly that size.
  char text[kNumberTextRoom];
  const ShownDigits digits = RoundToShortDigits(RoundToShownDigits(EighteenDigits(value)));
  char* const end = PutGeneralFormat(digits, SeparatorBytes(format.decimal_separator()), text,
                                     kLargestShortFixedExponent);
  return std::string(text, end);
}

}  // namespace quorvane
