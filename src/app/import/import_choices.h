// What the user chose in the import dialog, and the import options it gives
// the core's import (import/import_options.h), the same options that
// quorvane-calc import's command line gives it. Every choice left empty is
// detected from the file or takes the import's default.
//
// Numbers are typed with the locale's decimal separator, as in Form1's
// fields; each names its caption when it does not read:
//   spacing {"Spacing (mm)", "0.5"} with a decimal comma
//     -> refused "Spacing (mm): '0.5' is not a number (the decimal separator is ',')"
// A time-based recording takes the recorded scan's table speed either as it
// is or from that scan's pitch, rotation time and beam width; only the one
// chosen is passed on, so the import raises its own refusal when it is
// missing:
//   acquisition {1, 0.5 s, 40 mm}, speed_from_acquisition -> table speed 80 mm/s
// The columns are given both (a number from 1 or a header name) or neither.
#pragma once

#include <QString>
#include <optional>

#include "import/import_options.h"
#include "numbers/number_format.h"

namespace quorvane {

// A number the user types, with the caption that names it in a refusal.
struct TypedNumber {
  QString caption;
  QString text;  // empty: not given
};

struct ImportChoices {
  std::optional<Delimiter> delimiter;
  std::optional<char> decimal_mark;
  QString position_column;  // both empty: the first two numeric columns
  QString dose_column;
  std::optional<PositionUnit> position_unit;
  std::optional<DoseUnit> dose_unit;
  bool speed_from_acquisition = false;
  TypedNumber table_speed;  // mm/s
  TypedNumber acquisition_pitch;
  TypedNumber acquisition_rotation_time;  // s
  TypedNumber acquisition_beam_width;     // mm
  TypedNumber spacing;                    // mm; empty: the median step
  bool centre = false;
};

// Raises the refusal error for a number that does not read and for one
// column given without the other.
ImportOptions ToImportOptions(const ImportChoices& choices, const NumberFormat& format);

}  // namespace quorvane
