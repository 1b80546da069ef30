/*
 * Gives the profile's point count as the row count less two, and the sample spacing as row 2's
 * position minus row 1's, subtracted at extended precision and then stored as a double.
 */
#include "workspace/profile_values.h"

#include "numbers/extended.h"
#include "workspace/profile_table.h"
#include "workspace/workspace_numbers.h"

namespace quorvane {

std::int32_t PointCount(const Workspace& workspace) { return workspace.RowCount() - 2; }

double SampleSpacing(const Workspace& workspace) {
  const Extended second = CellNumber(workspace, kPositionColumn, 2);
  const Extended first = CellNumber(workspace, kPositionColumn, 1);
  return StoreDouble(Subtract(second, first));
}

}  // namespace quorvane
