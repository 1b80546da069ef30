// The import of a profile from what instruments and spreadsheets write: a
// second way into the profile table beside "Load", which stays as it is.
//
// From the file's bytes, in this order (each step in its own file):
//   text_encoding.h    the characters, as UTF-8
//   text_lines.h       the lines (LF, CR LF or CR)
//   line_kinds.h       blank and comment lines skipped
//   table_layout.h     the delimiter and the decimal mark
//   table_start.h      the first data line, the header rows, column names
//   column_choice.h    the position and the dose column
//   column_units.h     their units; table_speed.h for times
//   sample_reading.h   the samples, in mm and the profile's unit
//   profile_geometry.h equal steps, resampling, the limit, centring
// and the result as the table holds a profile: each position and value as
// number text in the workspace's format, as "Load" of a profile file of
// these lines would leave it (imported_table.h fills the table).
//
// A German spreadsheet's CSV, with a byte-order mark:
//   "Position (mm);Dosisleistung (mGy/s)\r\n-1,0;0,5\r\n0,0;1\r\n1,0;0,5\r\n"
//   -> rows ("-1", "0.5"), ("0", "1"), ("1", "0.5") with "." as the separator;
//      ";" and "," detected, 1 header row, mm and mGy/s from the header.
// Every refusal is a refusal error whose message names the line and column
// where one is to blame.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "import/import_options.h"
#include "import/import_report.h"
#include "numbers/number_format.h"

namespace quorvane {

struct ImportedRow {
  std::string position;  // number text, mm
  std::string value;     // number text, the profile's unit
};

struct ImportedProfile {
  std::vector<ImportedRow> rows;
  std::vector<double> positions;  // the doubles the texts were written from
  std::vector<double> values;
  ImportReport report;
};

ImportedProfile ImportProfile(std::string_view bytes, const ImportOptions& options,
                              const NumberFormat& format);

}  // namespace quorvane
