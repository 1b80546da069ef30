// What one "Load", "draw", "CalMS" or "CalHS" did, as Form1 saw it happen
// through its workspace: what it measured, which curve it emptied and
// whether it ended with an error. What the window builds around the designed
// controls (the readouts panel, the saves, the notes) follows these, so that
// it says what the controls show: an action that failed before emptying its
// curve left the chart as it was, one that emptied it did not.
//
// A Load of "b.txt" whose header line was read and whose 1026th data line
// was refused: {path "b.txt", error "データ行が上限の 1025 行を超えています.",
// header_line true, table_written false, draw nothing}: the slice fields hold
// b.txt's header, the table and Series1 are as before.
#pragma once

#include <QString>
#include <optional>

#include "accumulation/accumulation_record.h"
#include "analysis/measured_profile.h"

namespace quorvane {

struct DrawOutcome {
  // The profile draw measured; nothing when it ended with an error.
  std::optional<MeasuredProfile> profile;
  // The error box text.
  std::optional<QString> error;
};

struct LoadOutcome {
  QString path;  // as the dialog gave it; empty for a cancel, which did nothing
  std::optional<QString> error;
  // Whether the first line was a header line, once the header test decided.
  std::optional<bool> header_line;
  // The data rows were written: the table holds the file's profile.
  bool table_written = false;
  // The draw that ends the load, once it has emptied Series1.
  std::optional<DrawOutcome> draw;
};

struct AccumulationOutcome {
  QString action;       // "CalMS" or "CalHS"
  QString typed_pitch;  // the EditBP text it read
  // The accumulation, once its output has drawn Series2 and built the
  // profile text; then only the clipboard can still fail.
  std::optional<AccumulationRecord> record;
  std::optional<QString> error;
  // Series2 was emptied: the old accumulated curve is gone.
  bool curve_replaced = false;
};

}  // namespace quorvane
