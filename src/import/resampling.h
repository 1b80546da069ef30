// Unequally spaced samples (positions ascending, equal neighbours allowed)
// put onto an equal grid (sample_grid.h), in double arithmetic:
//
// - Interpolate, where the grid is as fine as the data or finer: the value
//   at a grid position g between samples (x0, y0) and (x1, y1) is
//   y0 + (y1 - y0) x ((g - x0) / (x1 - x0)); at a sample's own position it
//   is that sample's value. A grid position within the edge tolerance
//   beyond the measured range takes the value at the range's end.
//
// - AverageSteps, where the grid is coarser than the data: the value at g is
//   the mean of the samples in its step [g - spacing/2, g + spacing/2),
//   summed in their order and divided by their number, so that a 1 kHz
//   recording is averaged rather than thinned out (a probe off the axis
//   ripples at the rotation frequency; the mean smooths it). A step that
//   holds no sample (a gap in the data) takes the interpolated value; the
//   first and last steps hold only the samples inside the range.
//
// Worked examples, samples (0, 0), (1, 2), (3, 6), (4, 6):
//   Interpolate onto 0, 0.5, ..., 4 -> 0, 1, 2, 3, 4, 5, 6, 6, 6
//   AverageSteps onto 0, 2, 4       -> 0 (x = 0 in [-1, 1)),
//                                      2 (x = 1 in [1, 3)),
//                                      6 (x = 3 and 4 in [3, 5))
#pragma once

#include <cstddef>
#include <vector>

#include "import/sample_grid.h"

namespace quorvane {

struct ResampledProfile {
  std::vector<double> positions;
  std::vector<double> values;
  std::size_t interpolated_steps = 0;  // AverageSteps: steps without a sample
};

// `grid.count` positions; the positions ascend and hold at least two.
ResampledProfile Interpolate(const std::vector<double>& positions,
                             const std::vector<double>& values, const SampleGrid& grid);

ResampledProfile AverageSteps(const std::vector<double>& positions,
                              const std::vector<double>& values, const SampleGrid& grid);

}  // namespace quorvane
