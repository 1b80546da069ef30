// What the readouts panel shows, cell by cell: one row per readout
// (ReadoutRows), each with the value of the measured and of the accumulated
// column and the unit; and, for a rotation time, the dose section below
// them: a heading row, then one row per dose readout (DoseRows), each value
// the rate times the rotation time (DoseReadouts), in mGy or mGy·mm.
//
// A value has two texts: the short number text that the cell and the report
// show (6 significant digits) and the full number text that its tooltip and
// Copy give (15). A value that cannot be formed has neither, only its note.
//
//   ctdi100 25.0982362500000 mGy/s, rotation time 0.5 s ->
//     {"ctdi100", "CTDI100", measured {shown "25.0982", full "25.09823625"}, "mGy/s"}
//     ...
//     {heading "Dose per rotation (rates × 0.5 s)"}
//     {"dose.ctdi100", "CTDI100", measured {shown "12.5491", full "12.549118125"}, "mGy"}
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "numbers/number_format.h"
#include "readouts/readout.h"

namespace quorvane {

struct GridCell {
  QString shown;  // the short number text; empty without a value
  QString full;   // the full number text; empty without a value
  QString note;
  // A band above the table speaks of this value.
  bool flagged = false;

  // The full text, then the note on a line of its own.
  QString ToolTip() const;
};

struct GridRow {
  // A heading spans the row; only its name is set.
  bool heading = false;
  QString key;  // "ctdi100", "dose.ctdi100"; empty for a heading
  QString name;
  GridCell measured;
  GridCell accumulated;
  QString unit;
};

// The prefix of a dose row's key.
inline constexpr char kDoseKeyPrefix[] = "dose.";

struct GridSource {
  const std::optional<ReadoutTable>& measured;
  const std::optional<ReadoutTable>& accumulated;
  // The dose section is built when set.
  std::optional<double> rotation_time;
};

std::vector<GridRow> BuildReadoutGrid(const GridSource& source, const NumberFormat& format);

// The row of a key, or null.
const GridRow* FindRow(const std::vector<GridRow>& rows, const QString& key);
GridRow* FindRow(std::vector<GridRow>& rows, const QString& key);

}  // namespace quorvane
