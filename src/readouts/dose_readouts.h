// The dose per rotation of a dose-rate profile: a probe or chamber under the
// beam records mGy/s, while CTDI and the equilibrium dose are defined as
// doses of one rotation, in mGy. Times the rotation time S (the exposure
// time of one rotation, in seconds) every rate readout becomes that dose.
//
// DoseReadouts mirrors a readout table: every row whose unit is mGy/s or
// mGy/s·mm, in table order, with the same key and notes, its value times S
// formed at extended precision and stored (a value beyond the double range
// is noted, not raised), its unit mGy or mGy·mm. Rows in other units (mm,
// %, 1, samples) and the action row are left out: time does not change them.
//
//   ctdi100 25.09823625 mGy/s, integral 501.964725 mGy/s·mm, S = 0.5
//     -> ctdi100 12.549118125 mGy, integral 250.9823625 mGy·mm
#pragma once

#include <optional>
#include <string_view>

#include "numbers/number_format.h"
#include "readouts/readout.h"

namespace quorvane {

// The rotation time a text gives: number(t) in the format, stored as a
// double, when that is a positive number of seconds; none otherwise (the
// empty text, 0, a negative time, a text that is no number or beyond the
// doubles). RotationTime("0,5", comma) -> 0.5; RotationTime("-1", {}) -> none.
std::optional<double> RotationTime(std::string_view text, const NumberFormat& format);

ReadoutTable DoseReadouts(const ReadoutTable& rates, double rotation_time);

}  // namespace quorvane
