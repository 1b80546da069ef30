/*
 * Runs the helical accumulation on a MemoryWorkspace and checks its length, its quantities, its
 * doses and its errors. The profile is laid from texts, the four scan fields are set, and
 * AccumulateHelicalScan returns the length T + n. Here F is the feed per rotation in samples, T
 * the total feed and n the point count. Each of T copies of the profile, shifted one sample
 * further than the last, adds its points weighted 1/F. Parameterised cases cover feed rounding and
 * the order in which failing steps raise their errors.
 */
#include "accumulation/helical_scan.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "accumulation/scan_actions.h"
#include "errors/error.h"
#include "support/error_capture.h"
#include "support/exact_doubles.h"
#include "support/hexfloat.h"
#include "support/printers.h"
#include "support/profile_fixture.h"
#include "support/scan_error_case.h"
#include "workspace/memory_workspace.h"

namespace quorvane {
namespace {

using test_support::ErrorMessageOf;
using test_support::ExactDoubles;
using test_support::FillProfile;
using test_support::Hex;
using test_support::Rows;
using test_support::ScanErrorCase;
using test_support::SetScanFields;

// Five points 1 mm apart and symmetric about position 2; with unit spacing, a feed in millimetres
// equals the feed in samples.
const std::vector<test_support::ProfileRow> kBell = {
    {"0", "1"}, {"1", "2"}, {"2", "4"}, {"3", "2"}, {"4", "1"}};

class HelicalScanTest : public ::testing::Test {
 protected:
  // Returns the accumulated length, T + n samples.
  std::int32_t Accumulate() { return AccumulateHelicalScan(workspace_, *accumulation_); }
  // Copies the first count doses, so a whole prefix is compared in one expectation.
  ExactDoubles Doses(std::size_t count) const {
    return {{accumulation_->dose.begin(), accumulation_->dose.begin() + static_cast<long>(count)}};
  }

  MemoryWorkspace workspace_;
  std::unique_ptr<AccumulationWorkspace> accumulation_ = std::make_unique<AccumulationWorkspace>();
};

TEST_F(HelicalScanTest, WorkedExamplePitchOne) {
  FillProfile(workspace_, kBell);
  SetScanFields(workspace_, "1", "2", "1", "2");
  // Width 1 x 2 = 2 mm at pitch 1 gives F = 2 and T = 2 rotations x 2 = 4: copies at shifts 0 to 3
  // weighted 1/2, and a length of 4 + 5 = 9. For example, dose[2] = (4 + 2 + 1) / 2 = 3.5.
  EXPECT_EQ(Accumulate(), 9);
  // The last copy, at shift 3, ends at index 7, so index 8 and the one past the length stay zero.
  EXPECT_EQ(Doses(10), (ExactDoubles{{0.5, 1.5, 3.5, 4.5, 4.5, 3.5, 1.5, 0.5, 0, 0}}));
  for (int j = 0; j < 9; ++j) {
    // The profile starts at 0 with spacing 1, so each position equals its index.
    EXPECT_EQ(accumulation_->position[static_cast<std::size_t>(j)], j);
  }
}

TEST_F(HelicalScanTest, WorkedExamplePitchOneAndAHalf) {
  FillProfile(workspace_, kBell);
  SetScanFields(workspace_, "1", "2", "1.5", "2");
  // F = 1.5 x 2 / 1 = 3 and T = 2 x 3 = 6, so six copies and a length of 6 + 5 = 11.
  EXPECT_EQ(Accumulate(), 11);
  // Every copy weighted 1/3: the doses run 1/3, 1, 7/3, 3, 10/3, 10/3, 3,
  // 7/3, 1, 1/3, 0, each rounded to double along the way.
  const double thirds[] = {1, 3, 7, 9, 10, 10, 9, 7, 3, 1, 0};
  for (std::size_t j = 0; j < 11; ++j) {
    EXPECT_NEAR(accumulation_->dose[j], thirds[j] / 3, 1e-15) << j;
  }
  // dose[0] holds a single term, 1 / 3, formed at extended precision and rounded once, so it is
  // compared exactly.
  EXPECT_EQ(accumulation_->dose[0], static_cast<double>(Extended(1) / 3));
  EXPECT_EQ(accumulation_->dose[10], 0);
}

TEST_F(HelicalScanTest, FeedWithinNoiseOfAWholeNumberCountsAsIt) {
  // Regression: the spacing -9.9 - -10, formed at extended precision and
  // stored, is the double nearest 0.1, a little above it, so 10 / spacing
  // lies just below 100. Truncated, it gave F = 99 and T = 999: pitch 0.99
  // simulated where 1.0 was typed. Within 2^-40 of 100, it now counts 100.
  FillProfile(workspace_,
              {{"-10", "1"}, {"-9.9", "2"}, {"-9.8", "4"}, {"-9.7", "2"}, {"-9.6", "1"}});
  SetScanFields(workspace_, "5", "2", "1.0", "10");
  // Width 5 x 2 = 10 mm over a spacing of about 0.1 at pitch 1.0 gives F = 100 and T = 10 x 100 =
  // 1000, so the length is 1000 + 5.
  EXPECT_EQ(Accumulate(), 1000 + 5);
  EXPECT_EQ(accumulation_->quantities.feed_per_rotation, 100);
  EXPECT_EQ(accumulation_->quantities.total_feed, 1000);
  // The first point, 1, over F = 100.
  EXPECT_EQ(accumulation_->dose[0], static_cast<double>(Extended(1) / 100))
      << Hex(accumulation_->dose[0]);
  // Only the last copy, at shift 999, reaches index 1003, through its last point (dose 1); index
  // 1004 lies past every copy.
  EXPECT_EQ(accumulation_->dose[1003], static_cast<double>(Extended(1) / 100));
  EXPECT_EQ(accumulation_->dose[1004], 0);
}

struct FeedCase {
  const char* name;
  const char* spacing_to;  // row 2's position; row 1 is at 0
  const char* slice_width;
  const char* slice_number;
  const char* beam_pitch;
  const char* rotations;
  std::int64_t feed;
  std::int64_t total_feed;
};

void PrintTo(const FeedCase& c, std::ostream* out) { *out << c.name; }

class HelicalFeedCases : public ::testing::TestWithParam<FeedCase> {};

// F is pitch x width / spacing, truncated unless within noise of a whole number. T is rotations x
// pitch x width / spacing, truncated as a whole rather than as rotations x F. For
// PitchNotFittingTheSamples: 0.95 x 10 / 0.3 = 31.67 gives 31, and 7 x 9.5 / 0.3 = 221.67 gives
// 221, not 7 x 31 = 217.
TEST_P(HelicalFeedCases, FeedAndTotalFeed) {
  const FeedCase& c = GetParam();
  MemoryWorkspace workspace;
  // Three points at 0, spacing_to and 9; only the first spacing enters the feed.
  FillProfile(workspace, {{"0", "1"}, {c.spacing_to, "2"}, {"9", "1"}});
  SetScanFields(workspace, c.slice_width, c.slice_number, c.beam_pitch, c.rotations);
  auto accumulation = std::make_unique<AccumulationWorkspace>();
  AccumulateHelicalScan(workspace, *accumulation);
  EXPECT_EQ(accumulation->quantities.feed_per_rotation, c.feed);
  EXPECT_EQ(accumulation->quantities.total_feed, c.total_feed);
}

INSTANTIATE_TEST_SUITE_P(
    Pitches, HelicalFeedCases,
    ::testing::Values(
        // A 10 mm beam on 0.1 mm samples: pitch 1.0 ran as 0.99 before.
        FeedCase{"TenMillimetreBeamPitchOne", "0.1", "0.625", "16", "1.0", "10", 100, 1000},
        // A 20 mm beam on 0.5 mm samples: 1.2 ran as 1.175, 0.6 as 0.575.
        FeedCase{"PitchOnePointTwo", "0.5", "5", "4", "1.2", "10", 48, 480},
        FeedCase{"PitchZeroPointSix", "0.5", "5", "4", "0.6", "10", 24, 240},
        // The README's example: 16 x 0.625 mm at pitch 1.5 on 0.1 mm samples.
        FeedCase{"ReadmePitchOneAndAHalf", "0.1", "0.625", "16", "1.5", "10", 150, 1500},
        // Not within noise of a whole number: truncated as always.
        FeedCase{"ThirtyThreeAndAThird", "0.3", "0.625", "16", "1", "10", 33, 333},
        FeedCase{"PitchNotFittingTheSamples", "0.3", "0.625", "16", "0.95", "7", 31, 221}),
    [](const ::testing::TestParamInfo<FeedCase>& param_info) {
      // The case name becomes the test's name, so a failure reports which case it was.
      return std::string(param_info.param.name);
    });

TEST_F(HelicalScanTest, TotalFeedIsNotRotationsTimesFeed) {
  FillProfile(workspace_, {{"0", "1"}, {"0.3", "1"}});
  SetScanFields(workspace_, "0.625", "16", "1", "10");
  // F = 33 (10 / 0.3 = 33.3...), T = 333, not 330.
  EXPECT_EQ(Accumulate(), 333 + 2);
  // The weight is 1 / F with F already truncated to 33, so the first point, 1, becomes 1/33.
  EXPECT_EQ(accumulation_->dose[0], static_cast<double>(Extended(1) / 33));
}

TEST_F(HelicalScanTest, HexadecimalRotationsAndAFractionalSliceNumber) {
  FillProfile(workspace_, kBell);
  SetScanFields(workspace_, "0.8", "2.5", "1", "$A");  // width 2, 10 rotations
  // The width 0.8 x 2.5 = 2 gives F = 2 and T = 10 x 2 = 20, so the length is 20 + 5; the slice
  // number is read as a number, so 2.5 is accepted.
  EXPECT_EQ(Accumulate(), 20 + 5);
}

class HelicalScanErrors : public ::testing::TestWithParam<ScanErrorCase> {};

// The cases fix the order of the steps. The beam pitch is read first. The slice width comes before
// the slice number, and row 2's position before row 1's. The dose texts are read before the
// division by the spacing. That division, and the feed's conversion to 64 bits (2 x 1e19 samples),
// both come before the rotations are read.
TEST_P(HelicalScanErrors, FirstFailingStepDecides) {
  test_support::ExpectScanError(GetParam(), RunHelicalScanAction);
}

// With pitch 0.4, F = 0.8 truncates to 0 while T = 8 passes, so the first term divides 1 by zero,
// or forms 0/0 when the first dose is 0. The refusals: T = 0 for no rotations, -1 x 2 x 2 = -4 for
// the negative pitch, and 0.1 x 2 x 4 = 0.8 truncated to 0. The length 24999 x 2 + 5 = 50003
// exceeds 50001. A feed of 2^32 + 1 samples is refused with its full length, 4294967302.
INSTANTIATE_TEST_SUITE_P(
    Steps, HelicalScanErrors,
    ::testing::Values(
        ScanErrorCase{.name = "FreshWindow",
                      .rows = {},
                      .slice_width = "",
                      .slice_number = "",
                      .beam_pitch = "1.0",
                      .rotations = "10",
                      .kind = ErrorKind::kConversion,
                      .message = "'' は浮動小数点数ではありません"},
        ScanErrorCase{.name = "BeamPitchBeforeSliceWidth",
                      .rows = kBell,
                      .slice_width = "sw",
                      .slice_number = "2",
                      .beam_pitch = "bp",
                      .rotations = "2",
                      .kind = ErrorKind::kConversion,
                      .message = "'bp' は浮動小数点数ではありません"},
        ScanErrorCase{.name = "BeamPitchBeyondTheDoubleRange",
                      .rows = {},
                      .slice_width = "",
                      .slice_number = "",
                      .beam_pitch = "1e400",
                      .rotations = "2",
                      .kind = ErrorKind::kOverflow,
                      .message = "浮動小数点数のオーバーフロー"},
        ScanErrorCase{.name = "RowTwoBeforeRowOne",
                      .rows = {{"p1", "1"}, {"p2", "1"}},
                      .slice_width = "1",
                      .slice_number = "1",
                      .beam_pitch = "1",
                      .rotations = "2",
                      .kind = ErrorKind::kConversion,
                      .message = "'p2' は浮動小数点数ではありません"},
        ScanErrorCase{.name = "SliceWidthBeforeSliceNumber",
                      .rows = kBell,
                      .slice_width = "sw",
                      .slice_number = "sn",
                      .beam_pitch = "1",
                      .rotations = "2",
                      .kind = ErrorKind::kConversion,
                      .message = "'sw' は浮動小数点数ではありません"},
        ScanErrorCase{.name = "DoseTextsBeforeAZeroSpacing",
                      .rows = {{"1", "1"}, {"1", "bad"}},
                      .slice_width = "1",
                      .slice_number = "2",
                      .beam_pitch = "1",
                      .rotations = "x",
                      .kind = ErrorKind::kConversion,
                      .message = "'bad' は浮動小数点数ではありません"},
        ScanErrorCase{.name = "ZeroSpacingBeforeTheRotations",
                      .rows = {{"1", "1"}, {"1", "1"}},
                      .slice_width = "1",
                      .slice_number = "2",
                      .beam_pitch = "1",
                      .rotations = "x",
                      .kind = ErrorKind::kDivisionByZero,
                      .message = "0 による浮動小数点数除算"},
        ScanErrorCase{.name = "ZeroSpacingAndZeroProduct",
                      .rows = {{"1", "1"}, {"1", "1"}},
                      .slice_width = "1",
                      .slice_number = "2",
                      .beam_pitch = "0",
                      .rotations = "x",
                      .kind = ErrorKind::kInvalidOperation,
                      .message = "不正な浮動小数点数演算命令"},
        ScanErrorCase{.name = "FeedBeyond64Bits",
                      .rows = kBell,
                      .slice_width = "1",
                      .slice_number = "2",
                      .beam_pitch = "1e19",
                      .rotations = "x",
                      .kind = ErrorKind::kInvalidOperation,
                      .message = "不正な浮動小数点数演算命令"},
        ScanErrorCase{.name = "TotalFeedBeyond64Bits",
                      .rows = kBell,
                      .slice_width = "1",
                      .slice_number = "2",
                      .beam_pitch = "1e18",
                      .rotations = "10",
                      .kind = ErrorKind::kInvalidOperation,
                      .message = "不正な浮動小数点数演算命令"},
        ScanErrorCase{.name = "DecimalRotations",
                      .rows = kBell,
                      .slice_width = "1",
                      .slice_number = "2",
                      .beam_pitch = "1",
                      .rotations = "2.5",
                      .kind = ErrorKind::kConversion,
                      .message = "'2.5' は整数ではありません"},
        ScanErrorCase{.name = "RotationsWithTrailingSpace",
                      .rows = kBell,
                      .slice_width = "1",
                      .slice_number = "2",
                      .beam_pitch = "1",
                      .rotations = "2 ",
                      .kind = ErrorKind::kConversion,
                      .message = "'2 ' は整数ではありません"},
        ScanErrorCase{.name = "FeedZeroFailsAtTheFirstAddition",
                      .rows = kBell,
                      .slice_width = "1",
                      .slice_number = "2",
                      .beam_pitch = "0.4",
                      .rotations = "10",
                      .kind = ErrorKind::kDivisionByZero,
                      .message = "0 による浮動小数点数除算"},
        ScanErrorCase{.name = "FeedZeroWithAZeroFirstDose",
                      .rows = {{"0", "0"}, {"1", "4"}},
                      .slice_width = "1",
                      .slice_number = "2",
                      .beam_pitch = "0.4",
                      .rotations = "10",
                      .kind = ErrorKind::kInvalidOperation,
                      .message = "不正な浮動小数点数演算命令"},
        ScanErrorCase{.name = "NoRotations",
                      .rows = kBell,
                      .slice_width = "1",
                      .slice_number = "2",
                      .beam_pitch = "1",
                      .rotations = "0",
                      .kind = ErrorKind::kRefusal,
                      .message = "総送り量 (0 サンプル) が 1 サンプルに満たないため積算できません"},
        ScanErrorCase{
            .name = "NegativePitch",
            .rows = kBell,
            .slice_width = "1",
            .slice_number = "2",
            .beam_pitch = "-1",
            .rotations = "2",
            .kind = ErrorKind::kRefusal,
            .message = "総送り量 (-4 サンプル) が 1 サンプルに満たないため積算できません"},
        ScanErrorCase{.name = "TravelBelowOneSample",
                      .rows = kBell,
                      .slice_width = "1",
                      .slice_number = "2",
                      .beam_pitch = "0.1",
                      .rotations = "4",
                      .kind = ErrorKind::kRefusal,
                      .message = "総送り量 (0 サンプル) が 1 サンプルに満たないため積算できません"},
        ScanErrorCase{.name = "LengthBeyondTheDoseArray",
                      .rows = kBell,
                      .slice_width = "1",
                      .slice_number = "2",
                      .beam_pitch = "1",
                      .rotations = "24999",
                      .kind = ErrorKind::kRefusal,
                      .message = "積算長 (50003 サンプル) が上限の 50001 を超えています"},
        ScanErrorCase{.name = "FeedWhoseLow32BitsAreOne",
                      .rows = kBell,
                      .slice_width = "4294967297",
                      .slice_number = "1",
                      .beam_pitch = "1",
                      .rotations = "1",
                      .kind = ErrorKind::kRefusal,
                      .message = "積算長 (4294967302 サンプル) が上限の 50001 を超えています"},
        ScanErrorCase{
            .name = "TotalFeedNearThe64BitLimit",
            .rows = kBell,
            .slice_width = "1",
            .slice_number = "1",
            .beam_pitch = "9e18",
            .rotations = "1",
            .kind = ErrorKind::kRefusal,
            .message = "積算長 (9000000000000000005 サンプル) が上限の 50001 を超えています"}),
    [](const ::testing::TestParamInfo<ScanErrorCase>& param_info) {
      return std::string(param_info.param.name);
    });

TEST_F(HelicalScanTest, PointCountBeyondTheProfileIsRefusedAfterThePitch) {
  // A row count of 1028 gives 1026 points against the limit of 1025; with "bp" in the pitch field
  // the conversion error comes first, so the point count is checked after the pitch is read.
  workspace_.SetRowCount(1028);
  workspace_.SetFieldText(Field::kEditBP, "bp");
  EXPECT_EQ(ErrorMessageOf([&] { Accumulate(); }), "'bp' は浮動小数点数ではありません");
  workspace_.SetFieldText(Field::kEditBP, "1");
  EXPECT_EQ(ErrorMessageOf([&] { Accumulate(); }),
            "プロファイルの点数 (1026) が上限の 1025 を超えています");
}

TEST_F(HelicalScanTest, NoPointsSuperposeNothing) {
  workspace_.SetCellText(1, 1, "0");
  workspace_.SetCellText(1, 2, "0.5");
  workspace_.SetRowCount(2);
  // Width 2 over the spacing 0.5 taken from rows 1 and 2 gives F = 4 and T = 3 x 4 = 12. The row
  // count of 2 leaves no points, so the length is 12 + 0 and no dose is added.
  SetScanFields(workspace_, "1", "2", "1", "3");
  EXPECT_EQ(Accumulate(), 12);  // T = 3 x 2 / 0.5
  EXPECT_EQ(Doses(13), ExactDoubles{std::vector<double>(13, 0.0)});
  // Positions are still laid out along the whole length: 0 + 11 x 0.5.
  EXPECT_EQ(accumulation_->position[11], 5.5);
}

TEST_F(HelicalScanTest, LongestHelicalScanFitsExactly) {
  FillProfile(workspace_, kBell);
  // Width 1 at pitch 1 gives F = 1 and T = 49996, so the length is 49996 + 5 = 50001, exactly the
  // limit.
  SetScanFields(workspace_, "1", "1", "1", "49996");
  EXPECT_EQ(Accumulate(), 50001);
  // The last copy, at shift 49995, ends at index 49999 with its last point, 1 / F = 1; index 50000
  // lies past it.
  EXPECT_EQ(accumulation_->dose[50000], 0);
  EXPECT_EQ(accumulation_->dose[49999], 1);
}

}  // namespace
}  // namespace quorvane
