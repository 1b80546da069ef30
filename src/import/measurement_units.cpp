/*
 * Maps the unit texts of imported columns to position units and to dose units with exact
 * conversion factors, and reads unit hints from column names. Every name is first normalised, so
 * matching ignores spaces, TABs and ASCII case and reads both micro signs as "u". Relative names
 * are tried first; otherwise a dose name is split at its first "/" into a dose part, looked up in
 * kDoses, and a time part, looked up in kTimes, whose seconds multiply the dose's divisor.
 */
#include "import/measurement_units.h"

#include <array>
#include <utility>

namespace quorvane {
namespace {

// Without spaces, ASCII letters in lower case, both micro signs as "u".
std::string Normalised(std::string_view name) {
  std::string normal;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (c == ' ' || c == '\t') continue;
    const std::string_view rest = name.substr(i);
    if (rest.starts_with("\xC2\xB5") || rest.starts_with("\xCE\xBC")) {  // U+00B5, U+03BC
      normal += 'u';
      // Each sign takes two bytes: this increment and the loop's own together step past both.
      ++i;
      continue;
    }
    normal += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return normal;
}

struct Scale {
  std::string_view name;
  double multiplier;
  double divisor;
};

// Multiplier over divisor is the size of the unit in mGy: "ugy" is 1/1000, "gy" is 1000/1; both
// stay whole numbers so their products stay exact.
constexpr std::array<Scale, 4> kDoses = {{
    {"ngy", 1, 1000000},
    {"ugy", 1, 1000},
    {"mgy", 1, 1},
    {"gy", 1000, 1},
}};
constexpr std::array<std::pair<std::string_view, double>, 5> kTimes = {{
    {"s", 1},
    {"sec", 1},
    {"min", 60},
    {"h", 3600},
    {"hr", 3600},
}};

// Values without an absolute unit: normalised, in arbitrary units, or in
// per cent of a reference.
constexpr std::string_view kRelativeNames[] = {
    "relative", "rel", "rel.", "a.u.", "au", "arb.u.", "arbitraryunits", "%", "counts"};

// Puts back the case of a normalised dose name by replacing its final two letters with "Gy": "ugy"
// gives "uGy", "gy" gives "Gy". Every name in kDoses ends in "gy".
std::string ShownDose(std::string_view dose) {
  return std::string(dose.substr(0, dose.size() - 2)) + "Gy";
}

}  // namespace

std::string_view PositionUnitName(PositionUnit unit) {
  switch (unit) {
    case PositionUnit::kMillimetre:
      return "mm";
    case PositionUnit::kCentimetre:
      return "cm";
    case PositionUnit::kMetre:
      return "m";
    case PositionUnit::kSecond:
      return "s";
    case PositionUnit::kMillisecond:
      return "ms";
  }
  return "";
}

std::optional<PositionUnit> PositionUnitFromName(std::string_view name) {
  const std::string normal = Normalised(name);
  for (const PositionUnit unit :
       {PositionUnit::kMillimetre, PositionUnit::kCentimetre, PositionUnit::kMetre,
        PositionUnit::kSecond, PositionUnit::kMillisecond}) {
    // Normalising lowers the case, so "MM" matches "mm" and a lone "M" becomes the metre.
    if (normal == PositionUnitName(unit)) return unit;
  }
  // "sec" is the only alias; "min" or "h" are no position units and give none.
  if (normal == "sec") return PositionUnit::kSecond;
  return std::nullopt;
}

bool IsTimeUnit(PositionUnit unit) {
  return unit == PositionUnit::kSecond || unit == PositionUnit::kMillisecond;
}

DoseUnit DoseRateUnit() { return {"mGy/s", ProfileQuantity::kDoseRate, 1, 1}; }

DoseUnit RelativeUnit() { return {"relative", ProfileQuantity::kRelative, 1, 1}; }

std::optional<DoseUnit> DoseUnitFromName(std::string_view name) {
  const std::string normal = Normalised(name);
  for (const std::string_view relative : kRelativeNames) {
    // Spaces are gone by now, so "arbitrary units" meets "arbitraryunits" and "A.U." meets "a.u.".
    if (normal == relative) return RelativeUnit();
  }
  const std::size_t slash = normal.find('/');
  const std::string_view dose = std::string_view(normal).substr(0, slash);
  for (const Scale& scale : kDoses) {
    if (dose != scale.name) continue;
    if (slash == std::string::npos) {
      return DoseUnit{ShownDose(dose), ProfileQuantity::kDosePerRotation, scale.multiplier,
                      scale.divisor};
    }
    const std::string_view time = std::string_view(normal).substr(slash + 1);
    for (const auto& [time_name, seconds] : kTimes) {
      if (time != time_name) continue;
      // "sec" and "hr" are shown by their short forms, so "uGy/sec" and "uGy/s" give equal
      // DoseUnits; "Gy/min" gives multiplier 1000 and divisor 1 x 60 = 60.
      const std::string_view shown = time_name == "sec" ? "s" : time_name == "hr" ? "h" : time_name;
      return DoseUnit{ShownDose(dose) + "/" + std::string(shown), ProfileQuantity::kDoseRate,
                      scale.multiplier, scale.divisor * seconds};
    }
  }
  return std::nullopt;
}

std::optional<std::string> UnitInName(std::string_view name) {
  const std::size_t open = name.find_first_of("([");
  if (open == std::string_view::npos) return std::nullopt;
  // The closing mark must match the opening one: "Dose (mm]" has no ")" after the "(" and gives
  // none.
  const char close = name[open] == '(' ? ')' : ']';
  const std::size_t end = name.find(close, open + 1);
  if (end == std::string_view::npos) return std::nullopt;
  std::string_view unit = name.substr(open + 1, end - open - 1);
  while (!unit.empty() && unit.front() == ' ') unit.remove_prefix(1);
  while (!unit.empty() && unit.back() == ' ') unit.remove_suffix(1);
  return std::string(unit);
}

bool IsGrayValueName(std::string_view name) {
  const std::size_t bracket = name.find_first_of("([");
  std::string words;
  for (const char c : name.substr(0, bracket)) {
    const char letter = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    const bool gap = letter == ' ' || letter == '_' || letter == '-' || letter == '\t';
    if (gap) {
      // Runs of spaces, TABs, "_" and "-" collapse to one space and leading gaps are dropped, so
      // "Gray_Value" and "gray - value" both become "gray value".
      if (!words.empty() && words.back() != ' ') words += ' ';
    } else {
      words += letter;
    }
  }
  if (!words.empty() && words.back() == ' ') words.pop_back();
  for (const std::string_view gray :
       {"gray", "grey", "gray value", "grey value", "intensity", "pixel value"}) {
    if (words == gray) return true;
  }
  return false;
}

}  // namespace quorvane
