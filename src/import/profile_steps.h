// The steps between the positions of imported samples, in their order.
//
// The positions must run one way, ascending or descending as the first and
// the last say; equal neighbours are allowed (a repeated time stamp), a step
// back is not. The median step is the middle one of the step sizes sorted
// (the lower of the two middle ones for an even count), a step that occurs
// in the data. The steps are equal when every one lies within 1e-9 of the
// median, relative to it: then the samples need no resampling.
//   {0, 0.25, 0.5, 0.75}        -> ascending, median 0.25, equal
//   {30, 29, 28.5, 28, 27, 26}  -> descending, median 1, not equal
//   {0, 1, 0.5}                 -> order broken at index 2
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace quorvane {

// The index of the first position that steps against the direction from
// the first position to the last, or none. All positions equal: index 1
// (there is no direction at all); fewer than two positions: none.
std::optional<std::size_t> OrderBreak(const std::vector<double>& positions);

struct ProfileSteps {
  bool descending = false;
  double median_step = 0;  // the size, mm
  bool equal = false;
};

// For positions that run one way (no OrderBreak), at least two of them.
ProfileSteps AnalyseSteps(const std::vector<double>& positions);

}  // namespace quorvane
