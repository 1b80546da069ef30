/*
 * Checks MeasuredReadouts, which turns a sampled profile and three field texts (slice width, slice
 * number, beam pitch) into a ReadoutTable of keyed rows, each holding a value or none, a unit and
 * a note. A table of hand-worked cases runs through one parameterized test, and each case lists
 * only the rows it pins down. Further tests fix the key order and the units for each declared
 * quantity, the note on unequal sample spacing, and how field texts are read under a comma
 * separator. A last test runs random integer profiles against an exact trapezoid sum and against
 * the same profiles reversed.
 */
#include "readouts/measured_readouts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "expected_readouts.h"
#include "numbers/number_format.h"
#include "support/hexfloat.h"
#include "support/printers.h"

namespace quorvane {
namespace {

using test_support::ExpectedReadout;
using test_support::ExpectReadouts;
using test_support::Hex;
using test_support::KeysOf;

// A row whose interval reaches past the measured samples keeps its value and gains this note, as
// ctdi100 does on a profile only 4 mm long.
constexpr char kClipped[] = "interval clipped to the measured range";
// Repeated positions, as in {0, 1, 1, 2}, leave every interpolated or integrated row without a
// value, while sample-only rows such as peak and fwhm are still computed.
constexpr char kNotMonotonic[] = "positions not strictly monotonic";
constexpr std::optional<double> kUnavailable = std::nullopt;

// One hand-worked profile with its field texts; expected names a subset of the table's rows by
// key, so each case shows only the rows it illustrates.
struct MeasuredCase {
  const char* name;
  // Positions may be descending: the interpolated rows then equal those of the ascending order,
  // while fwhm keeps table order (4, 3, 2, 1, 0 gives -2).
  std::vector<double> positions;
  // Values may be negative: when all of them are below zero, peak reads 0 and the half-maximum
  // rows have no value, yet the integral (-3) is still given.
  std::vector<double> values;
  // slice_width times slice_number is the nominal beam width W (1 x 2 = 2 in the first case). Text
  // that is not a number, empty text, or a product beyond the double range (1e200 x 1e200) leaves
  // W, and every row built on it, without a value.
  const char* slice_width;
  const char* slice_number;
  // equilibrium_dose is integral / (pitch x W): 8 / (1 x 2) = 4 in the first case, and 160 / (2 x
  // 10) = 8 in IntervalsInsideTheProfile. A pitch of 0 or non-numeric text leaves it without a
  // value.
  const char* beam_pitch;
  std::vector<ExpectedReadout> expected;
};

// gtest finds this overload by argument-dependent lookup and uses it to print a failing parameter,
// so a case shows its inputs and expectations rather than raw bytes.
void PrintTo(const MeasuredCase& c, std::ostream* os) {
  *os << c.name << " {positions ";
  test_support::PrintDoubles(c.positions, os);
  *os << ", values ";
  test_support::PrintDoubles(c.values, os);
  *os << ", slice_width ";
  test_support::PrintText(c.slice_width, os);
  *os << ", slice_number ";
  test_support::PrintText(c.slice_number, os);
  *os << ", beam_pitch ";
  test_support::PrintText(c.beam_pitch, os);
  *os << ", expected {";
  // A separator goes before every entry but the first.
  for (std::size_t i = 0; i < c.expected.size(); ++i) {
    *os << (i == 0 ? "" : ", ");
    test_support::PrintTo(c.expected[i], os);
  }
  *os << "}}";
}

// Uses the default NumberFormat and, with no quantity given, reads the profile as a dose rate.
ReadoutTable ReadoutsOf(const MeasuredCase& c) {
  return MeasuredReadouts({c.positions, c.values}, c.slice_width, c.slice_number, c.beam_pitch,
                          NumberFormat{});
}

// Every value below is worked out by hand on the interpolant; all are exact
// in binary unless written as an extended-precision quotient.
const MeasuredCase kCases[] = {
    {.name = "HalfLevelSamplesAreTheEdges",
     .positions = {0, 1, 2, 3, 4},
     .values = {0, 2, 4, 2, 0},
     .slice_width = "1",
     .slice_number = "2",
     .beam_pitch = "1",
     .expected = {{"peak", 4, ""},
                  {"fwhm", 2, ""},
                  {"fwhm_interpolated", 2, ""},
                  {"centre_interpolated", 2, ""},
                  {"left_edge_interpolated", 1, ""},
                  {"right_edge_interpolated", 3, ""},
                  {"range_start", 0, ""},
                  {"range_end", 4, ""},
                  {"integral", 8, ""},
                  {"nominal_beam_width", 2, ""},
                  {"ctdi100", 4, kClipped},
                  {"ctdi_measured_range", 4, ""},
                  {"efficiency_100", 1, kClipped},
                  {"geometric_efficiency_percent", 75, ""},  // ∫ from 1 to 3 = 6 of 8
                  {"geometric_efficiency_fwhm_percent", 100, ""},
                  {"pitch", 1, ""},
                  {"equilibrium_dose", 4, ""}}},
    {.name = "EdgesInterpolatedBetweenSamples",
     .positions = {0, 1, 2, 3, 4},
     .values = {1, 3, 4, 3, 1},
     .slice_width = "5",
     .slice_number = "4",
     .beam_pitch = "1",
     .expected = {{"fwhm", 2, ""},  // on the samples alone
                  {"fwhm_interpolated", 3, ""},
                  {"left_edge_interpolated", 0.5, ""},
                  {"right_edge_interpolated", 3.5, ""},
                  {"integral", 11, ""},
                  {"geometric_efficiency_percent", 100, kClipped},  // W = 20 covers the profile
                  {"geometric_efficiency_fwhm_percent", static_cast<double>(2000.0L / 3), ""}}},
    {.name = "EdgesAtTheEnds",
     .positions = {0, 1, 2},
     .values = {5, 6, 5},
     .slice_width = "1",
     .slice_number = "1",
     .beam_pitch = "1",
     .expected = {{"fwhm_interpolated", 2, "starts above half maximum; ends above half maximum"},
                  {"centre_interpolated", 1, "starts above half maximum; ends above half maximum"},
                  {"left_edge_interpolated", 0, "starts above half maximum"},
                  {"right_edge_interpolated", 2, "ends above half maximum"},
                  {"integral", 11, ""}}},
    {.name = "DescendingPositionsAreReversed",
     .positions = {4, 3, 2, 1, 0},
     .values = {0, 2, 4, 2, 0},
     .slice_width = "1",
     .slice_number = "2",
     .beam_pitch = "1",
     .expected = {{"fwhm", -2, ""},  // table order, as EditFWHM shows it
                  {"fwhm_interpolated", 2, ""},
                  {"centre_interpolated", 2, ""},
                  {"left_edge_interpolated", 1, ""},
                  {"range_start", 0, ""},
                  {"range_end", 4, ""},
                  {"integral", 8, ""},
                  {"geometric_efficiency_percent", 75, ""}}},
    {.name = "NegativeValues",
     .positions = {0, 1, 2},
     .values = {-1, 7, -1},
     .slice_width = "1",
     .slice_number = "1",
     .beam_pitch = "1",
     .expected = {{"peak", 7, ""},
                  {"fwhm", 0, ""},
                  {"left_edge_interpolated", 0.5625, ""},  // 0 + (3.5 + 1) / 8
                  {"right_edge_interpolated", 1.4375, ""},
                  {"fwhm_interpolated", 0.875, ""},
                  {"integral", 6, ""},
                  // ∫ from 0.5 to 1.5 = 5 of 6.
                  {"geometric_efficiency_percent", static_cast<double>(500.0L / 6), ""}}},
    {.name = "AllNegativeValues",
     .positions = {0, 1, 2},
     .values = {-1, -2, -1},
     .slice_width = "1",
     .slice_number = "1",
     .beam_pitch = "1",
     .expected = {{"peak", 0, ""},
                  {"fwhm", kUnavailable, "no sample at or above half maximum"},
                  {"fwhm_interpolated", kUnavailable, "no positive value"},
                  {"range_start", 0, ""},
                  {"integral", -3, ""},
                  {"ctdi100", kUnavailable, "no positive value"},
                  {"ctdi_measured_range", -3, ""},
                  {"efficiency_100", kUnavailable, "integral not positive"},
                  {"equilibrium_length_98", kUnavailable, "no positive value"}}},
    {.name = "PositionsNotMonotonic",
     .positions = {0, 1, 1, 2},
     .values = {1, 2, 2, 1},
     .slice_width = "1",
     .slice_number = "1",
     .beam_pitch = "1",
     .expected = {{"peak", 2, ""},
                  {"fwhm", 2, ""},
                  {"fwhm_interpolated", kUnavailable, kNotMonotonic},
                  {"range_start", kUnavailable, kNotMonotonic},
                  {"integral", kUnavailable, kNotMonotonic},
                  {"nominal_beam_width", 1, ""},
                  {"ctdi100", kUnavailable, kNotMonotonic},
                  {"ctdi_measured_range", kUnavailable, kNotMonotonic},
                  {"pitch", 1, ""},
                  {"equilibrium_length_98", kUnavailable, kNotMonotonic}}},
    {.name = "SingleSample",
     .positions = {3},
     .values = {5},
     .slice_width = "1",
     .slice_number = "1",
     .beam_pitch = "1",
     .expected = {{"peak", 5, ""},
                  {"fwhm", 0, ""},
                  {"fwhm_interpolated", kUnavailable, "fewer than two samples"},
                  {"integral", kUnavailable, "fewer than two samples"}}},
    {.name = "NoSamples",
     .positions = {},
     .values = {},
     .slice_width = "1",
     .slice_number = "1",
     .beam_pitch = "1",
     .expected = {{"peak", 0, ""},
                  {"fwhm", kUnavailable, "no sample at or above half maximum"},
                  {"integral", kUnavailable, "fewer than two samples"}}},
    {.name = "IntervalsInsideTheProfile",
     .positions = {-60, -50, -40, -30, -20, -10, 0, 10, 20, 30, 40, 50, 60},
     .values = {0, 1, 1, 1, 1, 2, 4, 2, 1, 1, 1, 1, 0},
     .slice_width = "10",
     .slice_number = "1",
     .beam_pitch = "2",
     .expected = {{"left_edge_interpolated", -10, ""},
                  {"right_edge_interpolated", 10, ""},
                  {"integral", 160, ""},
                  {"ctdi100", 15, ""},  // ∫ from -50 to 50 = 150
                  {"ctdi_measured_range", 16, ""},
                  {"efficiency_100", 0.9375, ""},
                  {"geometric_efficiency_percent", 21.875, ""},  // ∫ from -5 to 5 = 35
                  {"geometric_efficiency_fwhm_percent", 50, ""},
                  {"pitch", 2, ""},
                  {"equilibrium_dose", 8, ""}}},
    {.name = "GeometricIntervalClipped",
     .positions = {0, 1, 2, 3, 4},
     .values = {0, 2, 4, 2, 0},
     .slice_width = "10",
     .slice_number = "1",
     .beam_pitch = "1",
     .expected = {{"geometric_efficiency_percent", 100, kClipped},
                  {"geometric_efficiency_fwhm_percent", 500, ""}}},
    {.name = "SliceWidthNotANumber",
     .positions = {0, 1, 2, 3, 4},
     .values = {0, 2, 4, 2, 0},
     .slice_width = "abc",
     .slice_number = "2",
     .beam_pitch = "1",
     .expected = {{"nominal_beam_width", kUnavailable, "slice width is not a number"},
                  {"ctdi100", kUnavailable, "slice width is not a number"},
                  {"ctdi_measured_range", kUnavailable, "slice width is not a number"},
                  {"efficiency_100", 1, kClipped},
                  {"geometric_efficiency_percent", kUnavailable, "slice width is not a number"},
                  {"geometric_efficiency_fwhm_percent", kUnavailable,
                   "slice width is not a number"},
                  {"pitch", 1, ""},
                  {"equilibrium_dose", kUnavailable, "slice width is not a number"}}},
    {.name = "SliceNumberEmpty",
     .positions = {0, 1, 2, 3, 4},
     .values = {0, 2, 4, 2, 0},
     .slice_width = "1",
     .slice_number = "",
     .beam_pitch = "1",
     .expected = {{"nominal_beam_width", kUnavailable, "slice number is not a number"}}},
    {.name = "SliceNumberZero",
     .positions = {0, 1, 2, 3, 4},
     .values = {0, 2, 4, 2, 0},
     .slice_width = "1",
     .slice_number = "0",
     .beam_pitch = "1",
     .expected = {{"nominal_beam_width", 0, ""},
                  {"ctdi100", kUnavailable, "nominal beam width not positive"},
                  {"geometric_efficiency_percent", kUnavailable, "nominal beam width not positive"},
                  {"geometric_efficiency_fwhm_percent", 0, ""},
                  {"equilibrium_dose", kUnavailable, "nominal beam width not positive"}}},
    {.name = "PitchNotANumber",
     .positions = {0, 1, 2, 3, 4},
     .values = {0, 2, 4, 2, 0},
     .slice_width = "1",
     .slice_number = "2",
     .beam_pitch = "",
     .expected = {{"pitch", kUnavailable, "beam pitch is not a number"},
                  {"equilibrium_dose", kUnavailable, "beam pitch is not a number"},
                  {"ctdi100", 4, kClipped}}},
    {.name = "PitchZero",
     .positions = {0, 1, 2, 3, 4},
     .values = {0, 2, 4, 2, 0},
     .slice_width = "1",
     .slice_number = "2",
     .beam_pitch = "0",
     .expected = {{"pitch", 0, ""}, {"equilibrium_dose", kUnavailable, "beam pitch not positive"}}},
    {.name = "WidthBeyondTheDoubleRange",
     .positions = {0, 1, 2, 3, 4},
     .values = {0, 2, 4, 2, 0},
     .slice_width = "1e200",
     .slice_number = "1e200",
     .beam_pitch = "1",
     .expected = {{"nominal_beam_width", kUnavailable, "beyond the double range"},
                  {"ctdi100", kUnavailable, "beyond the double range"}}},
};

class MeasuredReadoutsTable : public ::testing::TestWithParam<MeasuredCase> {};

// The hand values follow these rules. ctdi100 divides the integral from -50 to 50 mm by W (150 /
// 10 = 15) and is noted as clipped when the samples cover less. geometric_efficiency_percent
// integrates over W centred on centre_interpolated (1 to 3 gives 6 of 8, so 75).
// geometric_efficiency_fwhm_percent is W / fwhm_interpolated x 100 (20 / 3 x 100 in the second
// case).
TEST_P(MeasuredReadoutsTable, RowsAsWorkedOut) {
  ExpectReadouts(ReadoutsOf(GetParam()), GetParam().expected, GetParam().name);
}

// Each instance is named after its case, so the names must stay unique and made only of letters,
// digits and underscores, as gtest requires of parameter names.
INSTANTIATE_TEST_SUITE_P(HandChecked, MeasuredReadoutsTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<MeasuredCase>& param) {
                           return std::string(param.param.name);
                         });

TEST(MeasuredReadouts, KeysUnitsAndOrder) {
  // kCases[0] carries exactly two notes, on ctdi100 and efficiency_100, which the Notes check
  // below relies on.
  const ReadoutTable table = ReadoutsOf(kCases[0]);
  // "value" and "value·mm" stand for the declared quantity's two units.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"peak", "value"},
      {"fwhm", "mm"},
      {"fwhm_interpolated", "mm"},
      {"centre_interpolated", "mm"},
      {"left_edge_interpolated", "mm"},
      {"right_edge_interpolated", "mm"},
      {"range_start", "mm"},
      {"range_end", "mm"},
      {"sample_spacing", "mm"},
      {"integral", "value·mm"},
      {"nominal_beam_width", "mm"},
      {"ctdi100", "value"},
      {"ctdi_measured_range", "value"},
      {"efficiency_100", "1"},
      {"geometric_efficiency_percent", "%"},
      {"geometric_efficiency_fwhm_percent", "%"},
      {"pitch", "1"},
      {"equilibrium_dose", "value"},
      {"equilibrium_length_98", "mm"}};
  // Each quantity's unit for a plain value and for an integral; a relative profile uses the same
  // word for both.
  const struct {
    ProfileQuantity quantity;
    std::string value;
    std::string integral;
  } units[] = {{ProfileQuantity::kDoseRate, "mGy/s", "mGy/s·mm"},
               {ProfileQuantity::kDosePerRotation, "mGy", "mGy·mm"},
               {ProfileQuantity::kRelative, "relative", "relative"}};
  for (const auto& quantity : units) {
    const MeasuredCase& c = kCases[0];
    const ReadoutTable declared =
        MeasuredReadouts({c.positions, c.values}, c.slice_width, c.slice_number, c.beam_pitch,
                         NumberFormat{}, quantity.quantity);
    // Declaring a quantity may change only the units: the row count, order and values must match
    // those of the default table.
    ASSERT_EQ(declared.rows.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
      // Replaces the two placeholders with the quantity's units; every other unit is fixed.
      const std::string unit = expected[k].second == "value"      ? quantity.value
                               : expected[k].second == "value·mm" ? quantity.integral
                                                                  : expected[k].second;
      EXPECT_EQ(declared.rows[k].key, expected[k].first);
      EXPECT_EQ(declared.rows[k].unit, unit) << expected[k].first;
      EXPECT_EQ(declared.rows[k].value, table.rows[k].value) << expected[k].first;
      EXPECT_TRUE(declared.rows[k].text.empty());
    }
  }
  // A dose-rate profile unless declared otherwise.
  EXPECT_EQ(table.Find("peak")->unit, "mGy/s");
  // Notes gives "key: note" for each noted row, in table order.
  EXPECT_EQ(table.Notes(), (std::vector<std::string>{"ctdi100: " + std::string(kClipped),
                                                     "efficiency_100: " + std::string(kClipped)}));
  // An unknown key gives a null pointer rather than an exception.
  EXPECT_EQ(table.Find("no_such_key"), nullptr);
}

TEST(MeasuredReadouts, UnequalStepsAreNotedOnTheSampleSpacing) {
  // Regression: a profile with wider steps at its edges was accepted
  // silently, though every action takes row 2 - row 1 for all of it.
  const MeasuredProfile profile{{-2, -1, -0.5, 0, 0.5, 1, 2}, {0, 1, 2, 4, 2, 1, 0}};
  const ReadoutTable table = MeasuredReadouts(profile, "1", "2", "1", NumberFormat{});
  const Readout* spacing = table.Find("sample_spacing");
  ASSERT_NE(spacing, nullptr);
  EXPECT_EQ(spacing->value, 1);
  EXPECT_EQ(spacing->note, "not equally spaced: row 3 - row 2 is 0.5 mm, row 2 - row 1 is 1 mm");
  // Equal steps of 0.5 give that spacing and an empty note.
  const ReadoutTable equal =
      MeasuredReadouts({{0, 0.5, 1}, {1, 2, 1}}, "1", "2", "1", NumberFormat{});
  EXPECT_EQ(equal.Find("sample_spacing")->value, 0.5);
  EXPECT_EQ(equal.Find("sample_spacing")->note, "");
}

TEST(MeasuredReadouts, FieldTextsReadInTheWorkspacesFormat) {
  // With the separator ",", "2,5" x "4" = 10 and "0,5" = 0.5; "2.5" is no
  // number there.
  const MeasuredProfile profile{{0, 1, 2, 3, 4}, {0, 2, 4, 2, 0}};
  const NumberFormat comma = NumberFormat::FromLocaleSetting(",");
  ExpectReadouts(
      MeasuredReadouts(profile, "2,5", "4", "0,5", comma),
      {{"nominal_beam_width", 10, ""}, {"pitch", 0.5, ""}, {"equilibrium_dose", 1.6, ""}}, "comma");
  // Under a comma, "2.5" and "0.5" are not numbers but "4" still is, so only the rows built on the
  // width or the pitch lose their values.
  ExpectReadouts(MeasuredReadouts(profile, "2.5", "4", "0.5", comma),
                 {{"nominal_beam_width", kUnavailable, "slice width is not a number"},
                  {"pitch", kUnavailable, "beam pitch is not a number"}},
                 "point under comma");
}

TEST(MeasuredReadouts, RandomIntegerProfilesAgainstExactSumsAndReversed) {
  // Integer samples: the trapezoid sum is a multiple of 1/2, exact at every
  // step, so the integral must equal the integer oracle. The same samples in
  // descending order must give the same rows, bit for bit, but for the
  // table-order fwhm and sample spacing (row 2 - row 1).
  std::mt19937 random(1402);
  // Steps of 1 to 4 keep the positions strictly increasing; values from -3 include negative
  // samples.
  std::uniform_int_distribution<int> step(1, 4);
  std::uniform_int_distribution<int> value(-3, 40);
  for (int trial = 0; trial < 200; ++trial) {
    MeasuredProfile ascending;
    // Each segment adds (x1 - x0)(y0 + y1), an integer, so the int64 sum is exact. With 39
    // segments, steps up to 4 and values up to 40, it stays at or below 12480, so halving it into
    // a double is exact too.
    std::int64_t twice_integral = 0;
    int position = -30;
    for (int k = 0; k < 40; ++k) {
      const int next_position = position + step(random);
      const int next_value = value(random);
      // The first sample opens no segment.
      if (k > 0) {
        twice_integral += std::int64_t{next_position - position} *
                          (static_cast<std::int64_t>(ascending.dose_rates.back()) + next_value);
      }
      ascending.positions.push_back(next_position);
      ascending.dose_rates.push_back(next_value);
      position = next_position;
    }
    // Reversing both arrays keeps each position paired with its value, so this is the same profile
    // sampled in descending order.
    MeasuredProfile descending{{ascending.positions.rbegin(), ascending.positions.rend()},
                               {ascending.dose_rates.rbegin(), ascending.dose_rates.rend()}};
    const ReadoutTable up = MeasuredReadouts(ascending, "5", "4", "0.75", NumberFormat{});
    const ReadoutTable down = MeasuredReadouts(descending, "5", "4", "0.75", NumberFormat{});
    SCOPED_TRACE("trial " + std::to_string(trial));
    const double oracle = static_cast<double>(twice_integral) / 2;
    // value_or(NAN) makes a missing integral fail the comparison instead of throwing.
    EXPECT_EQ(Hex(up.Find("integral")->value.value_or(NAN)), Hex(oracle));
    // range_start is the smallest position, which is the first entry of the ascending list.
    EXPECT_EQ(up.Find("range_start")->value, ascending.positions.front());
    ASSERT_EQ(up.rows.size(), down.rows.size());
    for (std::size_t k = 0; k < up.rows.size(); ++k) {
      if (up.rows[k].key == "fwhm" || up.rows[k].key == "sample_spacing") continue;
      EXPECT_EQ(up.rows[k].value, down.rows[k].value) << up.rows[k].key;
      EXPECT_EQ(up.rows[k].note, down.rows[k].note) << up.rows[k].key;
    }
  }
}

}  // namespace
}  // namespace quorvane
