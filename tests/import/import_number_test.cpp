#include "import/import_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string_view>

#include "numbers/number_format.h"
#include "numbers/number_parse.h"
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

// The import reads a number as "Load" reads the same text in a cell: to the
// 64-bit significand, then to double. 2^53 + 1 lies halfway between two
// doubles and goes to the even one, 2^53; so does a value just above it,
// which lands on the halfway point first (a single rounding would give
// 2^53 + 2): the same doubles as "Load", whichever way a file comes in.
TEST(ReadImportNumber, ReadsAsLoadReadsTheSameText) {
  for (const std::string_view text :
       {"9007199254740993", "9007199254740993.0000000001", "0.1", "2.675", "1e-310", "-0",
        "123456789012345678901234567890", "4.9406564584124654e-324"}) {
    const double read = ReadImportNumber(text, '.').value;
    const double loaded = ParseStoredNumber(text, NumberFormat());
    EXPECT_EQ(std::memcmp(&read, &loaded, sizeof read), 0)
        << text << ": " << test_support::ExactText(read) << " against "
        << test_support::ExactText(loaded);
  }
  EXPECT_EQ(ReadImportNumber("9007199254740993.0000000001", '.').value, 9007199254740992.0);
  EXPECT_TRUE(std::signbit(ReadImportNumber("-0", '.').value));
}

}  // namespace
}  // namespace quorvane
