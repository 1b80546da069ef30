/*
 * Keeps one row per quantity with its command-line word and its two units. The unit lookups and
 * the word lookup scan that table by quantity. QuantityFromWord scans it by word, and an unknown
 * word gives none.
 */
#include "workspace/profile_quantity.h"

#include <array>

namespace quorvane {
namespace {

struct QuantityWords {
  ProfileQuantity quantity;
  std::string_view word;
  std::string_view value_unit;
  std::string_view integral_unit;
};

constexpr std::array<QuantityWords, 3> kQuantities{{
    {ProfileQuantity::kDoseRate, "rate", "mGy/s", "mGy/s·mm"},
    {ProfileQuantity::kDosePerRotation, "dose", "mGy", "mGy·mm"},
    {ProfileQuantity::kRelative, "relative", "relative", "relative"},
}};

const QuantityWords& WordsOf(ProfileQuantity quantity) {
  for (const QuantityWords& words : kQuantities) {
    if (words.quantity == quantity) return words;
  }
  // All three enumerators have rows, so only an out-of-range value falls back to the dose-rate
  // row.
  return kQuantities[0];
}

}  // namespace

std::string_view ValueUnit(ProfileQuantity quantity) { return WordsOf(quantity).value_unit; }

std::string_view IntegralUnit(ProfileQuantity quantity) { return WordsOf(quantity).integral_unit; }

std::string_view QuantityWord(ProfileQuantity quantity) { return WordsOf(quantity).word; }

std::optional<ProfileQuantity> QuantityFromWord(std::string_view word) {
  for (const QuantityWords& words : kQuantities) {
    // The match is exact, byte for byte: "Dose" or " dose" names no quantity.
    if (words.word == word) return words.quantity;
  }
  return std::nullopt;
}

}  // namespace quorvane
