/*
 * Tests UnequalSpacingNote, which takes profile positions and a number format and returns an empty
 * string when every step between neighbouring positions matches the first step, or else a note
 * naming the first step that differs, with both steps in mm. The parameterised cases cover wider
 * steps, descending rows, rounding noise, too few positions and steps that overflow a double; two
 * further tests check the tolerance and the decimal separator taken from the format.
 */
#include "analysis/equal_spacing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane {
namespace {

// An empty note means the positions are expected to count as equally spaced.
struct SpacingCase {
  const char* name;
  std::vector<double> positions;
  std::string note;
};

void PrintTo(const SpacingCase& c, std::ostream* out) { *out << c.name; }

class UnequalSpacingCases : public ::testing::TestWithParam<SpacingCase> {};

TEST_P(UnequalSpacingCases, NotesTheFirstDifferingStep) {
  EXPECT_EQ(UnequalSpacingNote(GetParam().positions, NumberFormat()), GetParam().note);
}

// In the overflow case, 1e308 - (-1e308) becomes infinite and is worded as beyond the double
// range, while 1.5e308 - 1e308 prints as 5E307; a repeated position gives a zero step, which is
// still noted.
INSTANTIATE_TEST_SUITE_P(
    Profiles, UnequalSpacingCases,
    ::testing::Values(
        SpacingCase{"WiderLastStep",
                    {0, 0.5, 1, 1.5, 2.1},
                    "not equally spaced: row 5 - row 4 is 0.6 mm, row 2 - row 1 is 0.5 mm"},
        SpacingCase{"WiderStepsNearBothEdges",
                    {-3, -1, -0.5, 0, 0.5, 1, 3},
                    "not equally spaced: row 3 - row 2 is 0.5 mm, row 2 - row 1 is 2 mm"},
        SpacingCase{"Descending",
                    {2, 1.5, 1, 0.25},
                    "not equally spaced: row 4 - row 3 is -0.75 mm, row 2 - row 1 is -0.5 mm"},
        SpacingCase{"TenthsWithinRounding", {0, 0.1, 0.2, 0.30000000000000004, 0.4}, ""},
        SpacingCase{"EqualDescending", {1, 0.5, 0, -0.5}, ""},
        SpacingCase{"TwoPositions", {0, 7}, ""}, SpacingCase{"NoPositions", {}, ""},
        SpacingCase{"AllEqual", {3, 3, 3}, ""},
        SpacingCase{"StepBeyondTheDoubles",
                    {-1e308, 1e308, 1.5e308},
                    "not equally spaced: row 3 - row 2 is 5E307 mm, row 2 - row 1 is beyond the "
                    "double range"},
        SpacingCase{"RepeatedPosition",
                    {0, 1, 1, 2},
                    "not equally spaced: row 3 - row 2 is 0 mm, row 2 - row 1 is 1 mm"}),
    [](const ::testing::TestParamInfo<SpacingCase>& param_info) {
      // The gtest name generator needs a std::string, and each name uses only letters so it is a
      // valid test name.
      return std::string(param_info.param.name);
    });

TEST(UnequalSpacing, ToleranceIsOneBillionthOfTheSpacing) {
  // 1e-9 of a 1 mm spacing: a step of 1 + 2e-9 mm is noted, 1 + 0.5e-9 is not.
  EXPECT_EQ(UnequalSpacingNote(std::vector<double>{0, 1, 2 + 0.5e-9}, NumberFormat()), "");
  EXPECT_NE(UnequalSpacingNote(std::vector<double>{0, 1, 2 + 2e-9}, NumberFormat()), "");
}

TEST(UnequalSpacing, NumbersInTheFormatsSeparator) {
  // The format built from "," changes only the separator, so the steps 0.75 and 0.5 read 0,75 and
  // 0,5.
  EXPECT_EQ(
      UnequalSpacingNote(std::vector<double>{0, 0.5, 1.25}, NumberFormat::FromLocaleSetting(",")),
      "not equally spaced: row 3 - row 2 is 0,75 mm, row 2 - row 1 is 0,5 mm");
}

}  // namespace
}  // namespace quorvane
