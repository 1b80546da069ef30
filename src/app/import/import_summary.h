// What the import detected and did, as the import dialog shows it beside
// the file's first lines: one row per subject, each with where its value
// came from (detected, chosen, from the header ...). The numbers are number
// texts in the window's format.
//
// The German spreadsheet's CSV with a byte-order mark, 0.5 mm steps:
//   Encoding       UTF-8 with byte-order mark
//   Delimiter      ; (detected)
//   Decimal mark   , (detected)
//   Lines          122 in all; header rows: 1; data from line 2 to 122; skipped: 0
//   Position       column 1 "Position (mm)", in mm (from the header)
//   Dose           column 2 "Dosisleistung (mGy/s)", in mGy/s (from the header):
//                  Dose rate (mGy/s)
//   Samples        121 from -30 to 30 mm, ascending, equal steps of 0.5 mm
//   Resampling     none: the samples are the profile
//   Profile        121 points, 0.5 mm apart
// A time-based recording adds "Table speed  80 mm/s (pitch x beam width /
// rotation time)"; centring adds the centre found and the shift.
#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "import/import_report.h"
#include "numbers/number_format.h"

namespace quorvane {

struct SummaryRow {
  QString subject;
  QString value;
};

std::vector<SummaryRow> ImportSummary(const ImportReport& report, const NumberFormat& format);

// The resampling as one sentence, shown under the preview too:
//   none                -> "none: the samples are the profile"
//   interpolation, 0.5  -> "linear interpolation onto steps of 0.5 mm"
//   mean, 1, 2 empty    -> "the mean of the samples in each step of 1 mm (2 steps
//                           without a sample interpolated)"
QString ResamplingStatement(const ImportReport& report, const NumberFormat& format);

}  // namespace quorvane
