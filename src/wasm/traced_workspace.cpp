/*
 * Overrides three MemoryWorkspace writers so that each sets its trace flag before passing the call
 * on, and the flag stays set even if the base call then throws.
 */
#include "wasm/traced_workspace.h"

#include <utility>

namespace quorvane::wasm {

TracedWorkspace::TracedWorkspace(NumberFormat number_format)
    : MemoryWorkspace(std::move(number_format)) {}

void TracedWorkspace::SetCellText(int column, std::int32_t row, std::string_view text) {
  trace_.cells_written = true;
  MemoryWorkspace::SetCellText(column, row, text);
}

void TracedWorkspace::SetFieldText(Field field, std::string_view text) {
  // Only EditMax and EditFWHM count as results; writes to Edit1 or the other fields leave
  // results_written unchanged.
  if (field == Field::kEditMax || field == Field::kEditFWHM) trace_.results_written = true;
  MemoryWorkspace::SetFieldText(field, text);
}

void TracedWorkspace::RemoveAllPoints(CurveId curve) {
  (curve == CurveId::kSeries1 ? trace_.series1_emptied : trace_.series2_emptied) = true;
  MemoryWorkspace::RemoveAllPoints(curve);
}

}  // namespace quorvane::wasm
