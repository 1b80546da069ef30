// The workspace the JavaScript module's actions run on: a MemoryWorkspace
// that notes, while an action runs, what it did through the workspace, as
// the window does for its readouts panel: whether it wrote table cells (a
// Load that got as far as the data lines), emptied the measured curve (the
// draw started: the old Series1 is gone) or the accumulated one (the output
// started: the old Series2 is gone), and wrote the result fields. A page
// learns from it what a failed action left on the chart.
//
//   TracedWorkspace w(NumberFormat());
//   w.StartTrace();
//   DrawMeasuredProfile(w);      // fails at the empty cell of row 1
//   w.trace() -> {series1_emptied true, cells_written false, ...}
#pragma once

#include <optional>
#include <string_view>

#include "numbers/number_format.h"
#include "workspace/memory_workspace.h"

namespace quorvane::wasm {

struct ActionTrace {
  bool cells_written = false;
  bool series1_emptied = false;
  bool series2_emptied = false;
  bool results_written = false;
  // A Load's header test, once it decided: true for a header line, which
  // filled EditSW and EditSN.
  std::optional<bool> header_line;
};

class TracedWorkspace : public MemoryWorkspace {
 public:
  explicit TracedWorkspace(NumberFormat number_format);

  // Forgets the last action's trace; what follows is the next action's.
  void StartTrace() { trace_ = ActionTrace(); }
  const ActionTrace& trace() const { return trace_; }
  ActionTrace& trace() { return trace_; }

  void SetCellText(int column, std::int32_t row, std::string_view text) override;
  void SetFieldText(Field field, std::string_view text) override;
  void RemoveAllPoints(CurveId curve) override;

 private:
  ActionTrace trace_;
};

}  // namespace quorvane::wasm
