// The units an imported column may carry, and what each converts to: the
// positions to mm, the doses to the profile's values (mGy/s for a dose
// rate, mGy for a dose per rotation, unchanged for relative values).
//
// Position units: mm, cm, m, and the times s and ms of a recording under a
// moving table (converted with the table speed, unit_conversion.h).
//
// Dose units: a dose, "nGy", "uGy" ("µGy", "μGy"), "mGy" or "Gy", alone
// (a dose per rotation) or over a time, "/s" ("/sec"), "/min" or "/h"
// ("/hr") (a dose rate); or "relative" ("rel", "a.u.", "arbitrary units",
// "%") for uncalibrated or normalised values such as gray values. Each converts by one
// multiplication and one division by whole numbers, both exact in a double:
//   unit      quantity   value in the profile
//   mGy/s     rate       v
//   uGy/s     rate       v / 1000
//   nGy/s     rate       v / 1000000
//   Gy/s      rate       v x 1000
//   mGy/min   rate       v / 60
//   mGy/h     rate       v / 3600
//   Gy/min    rate       (v x 1000) / 60
//   mGy       dose       v
//   uGy       dose       v / 1000
//   relative  relative   v
// Names are matched without spaces and regardless of ASCII case.
//   DoseUnitFromName("µGy / s") -> {"uGy/s", rate, 1, 1000}
//   DoseUnitFromName("mGy/min") -> {"mGy/min", rate, 1, 60}
//   PositionUnitFromName("CM")  -> kCentimetre
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "workspace/profile_quantity.h"

namespace quorvane {

enum class PositionUnit { kMillimetre, kCentimetre, kMetre, kSecond, kMillisecond };

// "mm", "cm", "m", "s", "ms".
std::string_view PositionUnitName(PositionUnit unit);
std::optional<PositionUnit> PositionUnitFromName(std::string_view name);
bool IsTimeUnit(PositionUnit unit);

struct DoseUnit {
  std::string name;  // "mGy/s", "uGy/s", "mGy", "relative" ...
  ProfileQuantity quantity = ProfileQuantity::kDoseRate;
  double multiplier = 1;  // a whole number
  double divisor = 1;     // a whole number

  friend bool operator==(const DoseUnit&, const DoseUnit&) = default;
};

// mGy/s: what a column without a unit holds, as "Load" assumes.
DoseUnit DoseRateUnit();
DoseUnit RelativeUnit();
std::optional<DoseUnit> DoseUnitFromName(std::string_view name);

// The unit text inside the first "(...)" or "[...]" of a column name, or
// nothing: UnitInName("Distance_(mm)") -> "mm", UnitInName("X") -> none.
std::optional<std::string> UnitInName(std::string_view name);

// A column of gray values from an image of film or a CR plate: named
// "gray", "grey", "gray value", "grey value", "intensity" or "pixel value"
// (case, "_" and "-" aside; a unit in brackets aside), as image tools name
// it: IsGrayValueName("Gray_Value") -> true.
bool IsGrayValueName(std::string_view name);

}  // namespace quorvane
