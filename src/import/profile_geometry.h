// The imported samples made a profile of equal steps that "draw", "CalMS"
// and "CalHS" can take, in this order:
//  1. at least two samples, their positions running one way (ascending or
//     descending, kept in their order; equal neighbours allowed);
//  2. equal steps (profile_steps.h) are kept as measured; unequal ones, or
//     a spacing given that is not the measured step, are resampled onto the
//     equal grid of that spacing, or of the median step kept to 12
//     significant digits, within the measured range (sample_grid.h): by
//     linear interpolation when the spacing is at most the median step, by
//     the mean of the samples in each step when it is coarser
//     (resampling.h);
//  3. more than kProfileCapacity (1025) samples are refused with a message
//     naming the limit, the samples needed and a spacing and a range that
//     would fit;
//  4. with `centre`, the sample nearest the interpolated half-maximum
//     centre (half_maximum_centre.h) becomes position 0 and the others whole
//     steps from it, (i - j) x spacing: no second resampling.
// Descending positions are handled as their negatives, ascending, and turned
// back at the end: a descending profile gives the same grid mirrored.
//   positions 0, 1, 2, 2.5, 3, 3.5, 4, 5, 6 (0.5 mm in the middle)
//   -> median step 0.5, unequal: interpolated onto 0, 0.5, ..., 6 (13 samples)
//   the same with spacing 1 -> coarser: the mean of each step, 0, 1, ..., 6
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "import/sample_reading.h"
#include "numbers/number_format.h"

namespace quorvane {

enum class Resampling { kNone, kInterpolation, kMean };

// "none", "linear interpolation", "mean of the samples in each step".
std::string_view ResamplingName(Resampling resampling);

struct GeometryOptions {
  std::optional<double> spacing_mm;
  bool centre = false;
};

struct ProfileGeometry {
  std::vector<double> positions;  // mm, in the data's direction
  std::vector<double> values;
  bool descending = false;
  double range_start = 0;  // the first and last measured positions, mm
  double range_end = 0;
  double median_step = 0;
  bool equal_steps = false;
  Resampling resampling = Resampling::kNone;
  double spacing = 0;  // the step of the result, mm
  std::size_t interpolated_steps = 0;
  std::optional<double> centre;  // the interpolated centre, in measured positions
  double shift = 0;              // what centring added to every position
};

// `format` writes the figures of the refusal messages.
ProfileGeometry ShapeProfile(const MeasuredSamples& samples, const GeometryOptions& options,
                             const NumberFormat& format);

}  // namespace quorvane
