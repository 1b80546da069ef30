// What an import found and did, for the user to check: the report the
// command line prints (--report) and the import dialog shows.
//
// Entries, in this order (keys, then what their values say):
//   encoding                 UTF-8, UTF-8 with byte-order mark, UTF-16 LE, UTF-16 BE, Latin-1
//   delimiter                tab, ;, , or spaces
//   delimiter_from           detected or option
//   decimal_mark             . or ,
//   decimal_mark_from        detected or option
//   lines                    lines in the file
//   skipped_lines            blank, comment and leading text lines
//   header_rows              rows of column names
//   first_data_line          line numbers from 1
//   last_data_line
//   columns                  columns of the first data line
//   position_column          from 1
//   position_column_name     empty without header rows
//   dose_column
//   dose_column_name
//   position_unit            mm, cm, m, s or ms
//   position_unit_from       header, option or assumed
//   dose_unit                mGy/s, uGy/s, mGy, relative ...
//   dose_unit_from           header, option, column name or assumed
//   quantity                 rate, dose or relative (profile_quantity.h)
//   table_speed_mm_per_s     only for positions in s or ms
//   table_speed_from         option, or acquisition (pitch x beam width / rotation time)
//   samples                  samples read
//   order                    ascending or descending
//   range_start_mm           the first and last measured positions, in mm
//   range_end_mm
//   median_step_mm
//   steps                    equal or unequal
//   resampling               none, linear interpolation, mean of the samples in each step
//   spacing_mm               the step of the profile
//   interpolated_steps       only for the mean: steps without a sample
//   centre_mm                only with centring: the interpolated centre
//   shift_mm                 only with centring: what was added to every position
//   points                   the profile's samples
// Numbers are number texts in the workspace's format; ReportEntry keeps the
// double too, for JSON.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "import/column_units.h"
#include "import/delimiter.h"
#include "import/profile_geometry.h"
#include "import/text_encoding.h"
#include "numbers/number_format.h"

namespace quorvane {

struct ImportReport {
  TextEncoding encoding = TextEncoding::kUtf8;
  Delimiter delimiter = Delimiter::kTab;
  bool delimiter_given = false;
  char decimal_mark = '.';
  bool decimal_mark_given = false;
  std::size_t lines = 0;
  std::size_t skipped_lines = 0;
  std::size_t header_rows = 0;
  std::size_t first_data_line = 0;
  std::size_t last_data_line = 0;
  std::size_t columns = 0;
  std::size_t position_column = 0;  // from 1
  std::string position_column_name;
  std::size_t dose_column = 0;  // from 1
  std::string dose_column_name;
  ColumnUnits units;
  std::optional<double> table_speed_mm_per_s;
  bool table_speed_from_acquisition = false;
  std::size_t samples = 0;
  ProfileGeometry geometry;  // without its positions and values
  std::size_t points = 0;
};

struct ReportEntry {
  std::string key;
  std::string text;              // as shown
  std::optional<double> number;  // for a number
};

std::vector<ReportEntry> ReportEntries(const ImportReport& report, const NumberFormat& format);

}  // namespace quorvane
