/*
 * Builds the panel's fixed row lists from the readout catalogue once, on first call, and keeps
 * them in function-local statics, so the spans handed out stay valid for the program's life.
 * ReadoutRows walks the catalogue in order, skips the action and keeps each key's first entry.
 * DoseRows filters that list, keeping its order, to keys some entry gives a dose-rate unit.
 * ReadoutRowName gives a key's name in the translated language, or the key's own text.
 */
#include "app/readouts/readout_rows.h"

#include <algorithm>
#include <vector>

#include "app/common/window_language.h"
#include "readouts/readout_catalogue.h"

namespace quorvane {
namespace {

// Every key of the catalogue once but the action's (the panel's heading
// names the action), in catalogue order: the measured table's keys, then
// those only an accumulation has.
std::vector<ReadoutRow> RowsOfTheCatalogue() {
  std::vector<ReadoutRow> rows;
  for (const ReadoutEntry& entry : ReadoutCatalogue()) {
    if (entry.key == ReadoutKey::kAction) continue;
    const std::string_view key = KeyText(entry.key);
    // A key listed in several entries keeps only its first entry's name and place.
    const bool seen = std::any_of(rows.begin(), rows.end(),
                                  [&](const ReadoutRow& row) { return row.key == key; });
    if (!seen) rows.push_back({key, entry.name.data()});
  }
  return rows;
}

bool InDoseUnits(std::string_view key) {
  return std::any_of(
      ReadoutCatalogue().begin(), ReadoutCatalogue().end(), [key](const ReadoutEntry& entry) {
        // True if any entry of this key is in the value or value-per-mm unit, even when other
        // entries of it are not.
        return KeyText(entry.key) == key &&
               (entry.unit == ReadoutUnit::kValue || entry.unit == ReadoutUnit::kValueMm);
      });
}

std::vector<ReadoutRow> DoseRowsOfTheCatalogue() {
  std::vector<ReadoutRow> rows;
  for (const ReadoutRow& row : ReadoutRows()) {
    if (InDoseUnits(row.key)) rows.push_back(row);
  }
  return rows;
}

}  // namespace

std::span<const ReadoutRow> ReadoutRows() {
  static const std::vector<ReadoutRow> rows = RowsOfTheCatalogue();
  return rows;
}

std::span<const ReadoutRow> DoseRows() {
  static const std::vector<ReadoutRow> rows = DoseRowsOfTheCatalogue();
  return rows;
}

QString ReadoutRowName(std::string_view key) {
  if (const auto known = KeyFromText(key)) {
    const std::string_view name = ReadoutName(*known, TranslatedLanguage());
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  }
  return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

}  // namespace quorvane
