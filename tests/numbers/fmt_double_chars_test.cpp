// The texts that numbers/double_chars.h takes from {fmt} where the standard
// library has no floating-point std::to_chars (WebAssembly), against
// std::to_chars itself where it has: shortest, shortest scientific and
// scientific with 17 digits, byte for byte, on the doubles where layouts and
// roundings turn (powers of ten and two, the integers beyond 2^53, ties,
// subnormals, the ends of the range) and on 300 000 seeded doubles of every
// class.
#include "numbers/fmt_double_chars.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "numbers/bit_cast.h"
#include "support/hexfloat.h"

namespace quorvane {
namespace {

using test_support::Hex;

// Formats value with one of the two range formatters, each taking the buffer's bounds and
// returning the end of what it wrote, so the string holds exactly the written bytes and no
// terminator is needed.
std::string Fmt(char* (*format)(char*, char*, double), double value) {
  char buffer[400];
  return std::string(buffer, format(buffer, buffer + sizeof buffer, value));
}

// Same as Fmt, but through the overload that takes a precision, counted as digits after the point.
std::string FmtPrecision(double value, int precision) {
  char buffer[400];
  return std::string(buffer, FmtScientificChars(buffer, buffer + sizeof buffer, value, precision));
}

// Passes zero, one or two extra arguments on to std::to_chars, so one helper yields the shortest
// form, chars_format::scientific, and scientific with a precision; .ptr marks the end of the
// written text.
template <typename... Format>
std::string Std(double value, Format... format) {
  char buffer[400];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value, format...).ptr);
}

// Each comparison streams Hex(value) on failure, so a failing double can be rebuilt bit for bit;
// the three checks cover shortest, shortest scientific and 17 digits after the point.
void ExpectSameTexts(double value) {
  ASSERT_EQ(Fmt(FmtShortestChars, value), Std(value)) << Hex(value);
  ASSERT_EQ(Fmt(FmtScientificChars, value), Std(value, std::chars_format::scientific))
      << Hex(value);
  ASSERT_EQ(FmtPrecision(value, 17), Std(value, std::chars_format::scientific, 17)) << Hex(value);
}

TEST(FmtDoubleChars, WorkedExamples) {
  EXPECT_EQ(Fmt(FmtShortestChars, 0.1), "0.1");
  // Shortest picks the shorter of fixed and scientific: "1e-04" has 5 characters against 6 for
  // "0.0001", and "1e+22" has 5 against 23.
  EXPECT_EQ(Fmt(FmtShortestChars, 0.0001), "1e-04");
  EXPECT_EQ(Fmt(FmtShortestChars, 1e22), "1e+22");
  // Here fixed wins: 21 characters against 22 for "1.2345678901234568e+20", and the fixed form
  // writes the double's exact integer digits.
  EXPECT_EQ(Fmt(FmtShortestChars, 123456789012345680000.0), "123456789012345683968");
  EXPECT_EQ(Fmt(FmtScientificChars, 250.0), "2.5e+02");
  // Precision 17 gives one digit before the point and 17 after, 18 significant digits in all.
  EXPECT_EQ(FmtPrecision(0.1, 17), "1.00000000000000006e-01");
}

TEST(FmtDoubleChars, WhereLayoutsAndRoundingsTurn) {
  std::vector<double> values = {0.0,
                                -0.0,
                                1.0,
                                0.5,
                                2.5,
                                1e-5,
                                1.5e-5,
                                123456.0,
                                1234567.0,
                                0x1p53,
                                0x1p53 + 2,
                                9007199254740993.0,
                                5e-324,
                                std::numeric_limits<double>::min(),
                                std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN()};
  // Each power of ten with its neighbours on both sides; at the low end pow(10, -324) lies below
  // half the smallest subnormal and comes out as 0.
  for (int exponent = -324; exponent <= 308; ++exponent) {
    const double power = std::pow(10.0, exponent);
    values.insert(values.end(), {power, std::nextafter(power, 0.0),
                                 std::nextafter(power, std::numeric_limits<double>::infinity())});
  }
  // Every power of two, from the smallest subnormal 2^-1074 up to 2^1023.
  for (int exponent = -1074; exponent <= 1023; ++exponent)
    values.push_back(std::ldexp(1.0, exponent));
  // Each value is also tried negated, so the sign is checked on every layout.
  for (const double value : values) {
    ExpectSameTexts(value);
    ExpectSameTexts(-value);
  }
}

TEST(FmtDoubleChars, SameAsToCharsOnSeededDoublesOfEveryClass) {
  // A fixed seed gives the same 300 000 doubles on every run.
  std::mt19937_64 random(20261213);
  for (int i = 0; i < 300000; ++i) {
    const std::uint64_t bits = random();
    double value = BitCast<double>(bits);
    // Two of every four draws stay raw bit patterns, which include NaNs, infinities and
    // subnormals; this one is an integer below 1e8 divided by 1000, a value with up to three
    // decimals.
    if (i % 4 == 1) value = static_cast<double>(bits % 100000000) / 1000.0;  // measured data
    if (i % 4 == 2)
      value = std::ldexp(static_cast<double>(bits >> 11), static_cast<int>(bits % 200) - 100);
    ExpectSameTexts(value);
  }
}

}  // namespace
}  // namespace quorvane
