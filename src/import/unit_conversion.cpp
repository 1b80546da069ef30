/*
 * Scales a read position to millimetres, turning times into distances via the table speed, and
 * scales a dose value by its unit's multiplier and divisor.
 */
#include "import/unit_conversion.h"

namespace quorvane {

double PositionInMillimetres(double value, PositionUnit unit, double table_speed_mm_per_s) {
  switch (unit) {
    case PositionUnit::kMillimetre:
      return value;
    case PositionUnit::kCentimetre:
      return value * 10;
    case PositionUnit::kMetre:
      return value * 1000;
    case PositionUnit::kSecond:
      return value * table_speed_mm_per_s;
    case PositionUnit::kMillisecond:
      // 2500 ms at 80 mm/s gives 2500 x 80 / 1000 = 200 mm.
      return (value * table_speed_mm_per_s) / 1000;
  }
  return value;
}

double ProfileValue(double value, const DoseUnit& unit) {
  return (value * unit.multiplier) / unit.divisor;  // x 1 and / 1 change nothing
}

}  // namespace quorvane
