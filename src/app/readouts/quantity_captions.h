// The words the window shows for the quantity a profile holds: the choice in
// the readouts panel and the dose axis of an exported chart and of the
// report's chart.
//
//   quantity          choice                      dose axis
//   kDoseRate         "Dose rate (mGy/s)"         "Dose rate (mGy/s)"
//   kDosePerRotation  "Dose per rotation (mGy)"   "Dose (mGy)"
//   kRelative         "Relative (uncalibrated)"   "Relative dose"
#pragma once

#include <QString>
#include <array>

#include "workspace/profile_quantity.h"

namespace quorvane {

// In the order the choice lists them.
inline constexpr std::array kProfileQuantities = {
    ProfileQuantity::kDoseRate, ProfileQuantity::kDosePerRotation, ProfileQuantity::kRelative};

QString QuantityChoiceText(ProfileQuantity quantity);

QString DoseAxisTitle(ProfileQuantity quantity);

}  // namespace quorvane
