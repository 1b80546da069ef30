// From imported samples to a profile of equal steps: the order and the
// steps, the grid, the two ways of resampling, the half-maximum centre, the
// limit of 1025 samples and centring.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "errors/error.h"
#include "import/half_maximum_centre.h"
#include "import/profile_geometry.h"
#include "import/profile_steps.h"
#include "import/resampling.h"
#include "import/sample_grid.h"
#include "import/significant_digits.h"
#include "numbers/number_format.h"
#include "numbers/number_text.h"
#include "support/error_capture.h"
#include "support/hexfloat.h"
#include "support/printers.h"

namespace quorvane {
namespace {

using test_support::ErrorMessageOf;
using test_support::ExactText;
using Doubles = std::vector<double>;

// Number texts, so that a failure shows what the table would hold.
std::vector<std::string> Texts(const Doubles& values) {
  std::vector<std::string> texts;
  for (const double value : values) texts.push_back(NumberText(value, NumberFormat()));
  return texts;
}

MeasuredSamples Samples(const Doubles& positions, const Doubles& values) {
  MeasuredSamples samples{positions, values, {}, 0};
  for (std::size_t i = 0; i < positions.size(); ++i) samples.lines.push_back(i + 2);
  return samples;
}

TEST(ProfileSteps, OrderMedianAndEqualSteps) {
  const ProfileSteps equal = AnalyseSteps({0, 0.25, 0.5, 0.75});
  EXPECT_FALSE(equal.descending);
  EXPECT_EQ(equal.median_step, 0.25);
  EXPECT_TRUE(equal.equal);
  const ProfileSteps edges = AnalyseSteps({30, 29, 28.5, 28, 27, 26});
  EXPECT_TRUE(edges.descending);
  EXPECT_EQ(edges.median_step, 1);
  EXPECT_FALSE(edges.equal);
  // Steps of 0.1 from positions read as decimals differ in their last bits,
  // far within the tolerance of 1e-9.
  EXPECT_TRUE(AnalyseSteps({2.2, 2.3, 2.4, 2.5}).equal);
  EXPECT_FALSE(AnalyseSteps({0, 1, 1, 2}).equal);  // a repeated position

  EXPECT_EQ(OrderBreak({0, 1, 0.5, 2}), 2u);
  EXPECT_EQ(OrderBreak({3, 2, 2, 1}), std::nullopt);
  EXPECT_EQ(OrderBreak({1, 1, 1}), 1u);
  EXPECT_EQ(OrderBreak({1}), std::nullopt);
}

TEST(SignificantDigits, TheWorkedExamples) {
  EXPECT_EQ(RoundToSignificantDigits(0.1269 - 0.0846, 12), 0.0423);
  EXPECT_EQ(RoundToSignificantDigits(0.78137, 3), 0.781);
  EXPECT_EQ(RoundToSignificantDigits(-0.125, 2), -0.12);  // an exact tie, to even
  EXPECT_EQ(RoundToSignificantDigits(0, 12), 0);
  EXPECT_EQ(RoundUpToSignificantDigits(0.78137, 3), 0.782);
  EXPECT_EQ(RoundUpToSignificantDigits(0.781, 3), 0.781);
  EXPECT_EQ(RoundUpToSignificantDigits(0.9991, 3), 1);  // 0.999 + 0.001, carried
  EXPECT_EQ(RoundUpToSignificantDigits(120 / 1024.0, 3), 0.118);
}

TEST(GridWithin, WholeMultiplesOfTheSpacingWithinTheRange) {
  const SampleGrid grid = GridWithin(-30.04, 30.04, 0.1);
  ASSERT_EQ(grid.count, 601);
  EXPECT_EQ(NumberText(grid.Position(0), NumberFormat()), "-30");
  EXPECT_EQ(grid.Position(300), 0);
  EXPECT_EQ(NumberText(grid.Position(1), NumberFormat()), "-29.9");
  EXPECT_EQ(NumberText(grid.Position(600), NumberFormat()), "30");

  const SampleGrid pixels = GridWithin(0.0423, 2.0304, 0.0423);
  EXPECT_EQ(pixels.count, 48);
  EXPECT_EQ(pixels.Position(0), 0.0423);
  // An end within 1e-9 of a spacing beyond a multiple still takes it.
  EXPECT_EQ(GridWithin(0.30000000000000004, 0.9, 0.1).count, 7);
  // Far from 0 (2^1000 is 2^53 spacings of 2^947), the grid starts at the
  // range's start.
  const double low = std::ldexp(1, 1000);
  const SampleGrid far = GridWithin(low, low + 10 * std::ldexp(1, 948), std::ldexp(1, 947));
  EXPECT_FALSE(far.aligned);
  EXPECT_EQ(far.count, 21);
  EXPECT_EQ(far.Position(0), low);
  // A spacing so small that the count is beyond any profile.
  EXPECT_GT(GridWithin(0, 1, 1e-300).count, 1e299);
}

TEST(Resampling, InterpolationAndTheMeanOfEachStep) {
  const Doubles positions = {0, 1, 3, 4};
  const Doubles values = {0, 2, 6, 6};
  const ResampledProfile fine = Interpolate(positions, values, GridWithin(0, 4, 0.5));
  EXPECT_EQ(fine.positions, (Doubles{0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4}));
  EXPECT_EQ(fine.values, (Doubles{0, 1, 2, 3, 4, 5, 6, 6, 6}));
  const ResampledProfile coarse = AverageSteps(positions, values, GridWithin(0, 4, 2));
  EXPECT_EQ(coarse.positions, (Doubles{0, 2, 4}));
  EXPECT_EQ(coarse.values, (Doubles{0, 2, 6}));
  EXPECT_EQ(coarse.interpolated_steps, 0u);
  // A gap of 3 mm in samples 0.5 mm apart: the steps without a sample are
  // interpolated.
  const Doubles gap_positions = {0, 0.5, 1, 1.5, 4.5, 5, 5.5, 6};
  const Doubles gap_values = {1, 1, 1, 1, 4, 4, 4, 4};
  const ResampledProfile gap = AverageSteps(gap_positions, gap_values, GridWithin(0, 6, 1));
  EXPECT_EQ(gap.values, (Doubles{1, 1, 1, 2.5, 3.5, 4, 4}));
  EXPECT_EQ(gap.interpolated_steps, 2u);
}

// A 1 kHz recording at 80 mm/s with noise alternating +-1 about 10: the
// mean over steps of 0.8 mm (10 samples) removes the noise, where taking
// every tenth sample (thinning out) would keep it whole.
TEST(Resampling, ARecordingIsAveragedNotThinnedOut) {
  Doubles positions;
  Doubles values;
  for (int i = 0; i <= 1000; ++i) {
    positions.push_back(i * 0.08 + 0.04);  // no sample on a step's edge
    values.push_back(10 + (i % 2 == 0 ? 1 : -1));
  }
  const ResampledProfile averaged = AverageSteps(positions, values, GridWithin(0.04, 80.04, 0.8));
  ASSERT_EQ(averaged.values.size(), 100u);
  for (std::size_t k = 0; k + 1 < averaged.values.size(); ++k) {  // the last step holds 6
    EXPECT_EQ(averaged.values[k], 10) << "step " << k;
  }
}

TEST(HalfMaximumCentre, TheWorkedExample) {
  EXPECT_EQ(HalfMaximumCentre({0, 1, 2, 3, 4}, {0, 2, 4, 4, 0}), 2.25);
  EXPECT_EQ(HalfMaximumCentre({0, 1, 2}, {4, 4, 0}), 0.75);  // the edge at the first sample
  EXPECT_EQ(HalfMaximumCentre({0, 1, 2}, {0, -1, 0}), std::nullopt);
}

TEST(ShapeProfile, EqualStepsAreKeptAsMeasured) {
  const ProfileGeometry geometry =
      ShapeProfile(Samples({2.2, 2.3, 2.4, 2.5}, {1, 2, 2, 1}), {}, NumberFormat());
  EXPECT_EQ(geometry.positions, (Doubles{2.2, 2.3, 2.4, 2.5}));
  EXPECT_EQ(geometry.resampling, Resampling::kNone);
  EXPECT_TRUE(geometry.equal_steps);
  EXPECT_EQ(geometry.spacing, 0.1);
}

TEST(ShapeProfile, UnequalStepsResampledEitherWay) {
  const Doubles positions = {0, 1, 2, 2.5, 3, 3.5, 4, 5, 6};
  const Doubles values = {0, 1, 2, 3, 4, 3, 2, 1, 0};
  const ProfileGeometry fine = ShapeProfile(Samples(positions, values), {}, NumberFormat());
  EXPECT_EQ(fine.median_step, 0.5);
  EXPECT_EQ(fine.resampling, Resampling::kInterpolation);
  EXPECT_EQ(fine.positions.size(), 13u);
  EXPECT_EQ(fine.values, (Doubles{0, 0.5, 1, 1.5, 2, 3, 4, 3, 2, 1.5, 1, 0.5, 0}));
  const ProfileGeometry coarse =
      ShapeProfile(Samples(positions, values), {1.0, false}, NumberFormat());
  EXPECT_EQ(coarse.resampling, Resampling::kMean);
  EXPECT_EQ(coarse.positions, (Doubles{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(coarse.values, (Doubles{0, 1, 2, 3.5, 2.5, 1, 0}));
}

// A descending profile gives the mirror image of the ascending one's grid,
// in its own order.
TEST(ShapeProfile, DescendingPositionsKeepTheirOrder) {
  const ProfileGeometry descending = ShapeProfile(
      Samples({6, 5, 4, 3.5, 3, 2.5, 2, 1, 0}, {0, 1, 2, 3, 4, 3, 2, 1, 0}), {}, NumberFormat());
  EXPECT_TRUE(descending.descending);
  EXPECT_EQ(Texts(descending.positions),
            (std::vector<std::string>{"6", "5.5", "5", "4.5", "4", "3.5", "3", "2.5", "2", "1.5",
                                      "1", "0.5", "0"}));
  EXPECT_EQ(descending.values, (Doubles{0, 0.5, 1, 1.5, 2, 3, 4, 3, 2, 1.5, 1, 0.5, 0}));
}

TEST(ShapeProfile, CentringPutsZeroAtTheNearestSample) {
  GeometryOptions centre;
  centre.centre = true;
  // Edges at 11.5 and 14: the centre 12.75 rounds to the sample at 13.
  const ProfileGeometry shifted =
      ShapeProfile(Samples({10, 11, 12, 13, 14, 15}, {0, 0, 2, 2, 1, 0}), centre, NumberFormat());
  EXPECT_EQ(shifted.centre, 12.75);
  EXPECT_EQ(shifted.shift, -13);
  EXPECT_EQ(shifted.positions, (Doubles{-3, -2, -1, 0, 1, 2}));
  // Descending: the same sample becomes 0, the others keep their direction.
  const ProfileGeometry descending =
      ShapeProfile(Samples({15, 14, 13, 12, 11, 10}, {0, 1, 2, 2, 0, 0}), centre, NumberFormat());
  EXPECT_EQ(descending.centre, 12.75);
  EXPECT_EQ(Texts(descending.positions),
            (std::vector<std::string>{"2", "1", "0", "-1", "-2", "-3"}));
  EXPECT_EQ(ErrorMessageOf([&] {
              ShapeProfile(Samples({0, 1, 2}, {0, 0, 0}), centre, NumberFormat());
            }),
            "centring needs a profile with a positive peak");
}

TEST(ShapeProfile, TheLimitOf1025Samples) {
  Doubles positions;
  Doubles values;
  for (int t = 0; t <= 1500; ++t) {
    positions.push_back((t * 80.0) / 1000);
    values.push_back(1);
  }
  EXPECT_EQ(ErrorMessageOf([&] { ShapeProfile(Samples(positions, values), {}, NumberFormat()); }),
            "the profile would need 1501 samples at a spacing of 0.08 mm over 120 mm, more than "
            "the limit of 1025: a spacing of at least 0.118 mm, or a measured range of at most "
            "81.92 mm, would fit");
  EXPECT_EQ(ErrorMessageOf([&] {
              ShapeProfile(Samples(positions, values), {0.1, false},
                           NumberFormat::FromLocaleSetting(","));
            }),
            "the profile would need 1201 samples at a spacing of 0,1 mm over 120 mm, more than "
            "the limit of 1025: a spacing of at least 0,118 mm, or a measured range of at most "
            "102,4 mm, would fit");
  // The spacing the message offers fits.
  const ProfileGeometry fitting =
      ShapeProfile(Samples(positions, values), {0.118, false}, NumberFormat());
  EXPECT_LE(fitting.positions.size(), 1025u);
  EXPECT_EQ(fitting.resampling, Resampling::kMean);
}

TEST(ShapeProfile, Refusals) {
  const struct {
    Doubles positions;
    GeometryOptions options;
    const char* message;
  } cases[] = {
      {{5}, {}, "a profile needs at least two samples; the file has 1"},
      {{2, 2, 2}, {}, "every position is 2 mm: the samples do not run along the axis"},
      {{0, 1, 0.5, 2},
       {},
       "Line 4, column 1: the position 0.5 mm goes back against the ascending order of the "
       "positions before it"},
      {{0, 0, 0, 1, 1},
       {},
       "the median step between the positions is 0 (repeated positions): "
       "choose a spacing"},
      {{0, 1, 2}, {-1.0, false}, "the spacing (-1 mm) must be a positive number"},
      {{0, 1, 2},
       {3.0, false},
       "a spacing of 3 mm leaves fewer than two samples within the measured range of 2 mm"},
  };
  for (const auto& c : cases) {
    const Doubles values(c.positions.size(), 1.0);
    EXPECT_EQ(ErrorMessageOf(
                  [&] { ShapeProfile(Samples(c.positions, values), c.options, NumberFormat()); }),
              c.message);
  }
}

}  // namespace
}  // namespace quorvane
