#include "numbers/short_number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "numbers/bit_cast.h"
#include "numbers/number_format.h"
#include "numbers/number_text.h"
#include "support/hexfloat.h"

namespace quorvane {
namespace {

using test_support::Hex;

TEST(ShortNumberTextTest, Examples) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {95.5825282344292, "95.5825"},
      {25.09823625, "25.0982"},
      {0.000123456789, "0.000123457"},
      {0.0000123456, "1.23456E-5"},
      {0.0001, "0.0001"},
      {0.000099999999, "0.0001"},  // the rounded digits decide the form
      {999999.7, "1E6"},
      {999999.4, "999999"},
      {123456.5, "123457"},  // a tie of the shown digits rounds up in magnitude
      {-123456.5, "-123457"},
      {1234567, "1.23457E6"},
      {100, "100"},
      {-2.5, "-2.5"},
      {1, "1"},
      {0.0, "0"},
      {-0.0, "0"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3.0, "0.333333"},
      {2.0 / 3.0, "0.666667"},
      {DBL_MAX, "1.79769E308"},
      {0x1p-1074, "4.94066E-324"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ShortNumberText(c.value, NumberFormat()), c.text) << Hex(c.value);
}

TEST(ShortNumberTextTest, WritesTheFormatsSeparator) {
  EXPECT_EQ(ShortNumberText(12.549118125, NumberFormat::FromLocaleSetting(",")), "12,5491");
  EXPECT_EQ(ShortNumberText(0.5, NumberFormat::FromLocaleSetting("\xD9\xAB")),
            "0\xD9\xAB"
            "5");
  EXPECT_EQ(ShortNumberText(1.5e-7, NumberFormat::FromLocaleSetting(",")), "1,5E-7");
}

// The 7th of the shown digits decides, not the double beyond them: the
// short text agrees with the full text beside it.
TEST(ShortNumberTextTest, RoundsTheShownDigits) {
  // 1.2345649999999999... lies below the tie, yet its 15 digits end in 5.
  const double value = 1.23456499999999999;
  ASSERT_EQ(NumberText(value, NumberFormat()), "1.234565");
  EXPECT_EQ(ShortNumberText(value, NumberFormat()), "1.23457");
  EXPECT_EQ(RoundToShortDigits({123456500000000, 0, false}),
            (ShownDigits{123457000000000, 0, false}));
  EXPECT_EQ(RoundToShortDigits({999999500000000, 5, true}),
            (ShownDigits{100000000000000, 6, true}));
}

// The oracle: the full number text's digits rounded by hand on the decimal
// string, and laid out with fixed notation for exponents -4 to 5.
std::string ShortTextOracle(double value) {
  const std::string full = NumberText(value, NumberFormat());
  if (full == "0") return full;
  std::string digits;
  int point = 0;  // digits before the decimal point, in the fixed layout
  bool seen_point = false;
  int exponent_part = 0;
  const bool negative = full[0] == '-';
  for (std::size_t i = negative ? 1 : 0; i < full.size(); ++i) {
    const char c = full[i];
    if (c == 'E') {
      exponent_part = std::stoi(full.substr(i + 1));
      break;
    }
    if (c == '.') {
      seen_point = true;
    } else {
      digits += c;
      if (!seen_point) ++point;
    }
  }
  const std::size_t first = digits.find_first_not_of('0');
  int exponent = point - 1 - static_cast<int>(first) + exponent_part;
  digits = digits.substr(first);
  digits.resize(15, '0');
  std::string six = digits.substr(0, 6);
  if (digits[6] >= '5') {
    int i = 5;
    while (i >= 0 && six[static_cast<std::size_t>(i)] == '9')
      six[static_cast<std::size_t>(i--)] = '0';
    if (i < 0) {
      six = "100000";
      ++exponent;
    } else {
      ++six[static_cast<std::size_t>(i)];
    }
  }
  six.erase(six.find_last_not_of('0') + 1);
  std::string text = negative ? "-" : "";
  if (exponent < -4 || exponent > 5) {
    text += six.substr(0, 1);
    if (six.size() > 1) text += "." + six.substr(1);
    return text + "E" + std::to_string(exponent);
  }
  if (exponent < 0)
    return text + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + six;
  const auto whole = static_cast<std::size_t>(exponent + 1);
  if (six.size() <= whole) return text + six + std::string(whole - six.size(), '0');
  return text + six.substr(0, whole) + "." + six.substr(whole);
}

TEST(ShortNumberTextTest, AgreesWithTheRoundedFullTextForRandomDoubles) {
  std::mt19937_64 random(25);
  for (int i = 0; i < 200000; ++i) {
    double value = BitCast<double>(random());
    if (!std::isfinite(value)) continue;
    // Half of them in the magnitudes readouts take.
    if (i % 2 == 0) value = std::ldexp(std::fmod(value, 1.0), static_cast<int>(random() % 60) - 30);
    ASSERT_EQ(ShortNumberText(value, NumberFormat()), ShortTextOracle(value)) << Hex(value);
  }
}

// Values whose 15 digits end in a run of nines or a tie at the 7th digit,
// where the rounding carries into the decade above.
TEST(ShortNumberTextTest, AgreesWithTheOracleOnCarries) {
  std::mt19937_64 random(26);
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t head = 100000 + random() % 900000;
    const int exponent = static_cast<int>(random() % 30) - 15;
    for (const char* tail : {"5", "4999", "9999999", "5000001"}) {
      const double value = std::stod(std::to_string(head) + tail + "e" + std::to_string(exponent));
      ASSERT_EQ(ShortNumberText(value, NumberFormat()), ShortTextOracle(value)) << Hex(value);
    }
  }
}

}  // namespace
}  // namespace quorvane
