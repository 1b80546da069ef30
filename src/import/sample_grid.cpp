/*
 * Finds the whole multiples of the spacing inside [low, high] and counts them. Once the quotients
 * pass 2^52 in size, it counts from low instead. Position rebuilds each point from whichever form
 * GridWithin chose.
 */
#include "import/sample_grid.h"

#include <cmath>

namespace quorvane {
namespace {

constexpr double kLargestWholeMultiple = 4503599627370496.0;  // 2^52
constexpr double kEdgeTolerance = 1e-9;                       // of a spacing

}  // namespace

double SampleGrid::Position(std::size_t k) const {
  const auto index = static_cast<double>(k);
  return aligned ? (first_multiple + index) * spacing : start + index * spacing;
}

SampleGrid GridWithin(double low, double high, double spacing) {
  SampleGrid grid;
  grid.spacing = spacing;
  const double low_multiple = low / spacing;
  const double high_multiple = high / spacing;
  if (std::fabs(low_multiple) <= kLargestWholeMultiple &&
      std::fabs(high_multiple) <= kLargestWholeMultiple) {
    // The tolerance lets a quotient a hair above a whole number still start there; -30.04 / 0.1,
    // about -300.4, gives -300.
    grid.first_multiple = std::ceil(low_multiple - kEdgeTolerance);
    // Here floor(300.4) - (-300) + 1 = 601 positions.
    grid.count = std::floor(high_multiple + kEdgeTolerance) - grid.first_multiple + 1;
  } else {
    grid.aligned = false;
    grid.start = low;
    grid.count = std::floor((high - low) / spacing + kEdgeTolerance) + 1;
  }
  if (!(grid.count >= 0)) grid.count = 0;  // a NaN of an infinite range has no grid
  return grid;
}

}  // namespace quorvane
