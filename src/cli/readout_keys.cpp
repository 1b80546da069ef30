/*
 * Writes the readout key list as padded columns: each listed catalogue entry's full key, its unit
 * as a dose rate and its definition, then a dose-per-rotation line for each rate readout. Entries
 * outside the measured section are skipped unless accumulated keys are asked for; both passes use
 * the same filter, so every dose line has its key line above it.
 */
#include "cli/readout_keys.h"

#include <string>
#include <string_view>

#include "readouts/readout_catalogue.h"
#include "workspace/profile_quantity.h"

namespace quorvane::cli {
namespace {

constexpr std::size_t kKeyWidth = 44;
constexpr std::size_t kUnitWidth = 10;

// Columns on screen: "·" is two bytes and one column.
std::size_t Columns(std::string_view text) {
  std::size_t columns = 0;
  // Counts each byte that is not a UTF-8 continuation byte (10xxxxxx), so a multi-byte character
  // counts as one column.
  for (const char c : text) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return columns;
}

std::string Padded(std::string_view text, std::size_t width) {
  std::string padded(text);
  // A text at or past its width still gets one space, so the columns never run together.
  padded.append(width > Columns(text) ? width - Columns(text) : 1, ' ');
  return padded;
}

std::string KeyLineText(std::string_view key, std::string_view unit, std::string_view definition) {
  return "  " + Padded(key, kKeyWidth) + Padded(unit, kUnitWidth) + std::string(definition) + "\n";
}

// "measured.ctdi100".
std::string FullKey(const ReadoutEntry& entry) {
  return std::string(SectionText(entry.section)) + "." + std::string(KeyText(entry.key));
}

// A line of the dose section, for a rate readout: "dose.measured.ctdi100
// mGy  measured.ctdi100 x rotation time".
std::string DoseKeyText(const ReadoutEntry& entry, Language language) {
  // The unit is taken as a dose per rotation, where the key lines use the dose-rate quantity.
  const std::string unit = UnitText(entry.unit, ProfileQuantity::kDosePerRotation);
  const std::string_view times =
      language == Language::kJapanese ? " x 回転時間" : " x rotation time";
  return KeyLineText("dose." + FullKey(entry), unit, FullKey(entry) + std::string(times));
}

bool IsRate(const ReadoutEntry& entry) {
  return entry.unit == ReadoutUnit::kValue || entry.unit == ReadoutUnit::kValueMm;
}

}  // namespace

std::string ReadoutKeysText(bool with_accumulated, Language language) {
  const auto listed = [&](const ReadoutEntry& entry) {
    return with_accumulated || entry.section == ReadoutSection::kMeasured;
  };
  std::string text;
  for (const ReadoutEntry& entry : ReadoutCatalogue()) {
    if (!listed(entry)) continue;
    text += KeyLineText(FullKey(entry), UnitText(entry.unit, ProfileQuantity::kDoseRate),
                        ReadoutDefinition(entry, language));
  }
  // A second pass, so all dose lines follow all key lines, in catalogue order.
  for (const ReadoutEntry& entry : ReadoutCatalogue()) {
    if (listed(entry) && IsRate(entry)) text += DoseKeyText(entry, language);
  }
  return text;
}

}  // namespace quorvane::cli
