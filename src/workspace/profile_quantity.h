// What the second column of the single-rotation profile holds, as the user
// declares it, and the units every readout takes from it:
//
//   quantity          word        value unit  integral unit  measured with
//   kDoseRate         "rate"      mGy/s       mGy/s·mm       a probe or chamber ("Load")
//   kDosePerRotation  "dose"      mGy         mGy·mm         film, TLD or OSL strips
//   kRelative         "relative"  relative    relative       uncalibrated: gray values
//
// A rate profile times the rotation time is the dose per rotation; a relative
// profile has no absolute unit, so its integrals are relative too.
#pragma once

#include <optional>
#include <string_view>

namespace quorvane {

enum class ProfileQuantity { kDoseRate, kDosePerRotation, kRelative };

// The unit of a profile value, a peak or a dose index: "mGy/s", "mGy", "relative".
std::string_view ValueUnit(ProfileQuantity quantity);

// The unit of an integral along the axis: "mGy/s·mm", "mGy·mm", "relative".
std::string_view IntegralUnit(ProfileQuantity quantity);

// The word that names the quantity on the command line: "rate", "dose", "relative".
std::string_view QuantityWord(ProfileQuantity quantity);

// The quantity a word names, or none: QuantityFromWord("dose") -> kDosePerRotation.
std::optional<ProfileQuantity> QuantityFromWord(std::string_view word);

}  // namespace quorvane
