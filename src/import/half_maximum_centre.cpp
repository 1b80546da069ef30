/*
 * Finds the midpoint between the interpolated left and right crossings of half the peak value.
 */
#include "import/half_maximum_centre.h"

#include <algorithm>

#include "errors/invariant.h"

namespace quorvane {

std::optional<double> HalfMaximumCentre(const std::vector<double>& positions,
                                        const std::vector<double>& values) {
  QUORVANE_CHECK(!values.empty() && positions.size() == values.size());
  const double peak = *std::max_element(values.begin(), values.end());
  // Written as !(peak > 0) so that a NaN peak, as well as zero or negative peaks, also gives none.
  if (!(peak > 0)) return std::nullopt;
  const double half = peak / 2;

  // The scan stops at the first sample at or above half, which exists because the peak is one. In
  // the header's example this is a = 1, with value 2.
  std::size_t a = 0;
  while (values[a] < half) ++a;
  double left = positions[a];
  if (a > 0) {
    // values[a] >= half > values[a - 1], so the divisor is positive: 0 + (2 - 0) * 1 / (2 - 0) =
    // 1.
    left = positions[a - 1] +
           (half - values[a - 1]) * (positions[a] - positions[a - 1]) / (values[a] - values[a - 1]);
  }
  std::size_t b = values.size() - 1;
  while (values[b] < half) --b;
  double right = positions[b];
  if (b + 1 < values.size()) {
    // Mirrors the left edge from the last sample at or above half: b = 3, so 3 + (4 - 2) * 1 / (4
    // - 0) = 3.5.
    right = positions[b] +
            (values[b] - half) * (positions[b + 1] - positions[b]) / (values[b] - values[b + 1]);
  }
  return (left + right) / 2;
}

}  // namespace quorvane
