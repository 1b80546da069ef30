/*
 * Steps shared by both accumulations. The beam width and profile values are read from the
 * workspace before any sum is formed. Once the doses are summed, CompleteAccumulation fills the
 * positions and records the quantities used.
 */
#include "accumulation/accumulation_steps.h"

#include "numbers/extended.h"
#include "workspace/profile_table.h"
#include "workspace/workspace_numbers.h"

namespace quorvane {

double NominalBeamWidth(const Workspace& workspace) {
  const Extended slice_width = FieldNumber(workspace, Field::kEditSW);
  const Extended slice_number = FieldNumber(workspace, Field::kEditSN);
  // Rounded once, on storing the extended product: slice width 2.5 and slice number 4 give 10.
  return StoreDouble(Multiply(slice_width, slice_number));
}

void ReadProfileValues(const Workspace& workspace, std::int32_t point_count,
                       AccumulationWorkspace& accumulation) {
  for (std::int32_t i = 0; i < point_count; ++i) {
    accumulation.profile_value[static_cast<std::size_t>(i)] =
        StoredCellNumber(workspace, kDoseRateColumn, i + 1);
  }
}

void FillPositions(AccumulationWorkspace& accumulation, std::int32_t length, double spacing) {
  for (std::int32_t j = 0; j < length; ++j) {
    accumulation.position[static_cast<std::size_t>(j)] =
        StoreDouble(Multiply(static_cast<Extended>(j), spacing));
  }
}

std::int32_t CompleteAccumulation(AccumulationWorkspace& accumulation, const ScanQuantities& used) {
  FillPositions(accumulation, used.accumulated_length, used.sample_spacing);
  // Set only after the positions are filled, so a step that throws earlier never updates the
  // quantities.
  accumulation.quantities = used;
  return used.accumulated_length;
}

}  // namespace quorvane
