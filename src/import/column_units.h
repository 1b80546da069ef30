// The units of the two chosen columns, and where each came from:
//   1. an option, which wins over everything in the file;
//   2. the header: the unit in brackets in a header cell of the column
//      ("Position (mm)", "Distance_(mm)", "Dose rate [uGy/s]"), or a cell
//      that is a unit by itself in a row of units under a row of names (a
//      single header row "s" names a column, it says no seconds);
//   3. for the doses, a column named as gray values ("Gray_Value",
//      "Intensity"): relative, since gray values are no doses until
//      calibrated;
//   4. otherwise assumed: mm for positions, mGy/s for doses, as "Load" reads
//      a profile file.
// A unit in brackets that is no unit of its kind is refused, naming the
// column, so a profile in pixels or counts is never read as mm or mGy/s.
//   cells {"Zeit (ms)"}          -> ms from the header
//   cells {"Gray_Value"}         -> relative from the column name
//   cells {"Dose", "uGy/s"}      -> uGy/s from the header
//   cells {"s"}                  -> mm assumed
//   cells {"Distance (px)"}      -> refused: "px" is no position unit
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "import/measurement_units.h"

namespace quorvane {

enum class UnitSource { kOption, kHeader, kColumnName, kAssumed };

// "option", "header", "column name", "assumed".
std::string_view UnitSourceName(UnitSource source);

struct ColumnUnits {
  PositionUnit position = PositionUnit::kMillimetre;
  UnitSource position_source = UnitSource::kAssumed;
  DoseUnit dose = DoseRateUnit();
  UnitSource dose_source = UnitSource::kAssumed;
};

// `position_column` and `dose_column` count from 1 for the messages.
ColumnUnits ResolveColumnUnits(const std::vector<std::string>& position_cells,
                               std::size_t position_column,
                               const std::vector<std::string>& dose_cells, std::size_t dose_column,
                               std::optional<PositionUnit> position_option,
                               const std::optional<DoseUnit>& dose_option);

}  // namespace quorvane
