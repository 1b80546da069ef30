/*
 * Turns measured samples into an equally stepped profile and records in ProfileGeometry how it got
 * there. ShapeProfile runs a fixed order: the one-way check, a sign flip that makes descending
 * data ascend, step analysis, the choice of spacing, keeping or resampling, optional centring, the
 * flip back, and a final magnitude check. Every refusal is thrown as a RefusalError whose figures
 * are written in the caller's number format.
 */
#include "import/profile_geometry.h"

#include <cmath>
#include <string>

#include "errors/capacities.h"
#include "errors/error.h"
#include "import/half_maximum_centre.h"
#include "import/profile_steps.h"
#include "import/resampling.h"
#include "import/sample_grid.h"
#include "import/significant_digits.h"
#include "numbers/integer_text.h"
#include "numbers/number_text.h"

namespace quorvane {
namespace {

constexpr int kStepDigits = 12;
constexpr int kSuggestionDigits = 3;
constexpr double kEqualSpacingTolerance = 1e-9;

std::string Count(std::size_t value) { return IntegerText(static_cast<std::int64_t>(value)); }

void CheckRunsOneWay(const MeasuredSamples& samples, const NumberFormat& format) {
  if (samples.positions.size() < 2) {
    throw RefusalError(Say(MessageId::kImportTooFewSamples, Count(samples.positions.size())));
  }
  // OrderBreak reports index 1 when all positions are equal, so that case is told apart below by
  // comparing the first and last positions.
  const std::optional<std::size_t> broken = OrderBreak(samples.positions);
  if (!broken) return;
  const double position = samples.positions[*broken];
  if (samples.positions.front() == samples.positions.back()) {
    throw RefusalError(Say(MessageId::kImportAllPositionsEqual, NumberText(position, format)));
  }
  const bool ascending = samples.positions.back() > samples.positions.front();
  throw RefusalError(
      Say(MessageId::kImportCellRefusal, Count(samples.lines[*broken]),
          Count(samples.position_column + 1),
          Say(MessageId::kImportPositionStepsBack, NumberText(position, format),
              Say(ascending ? MessageId::kImportAscending : MessageId::kImportDescending))));
}

[[noreturn]] void RefuseTooManySamples(double needed, double spacing, double range,
                                       const NumberFormat& format) {
  // Rounding up keeps the suggested spacing at least range / (capacity - 1): with capacity 1025
  // and a 2048 mm range that is 2 mm.
  const double fitting_spacing =
      RoundUpToSignificantDigits(range / (kProfileCapacity - 1), kSuggestionDigits);
  const double fitting_range = spacing * (kProfileCapacity - 1);
  // A non-finite count is not printed; the message says it is beyond any limit instead.
  const Message needed_count = std::isfinite(needed) ? Verbatim(NumberText(needed, format))
                                                     : Say(MessageId::kImportCountBeyondAnyLimit);
  throw RefusalError(Say(MessageId::kImportTooManySamples, needed_count,
                         NumberText(spacing, format), NumberText(range, format),
                         IntegerText(std::int64_t{kProfileCapacity}),
                         NumberText(fitting_spacing, format), NumberText(fitting_range, format)));
}

double ChosenSpacing(const GeometryOptions& options, double median_step,
                     const NumberFormat& format) {
  if (options.spacing_mm) {
    const double spacing = *options.spacing_mm;
    // Written as !(spacing > 0) so that NaN is refused along with zero and negatives; infinity is
    // refused by the second test.
    if (!(spacing > 0) || !std::isfinite(spacing)) {
      throw RefusalError(Say(MessageId::kImportSpacingNotPositive, NumberText(spacing, format)));
    }
    return spacing;
  }
  // A zero median means at least half the steps join repeated positions, leaving no step to copy.
  if (median_step == 0) throw RefusalError(Say(MessageId::kImportMedianStepZero));
  return RoundToSignificantDigits(median_step, kStepDigits);
}

// Positions ascending, values, spacing: the profile before centring.
struct Shaped {
  std::vector<double> positions;
  std::vector<double> values;
  double spacing = 0;
};

Shaped KeepMeasured(const std::vector<double>& positions, const std::vector<double>& values,
                    double median_step, const NumberFormat& format) {
  const double range = positions.back() - positions.front();
  if (positions.size() > static_cast<std::size_t>(kProfileCapacity)) {
    RefuseTooManySamples(static_cast<double>(positions.size()), median_step, range, format);
  }
  // The kept spacing is the mean step over the range: for 0, 0.25, 0.5, 0.75 it is 0.75 / 3 =
  // 0.25, rounded to 12 significant digits.
  const double step = range / static_cast<double>(positions.size() - 1);
  return {positions, values, RoundToSignificantDigits(step, kStepDigits)};
}

Shaped Resample(const std::vector<double>& positions, const std::vector<double>& values,
                double spacing, double median_step, ProfileGeometry& geometry,
                const NumberFormat& format) {
  const double range = positions.back() - positions.front();
  const SampleGrid grid = GridWithin(positions.front(), positions.back(), spacing);
  // The limit applies to the grid's count, not the sample count, so many samples averaged onto a
  // coarser grid can still pass.
  if (grid.count > kProfileCapacity) RefuseTooManySamples(grid.count, spacing, range, format);
  if (grid.count < 2) {
    throw RefusalError(Say(MessageId::kImportSpacingWiderThanRange, NumberText(spacing, format),
                           NumberText(range, format)));
  }
  // A spacing within rounding of the median step is as fine as the data.
  const bool finer = spacing <= median_step * (1 + kEqualSpacingTolerance);
  geometry.resampling = finer ? Resampling::kInterpolation : Resampling::kMean;
  ResampledProfile resampled =
      finer ? Interpolate(positions, values, grid) : AverageSteps(positions, values, grid);
  geometry.interpolated_steps = resampled.interpolated_steps;
  return {std::move(resampled.positions), std::move(resampled.values), spacing};
}

// Position 0 at the sample nearest the interpolated centre; the others whole
// steps from it. Returns the centre.
double Centre(Shaped& shaped, double& shift) {
  const std::optional<double> centre = HalfMaximumCentre(shaped.positions, shaped.values);
  if (!centre) throw RefusalError(Say(MessageId::kImportCentreWithoutPeak));
  const double last = static_cast<double>(shaped.positions.size() - 1);
  // The centre becomes a step index from the first sample, rounded: positions from -10 at spacing
  // 0.5 with centre 0.3 give 20.6, so 21, the sample at 0.5.
  const double steps = std::nearbyint((*centre - shaped.positions.front()) / shaped.spacing);
  // A centre outside the profile picks the nearer end sample.
  const double nearest = std::fmin(std::fmax(steps, 0), last);
  shift = -shaped.positions[static_cast<std::size_t>(nearest)];
  for (std::size_t i = 0; i < shaped.positions.size(); ++i) {
    // Positions are rebuilt from whole steps rather than by adding shift, so the chosen sample
    // lands exactly on 0.
    shaped.positions[i] = (static_cast<double>(i) - nearest) * shaped.spacing;
  }
  return *centre;
}

void CheckFinite(const std::vector<double>& values) {
  for (const double value : values) {
    if (!std::isfinite(value) || std::fabs(value) > kLargestImportedMagnitude) {
      throw RefusalError(Say(MessageId::kImportResultBeyondRange));
    }
  }
}

}  // namespace

std::string_view ResamplingName(Resampling resampling) {
  switch (resampling) {
    case Resampling::kNone:
      return "none";
    case Resampling::kInterpolation:
      return "linear interpolation";
    case Resampling::kMean:
      return "mean of the samples in each step";
  }
  return "";
}

ProfileGeometry ShapeProfile(const MeasuredSamples& samples, const GeometryOptions& options,
                             const NumberFormat& format) {
  CheckRunsOneWay(samples, format);
  ProfileGeometry geometry;
  geometry.range_start = samples.positions.front();
  geometry.range_end = samples.positions.back();
  geometry.descending = geometry.range_end < geometry.range_start;
  const double sign = geometry.descending ? -1 : 1;
  std::vector<double> ascending = samples.positions;
  // Negating makes descending data ascend, so the step, grid and resampling code sees only
  // ascending positions; the loop near the end undoes it.
  for (double& position : ascending) position *= sign;

  const ProfileSteps steps = AnalyseSteps(ascending);
  // The report shows the rounded median, while the spacing choice and the tolerance below use the
  // unrounded one.
  geometry.median_step = RoundToSignificantDigits(steps.median_step, kStepDigits);
  geometry.equal_steps = steps.equal;
  const double spacing = ChosenSpacing(options, steps.median_step, format);
  // A given spacing within 1e-9 of the measured step, relative to it, counts as that step, so
  // equal data with the same spacing given is kept, not resampled.
  const bool spacing_kept = !options.spacing_mm || std::fabs(spacing - steps.median_step) <=
                                                       kEqualSpacingTolerance * steps.median_step;
  Shaped shaped =
      steps.equal && spacing_kept
          ? KeepMeasured(ascending, samples.values, geometry.median_step, format)
          : Resample(ascending, samples.values, spacing, steps.median_step, geometry, format);
  geometry.spacing = shaped.spacing;
  if (options.centre) {
    // Centring works on the ascending positions; the centre and the shift are then turned back to
    // the measured direction.
    geometry.centre = sign * Centre(shaped, geometry.shift);
    geometry.shift *= sign;
  }
  for (double& position : shaped.positions) position *= sign;
  CheckFinite(shaped.values);
  geometry.positions = std::move(shaped.positions);
  geometry.values = std::move(shaped.values);
  return geometry;
}

}  // namespace quorvane
