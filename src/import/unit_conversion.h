// Converts an imported sample to the profile's units, in double arithmetic
// (each operation rounded to the nearest double):
//   position  mm: v       cm: v x 10       m: v x 1000
//             s:  v x speed                ms: (v x speed) / 1000
//   value     (v x unit multiplier) / unit divisor   (measurement_units.h)
// Worked examples:
//   12.5 cm                          -> 125 mm
//   250 ms at 80 mm/s                -> (250 x 80) / 1000 = 20 mm
//   1.25 s at 98.4375 mm/s           -> 123.046875 mm
//   2500 uGy/s                       -> 2500 / 1000 = 2.5 mGy/s
//   90 mGy/min                       -> 90 / 60 = 1.5 mGy/s
//   3.6 Gy/h                         -> (3.6 x 1000) / 3600 = 1 mGy/s
#pragma once

#include "import/measurement_units.h"

namespace quorvane {

double PositionInMillimetres(double value, PositionUnit unit, double table_speed_mm_per_s);

double ProfileValue(double value, const DoseUnit& unit);

}  // namespace quorvane
