// What the user chooses for an import; everything left empty is detected
// from the file or takes its default.
#pragma once

#include <optional>

#include "import/column_choice.h"
#include "import/delimiter.h"
#include "import/measurement_units.h"
#include "import/table_speed.h"

namespace quorvane {

struct ImportOptions {
  std::optional<Delimiter> delimiter;         // detected
  std::optional<char> decimal_mark;           // '.' or ','; detected
  std::optional<ColumnRequest> columns;       // the first two numeric columns
  std::optional<PositionUnit> position_unit;  // header, else mm
  std::optional<DoseUnit> dose_unit;          // header, column name, else mGy/s
  TableSpeedSource table_speed;               // for positions in s or ms
  std::optional<double> spacing_mm;           // the median step
  bool centre = false;
};

}  // namespace quorvane
