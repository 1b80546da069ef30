/*
 * Checks that positions run one way and measures their steps: OrderBreak finds the first step
 * against the direction from first to last, and AnalyseSteps, for positions that passed it, takes
 * the absolute step sizes, their lower median and whether all lie near it.
 */
#include "import/profile_steps.h"

#include <algorithm>
#include <cmath>

#include "errors/invariant.h"

namespace quorvane {

namespace {

constexpr double kEqualStepTolerance = 1e-9;

}  // namespace

std::optional<std::size_t> OrderBreak(const std::vector<double>& positions) {
  if (positions.size() < 2) return std::nullopt;
  const double direction = positions.back() - positions.front();
  // With no direction every position counts as against it, so the first step, index 1, is
  // reported.
  if (direction == 0) return 1;
  for (std::size_t i = 1; i < positions.size(); ++i) {
    const double step = positions[i] - positions[i - 1];
    if (direction > 0 ? step < 0 : step > 0) return i;
  }
  return std::nullopt;
}

ProfileSteps AnalyseSteps(const std::vector<double>& positions) {
  QUORVANE_CHECK(positions.size() >= 2);
  ProfileSteps steps;
  steps.descending = positions.back() < positions.front();
  std::vector<double> sizes(positions.size() - 1);
  for (std::size_t i = 0; i + 1 < positions.size(); ++i) {
    sizes[i] = std::fabs(positions[i + 1] - positions[i]);
  }
  std::vector<double> sorted = sizes;
  // For five steps the index is 2, the true middle; for four it is 1, the lower of the middle
  // pair.
  const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>((sorted.size() - 1) / 2);
  std::nth_element(sorted.begin(), middle, sorted.end());
  steps.median_step = *middle;
  const double tolerance = kEqualStepTolerance * steps.median_step;
  steps.equal = steps.median_step > 0 && std::all_of(sizes.begin(), sizes.end(), [&](double size) {
                  return std::fabs(size - steps.median_step) <= tolerance;
                });
  return steps;
}

}  // namespace quorvane
