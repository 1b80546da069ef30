#include "import/import_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "support/hexfloat.h"

namespace quorvane {
namespace {

using Kind = ImportNumber::Kind;

TEST(ReadImportNumber, TheGrammarWithEitherDecimalMark) {
  const struct {
    std::string_view text;
    char mark;
    Kind kind;
    double value;
  } cases[] = {
      {"-0,012", ',', Kind::kNumber, -0.012}, {"1.5E+02", '.', Kind::kNumber, 150},
      {"+7", '.', Kind::kNumber, 7},          {".5", '.', Kind::kNumber, 0.5},
      {"5.", '.', Kind::kNumber, 5},          {"2e-3", ',', Kind::kNumber, 0.002},
      {"0.1", '.', Kind::kNumber, 0.1},  // correctly rounded: 0x1.999999999999ap-4
      {"1,5", '.', Kind::kNoNumber, 0},       {"1.5", ',', Kind::kNoNumber, 0},
      {"1,2,3", ',', Kind::kNoNumber, 0},     {".", '.', Kind::kNoNumber, 0},
      {"-", '.', Kind::kNoNumber, 0},         {"1e", '.', Kind::kNoNumber, 0},
      {"1e+", '.', Kind::kNoNumber, 0},       {"1 000", '.', Kind::kNoNumber, 0},
      {"0x1p3", '.', Kind::kNoNumber, 0},     {"nan", '.', Kind::kNoNumber, 0},
      {"inf", '.', Kind::kNoNumber, 0},       {"--1", '.', Kind::kNoNumber, 0},
      {"", '.', Kind::kNoNumber, 0},          {"1e400", '.', Kind::kBeyondRange, 0},
      {"-1e400", '.', Kind::kBeyondRange, 0},
  };
  for (const auto& c : cases) {
    const ImportNumber number = ReadImportNumber(c.text, c.mark);
    EXPECT_EQ(number.kind, c.kind) << c.text;
    if (c.kind == Kind::kNumber) {
      EXPECT_EQ(number.value, c.value) << c.text << ": " << test_support::ExactText(number.value);
    }
    EXPECT_EQ(HasNumberForm(c.text, c.mark), c.kind != Kind::kNoNumber) << c.text;
  }
}

// One rounding, straight to the nearest double: 2^53 + 1 lies halfway
// between two doubles and goes to the even one, 2^53; a value just above it
// goes up, where a rounding to the 64-bit extended format first would land
// on the halfway point and then go down to the even one.
TEST(ReadImportNumber, RoundsOnceToTheNearestDouble) {
  EXPECT_EQ(ReadImportNumber("9007199254740993", '.').value, 9007199254740992.0);
  EXPECT_EQ(ReadImportNumber("9007199254740993.0000000001", '.').value, 9007199254740994.0);
  EXPECT_TRUE(std::signbit(ReadImportNumber("-0", '.').value));
}

}  // namespace
}  // namespace quorvane
