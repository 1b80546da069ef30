/*
 * Resamples ascending samples onto an equal grid, either by linear interpolation or by the mean of
 * each grid step. Both go through SampleWalk, whose cursors only move forward, so grid positions
 * must be asked for in ascending order. AverageSteps keeps two walks so that averaging and gap
 * interpolation each keep their own cursor.
 */
#include "import/resampling.h"

#include "errors/invariant.h"

namespace quorvane {
namespace {

// Walks the ascending samples once, for ascending grid positions.
class SampleWalk {
 public:
  SampleWalk(const std::vector<double>& positions, const std::vector<double>& values)
      : positions_(positions), values_(values) {
    QUORVANE_CHECK(positions.size() >= 2 && positions.size() == values.size());
  }

  // The value on the straight line between the samples around g; g at or
  // beyond an end of the range takes that end's value.
  double ValueAt(double g) {
    const std::size_t last = positions_.size() - 1;
    if (g <= positions_.front()) return values_.front();
    if (g >= positions_[last]) return values_[last];
    while (segment_ + 1 < last && positions_[segment_ + 1] <= g) ++segment_;
    const double x0 = positions_[segment_];
    const double x1 = positions_[segment_ + 1];
    const double y0 = values_[segment_];
    const double y1 = values_[segment_ + 1];
    // Equal neighbouring positions give a zero-width segment; taking the later value avoids
    // dividing by zero.
    if (x1 == x0) return y1;
    return y0 + (y1 - y0) * ((g - x0) / (x1 - x0));
  }

  // The samples with positions in [low, high): their sum and number.
  void SumUntil(double low, double high, double& sum, std::size_t& count) {
    while (next_ < positions_.size() && positions_[next_] < low) ++next_;
    sum = 0;
    count = 0;
    while (next_ < positions_.size() && positions_[next_] < high) {
      sum += values_[next_++];
      ++count;
    }
  }

 private:
  const std::vector<double>& positions_;
  const std::vector<double>& values_;
  std::size_t segment_ = 0;
  std::size_t next_ = 0;
};

std::size_t CountOf(const SampleGrid& grid) { return static_cast<std::size_t>(grid.count); }

}  // namespace

ResampledProfile Interpolate(const std::vector<double>& positions,
                             const std::vector<double>& values, const SampleGrid& grid) {
  SampleWalk walk(positions, values);
  ResampledProfile profile;
  for (std::size_t k = 0; k < CountOf(grid); ++k) {
    const double g = grid.Position(k);
    profile.positions.push_back(g);
    profile.values.push_back(walk.ValueAt(g));
  }
  return profile;
}

ResampledProfile AverageSteps(const std::vector<double>& positions,
                              const std::vector<double>& values, const SampleGrid& grid) {
  SampleWalk averages(positions, values);
  SampleWalk gaps(positions, values);
  // Each step spans half a spacing either side of its grid position, so the steps tile the range
  // without overlap: at spacing 2 the step of g = 2 is [1, 3).
  const double half = grid.spacing / 2;
  ResampledProfile profile;
  for (std::size_t k = 0; k < CountOf(grid); ++k) {
    const double g = grid.Position(k);
    double sum = 0;
    std::size_t count = 0;
    averages.SumUntil(g - half, g + half, sum, count);
    profile.positions.push_back(g);
    if (count > 0) {
      profile.values.push_back(sum / static_cast<double>(count));
    } else {
      profile.values.push_back(gaps.ValueAt(g));
      ++profile.interpolated_steps;
    }
  }
  return profile;
}

}  // namespace quorvane
