#include "accumulation/whole_sample_count.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "errors/error.h"
#include "support/error_capture.h"
#include "support/printers.h"

namespace quorvane {
namespace {

using test_support::ErrorMessageOf;

// m - |m| x 2^-40 x factor, toward zero from m: the quotient a little below
// a whole number m (above it for a negative m).
Extended BelowWhole(Extended whole, Extended factor) {
  const Extended magnitude = whole < 0 ? -whole : whole;
  const Extended gap = ScaleByPowerOf2(magnitude, -40) * factor;
  return whole < 0 ? whole + gap : whole - gap;
}

struct CountCase {
  std::string name;
  Extended quotient;
  std::int64_t count;
};

void PrintTo(const CountCase& c, std::ostream* out) { *out << c.name; }

class WholeSampleCountCases : public ::testing::TestWithParam<CountCase> {};

TEST_P(WholeSampleCountCases, CountsTheQuotient) {
  EXPECT_EQ(WholeSampleCount(GetParam().quotient), GetParam().count);
}

const Extended kTenByTheSpacingOfTenth = Divide(10, 0.1);  // the double nearest 0.1

INSTANTIATE_TEST_SUITE_P(
    Quotients, WholeSampleCountCases,
    ::testing::Values(CountCase{"TenMillimetresBy0_1", kTenByTheSpacingOfTenth, 100},
                      CountCase{"MinusTenMillimetresBy0_1", -kTenByTheSpacingOfTenth, -100},
                      CountCase{"WholeQuotient", 100, 100}, CountCase{"Zero", 0, 0},
                      CountCase{"ThirtyThreeAndAThird", Divide(Multiply(0.625, 16), 0.3), 33},
                      CountCase{"TwoPointNineNineNineNine", 2.9999, 2},
                      CountCase{"MinusTwoPointNineNineNineNine", -2.9999, -2},
                      CountCase{"OnTheBound", BelowWhole(100, 1), 100},
                      CountCase{"JustInsideTheBound", BelowWhole(100, 0.5), 100},
                      CountCase{"JustOutsideTheBound", BelowWhole(100, 2), 99},
                      CountCase{"OnTheBoundNegative", BelowWhole(-100, 1), -100},
                      CountCase{"JustOutsideTheBoundNegative", BelowWhole(-100, 2), -99},
                      CountCase{"BelowOneSample", BelowWhole(1, 0.5), 1},
                      CountCase{"HalfASample", 0.5, 0},
                      CountCase{"LargeCountWithinNoise", BelowWhole(48976, 0.75), 48976},
                      CountCase{"LargeCountOutsideNoise", BelowWhole(48976, 1.5), 48975}),
    [](const ::testing::TestParamInfo<CountCase>& param_info) { return param_info.param.name; });

TEST(WholeSampleCount, PitchOneTwoOnAHalfMillimetreProfileIsFortyEight) {
  // 20 mm x 1.2 lies just below 24 at extended precision, since 1.2 has no
  // exact binary form; truncating it simulated pitch 1.175.
  EXPECT_EQ(WholeSampleCount(Divide(Multiply(20, 1.2), 0.5)), 48);
  EXPECT_EQ(WholeSampleCount(Divide(Multiply(20, 0.6), 0.5)), 24);
}

TEST(WholeSampleCount, BeyondTheSixtyFourBitRangeIsInvalid) {
  EXPECT_EQ(ErrorMessageOf([] { WholeSampleCount(ScaleByPowerOf2(1, 63)); }),
            "不正な浮動小数点数演算命令");
  // Not whole, within noise of 2^63: its m is beyond the range too.
  EXPECT_EQ(ErrorMessageOf([] { WholeSampleCount(ScaleByPowerOf2(1, 63) - 0.5); }),
            "不正な浮動小数点数演算命令");
}

}  // namespace
}  // namespace quorvane
