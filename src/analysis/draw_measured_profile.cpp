/*
 * Plots the table as series 1 and shows its half-maximum measurement. A table over capacity is
 * refused before the chart is touched. Each row's position and dose rate are converted in row
 * order, and each point is added as soon as its row converts. Both columns are returned as doubles
 * for the caller.
 */
#include "analysis/draw_measured_profile.h"

#include <algorithm>
#include <cstddef>

#include "analysis/half_maximum.h"
#include "analysis/show_half_maximum.h"
#include "errors/error.h"
#include "numbers/integer_text.h"
#include "workspace/profile_table.h"
#include "workspace/profile_values.h"
#include "workspace/workspace_numbers.h"

namespace quorvane {

MeasuredProfile DrawMeasuredProfile(Workspace& workspace) {
  // A table of fewer than two rows holds no data rows.
  const std::int32_t point_count = std::max(PointCount(workspace), 0);
  // Point count may equal the capacity; only larger counts are refused.
  if (point_count > kProfileCapacity) {
    throw RefusalError(Say(MessageId::kProfileTooLongToDraw, IntegerText(std::int64_t{point_count}),
                           IntegerText(std::int64_t{kProfileCapacity})));
  }

  // Cleared only after the capacity check, so a refused table leaves the old curve. A bad cell
  // later leaves the rows before it plotted, with no half-maximum shown.
  workspace.RemoveAllPoints(CurveId::kSeries1);
  const auto count = static_cast<std::size_t>(point_count);
  MeasuredProfile profile;
  profile.positions.reserve(count);
  profile.dose_rates.reserve(count);
  for (std::int32_t row = 1; row <= point_count; ++row) {
    const double position = StoredCellNumber(workspace, kPositionColumn, row);
    const double dose_rate = StoredCellNumber(workspace, kDoseRateColumn, row);
    profile.positions.push_back(position);
    profile.dose_rates.push_back(dose_rate);
    workspace.AddPoint(CurveId::kSeries1, position, dose_rate);
  }

  ShowHalfMaximum(workspace, MeasureHalfMaximum(profile.positions, profile.dose_rates));
  return profile;
}

}  // namespace quorvane
