// The samples of an imported file: from the first data line on, every line
// that is neither blank nor a comment gives one sample, its position and
// dose read from the chosen columns (import_number.h) and converted to mm
// and to the profile's unit (unit_conversion.h). Its line number comes
// along for the messages.
//
// A line that lacks a chosen column, a cell that is empty or no number, a
// number beyond the range of a double, and a converted value beyond
// kLargestImportedMagnitude in size are refused, naming the line and the
// column: "Line 12, column 2: 'n/a' is not a number with the decimal mark
// ','". The limit keeps every value's number text readable as a double
// (1.79769313486232E308, the largest double's, is not).
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "import/column_choice.h"
#include "import/measurement_units.h"
#include "import/table_layout.h"

namespace quorvane {

inline constexpr double kLargestImportedMagnitude = 1e300;

struct MeasuredSamples {
  std::vector<double> positions;    // mm
  std::vector<double> values;       // mGy/s, mGy or relative
  std::vector<std::size_t> lines;   // line numbers, from 1
  std::size_t position_column = 0;  // from 0
};

struct SampleConversion {
  PositionUnit position_unit = PositionUnit::kMillimetre;
  DoseUnit dose_unit = DoseRateUnit();
  double table_speed_mm_per_s = 0;  // for times
};

MeasuredSamples ReadSamples(const std::vector<std::string_view>& lines, std::size_t first_data_line,
                            const TableLayout& layout, const ChosenColumns& columns,
                            const SampleConversion& conversion);

}  // namespace quorvane
