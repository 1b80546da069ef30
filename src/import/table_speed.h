// The table speed of a recording under a moving table, in mm/s: the speed
// that turns the recorded times into positions along the axis. It belongs
// to the scan that was recorded, not to the scan simulated afterwards:
// either given as it is, or from that scan's acquisition as
//
//   table speed = pitch x nominal beam width / rotation time
//
// (the nominal beam width being slice width x slice number), formed as
// (pitch x beam width) / rotation time in double arithmetic.
//   pitch 1, beam width 40 mm (64 x 0.625 mm), rotation time 0.5 s -> 80 mm/s
//   pitch 0.984375, 40 mm, 0.4 s                                     -> 98.4375 mm/s
// Raises the refusal error for a speed, pitch, rotation time or beam width
// that is not a positive finite number.
#pragma once

#include <optional>

namespace quorvane {

struct AcquisitionScan {
  double pitch = 0;
  double rotation_time_s = 0;
  double beam_width_mm = 0;
};

struct TableSpeedSource {
  std::optional<double> table_speed_mm_per_s;
  std::optional<AcquisitionScan> acquisition;
};

// Raises the refusal error that asks for the speed when neither is given.
double TableSpeed(const TableSpeedSource& source);

}  // namespace quorvane
