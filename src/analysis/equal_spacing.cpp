#include "analysis/equal_spacing.h"

#include <cfloat>
#include <cstddef>

#include "numbers/extended.h"
#include "numbers/integer_text.h"
#include "numbers/number_text.h"

namespace quorvane {
namespace {

constexpr double kRelativeTolerance = 1e-9;

Extended Magnitude(Extended value) { return value < 0 ? -value : value; }

// "0.6 mm"; a difference of two far positions may lie beyond the doubles.
std::string LengthText(Extended length, const NumberFormat& format) {
  if (Magnitude(length) > DBL_MAX) return "beyond the double range";
  return NumberText(static_cast<double>(length), format) + " mm";
}

// "row 5 - row 4 is 0.6 mm": the step that ends at table row `row`.
std::string StepText(std::size_t row, Extended step, const NumberFormat& format) {
  return "row " + IntegerText(static_cast<std::int64_t>(row)) + " - row " +
         IntegerText(static_cast<std::int64_t>(row - 1)) + " is " + LengthText(step, format);
}

}  // namespace

std::string UnequalSpacingNote(std::span<const double> positions, const NumberFormat& format) {
  if (positions.size() < 3) return "";
  const Extended spacing = static_cast<Extended>(positions[1]) - positions[0];
  const Extended tolerance = Magnitude(spacing) * kRelativeTolerance;
  for (std::size_t i = 1; i + 1 < positions.size(); ++i) {
    const Extended step = static_cast<Extended>(positions[i + 1]) - positions[i];
    if (Magnitude(step - spacing) > tolerance) {
      // Table rows count from 1: the step from index i to i + 1 ends at row i + 2.
      return "not equally spaced: " + StepText(i + 2, step, format) + ", " +
             StepText(2, spacing, format);
    }
  }
  return "";
}

}  // namespace quorvane
