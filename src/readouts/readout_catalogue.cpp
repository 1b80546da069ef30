/*
 * Holds every readout's words in two compile-time tables. kKeyWords gives each key its script text
 * and its panel name in English and Japanese. kEntries lists the rows each section reports, with
 * unit and definitions but empty names. Named copies the names from kKeyWords into the entries
 * before the program runs, so a name is written once and shared by both sections. The lookups
 * below search these arrays linearly, and a key or section pair missing from them is treated as a
 * broken invariant through QUORVANE_CHECK.
 */
#include "readouts/readout_catalogue.h"

#include <array>

#include "errors/invariant.h"

namespace quorvane {
namespace {

// One row of kKeyWords; the table holds each ReadoutKey exactly once, which WordsOf and Named rely
// on to find a single match.
struct KeyWords {
  ReadoutKey key;
  // The script-facing key, matched exactly by KeyFromText: "ctdi100", not "CTDI100".
  std::string_view text;
  // The panel name, copied into every entry of this key in either section.
  std::string_view name;
  std::string_view japanese_name;
};

// Each key's text and panel name in English and Japanese, written once.
constexpr std::array kKeyWords = {
    KeyWords{ReadoutKey::kAction, "action", "Action", "アクション"},
    KeyWords{ReadoutKey::kPeak, "peak", "Peak", "ピーク"},
    KeyWords{ReadoutKey::kFwhm, "fwhm", "FWHM", "FWHM"},
    KeyWords{ReadoutKey::kFwhmInterpolated, "fwhm_interpolated", "FWHM, interpolated",
             "FWHM (補間)"},
    KeyWords{ReadoutKey::kCentreInterpolated, "centre_interpolated", "Centre, interpolated",
             "中心 (補間)"},
    KeyWords{ReadoutKey::kLeftEdgeInterpolated, "left_edge_interpolated", "Left half-maximum edge",
             "半値の左端"},
    KeyWords{ReadoutKey::kRightEdgeInterpolated, "right_edge_interpolated",
             "Right half-maximum edge", "半値の右端"},
    KeyWords{ReadoutKey::kRangeStart, "range_start", "Measured range, start", "測定範囲の始め"},
    KeyWords{ReadoutKey::kRangeEnd, "range_end", "Measured range, end", "測定範囲の終わり"},
    KeyWords{ReadoutKey::kSampleSpacing, "sample_spacing", "Sample spacing", "サンプル間隔"},
    KeyWords{ReadoutKey::kIntegral, "integral", "Integral of the profile", "プロファイルの積分"},
    KeyWords{ReadoutKey::kNominalBeamWidth, "nominal_beam_width", "Nominal beam width N\u00d7T",
             "公称ビーム幅 N\u00d7T"},
    KeyWords{ReadoutKey::kCtdi100, "ctdi100", "CTDI100", "CTDI100"},
    KeyWords{ReadoutKey::kCtdiMeasuredRange, "ctdi_measured_range", "CTDI over the measured range",
             "測定範囲の CTDI"},
    KeyWords{ReadoutKey::kEfficiency100, "efficiency_100", "Efficiency CTDI100 / CTDI\u221e",
             "効率 CTDI100 / CTDI\u221e"},
    KeyWords{ReadoutKey::kGeometricEfficiencyPercent, "geometric_efficiency_percent",
             "Geometric efficiency", "幾何学的効率"},
    KeyWords{ReadoutKey::kGeometricEfficiencyFwhmPercent, "geometric_efficiency_fwhm_percent",
             "Geometric efficiency, N\u00d7T / FWHM", "幾何学的効率 N\u00d7T / FWHM"},
    KeyWords{ReadoutKey::kPitch, "pitch", "Beam pitch, typed", "ビームピッチ (入力値)"},
    KeyWords{ReadoutKey::kEquilibriumDose, "equilibrium_dose", "Equilibrium dose D_eq",
             "平衡線量 D_eq"},
    KeyWords{ReadoutKey::kEquilibriumLength98, "equilibrium_length_98",
             "Equilibrium length L_eq (98 %)", "平衡長 L_eq (98 %)"},
    KeyWords{ReadoutKey::kCentralDose, "central_dose", "Central dose D_L(0)", "中心線量 D_L(0)"},
    KeyWords{ReadoutKey::kCentralAverageInterval, "central_average_interval",
             "Central averaging interval", "中心平均の区間"},
    KeyWords{ReadoutKey::kCentralAverage, "central_average", "Central average dose (MSAD)",
             "中心平均線量 (MSAD)"},
    KeyWords{ReadoutKey::kRotations, "rotations", "Rotations", "回転数"},
    KeyWords{ReadoutKey::kAccumulatedLength, "accumulated_length", "Accumulated length", "積算長"},
    KeyWords{ReadoutKey::kTableIncrement, "table_increment", "Table increment", "テーブル移動量"},
    KeyWords{ReadoutKey::kFeedPerRotation, "feed_per_rotation", "Feed per rotation",
             "1 回転あたりの送り"},
    KeyWords{ReadoutKey::kTotalFeed, "total_feed", "Total feed", "総送り量"},
    KeyWords{ReadoutKey::kScanLength, "scan_length", "Scan length", "スキャン長"},
    KeyWords{ReadoutKey::kEffectivePitch, "effective_pitch", "Effective pitch", "実効ピッチ"},
    KeyWords{ReadoutKey::kCentralToEquilibrium, "central_to_equilibrium",
             "Approach h = D_L(0) / D_eq", "平衡への接近 h = D_L(0) / D_eq"},
};

using enum ReadoutKey;
using enum ReadoutUnit;
// Short names for the two sections, used as the first field of each entry below.
constexpr ReadoutSection kMeasured = ReadoutSection::kMeasured;
constexpr ReadoutSection kAccumulated = ReadoutSection::kAccumulated;

// This order is the catalogue's order: nineteen measured entries, then nineteen accumulated ones,
// with each key at most once per section so EntryOf finds a single entry. The two empty strings
// are the name fields, left for Named to fill. Unit words come later from UnitText, since kValue
// and kValueMm depend on the profile's quantity.
constexpr std::array kEntries = {
    ReadoutEntry{kMeasured, kPeak, "", "", kValue, "the peak as draw shows it (PeakValue)",
                 "draw が表示するピーク (PeakValue)"},
    ReadoutEntry{kMeasured, kFwhm, "", "", kMillimetre, "the FWHM as draw shows it (FWHM(mm))",
                 "draw が表示する FWHM (FWHM(mm))"},
    ReadoutEntry{kMeasured, kFwhmInterpolated, "", "", kMillimetre,
                 "right edge - left edge at half maximum, interpolated",
                 "半値での右端 - 左端 (補間)"},
    ReadoutEntry{kMeasured, kCentreInterpolated, "", "", kMillimetre,
                 "c = (left edge + right edge) / 2", "c = (左端 + 右端) / 2"},
    ReadoutEntry{kMeasured, kLeftEdgeInterpolated, "", "", kMillimetre,
                 "first rise to half maximum, interpolated", "半値への最初の立ち上がり (補間)"},
    ReadoutEntry{kMeasured, kRightEdgeInterpolated, "", "", kMillimetre,
                 "last fall to half maximum, interpolated", "半値からの最後の立ち下がり (補間)"},
    ReadoutEntry{kMeasured, kRangeStart, "", "", kMillimetre, "the first position, ascending",
                 "最初の位置 (昇順)"},
    ReadoutEntry{kMeasured, kRangeEnd, "", "", kMillimetre, "the last position, ascending",
                 "最後の位置 (昇順)"},
    ReadoutEntry{kMeasured, kSampleSpacing, "", "", kMillimetre,
                 "s = row 2 - row 1; noted if not equally spaced",
                 "s = 2 行目 - 1 行目。等間隔でなければ注記"},
    ReadoutEntry{kMeasured, kIntegral, "", "", kValueMm, "integral over the measured range",
                 "測定範囲での積分"},
    ReadoutEntry{kMeasured, kNominalBeamWidth, "", "", kMillimetre,
                 "W = slice width x slice number", "W = スライス幅 x スライス数"},
    ReadoutEntry{kMeasured, kCtdi100, "", "", kValue, "integral over c +/- 50 mm / W",
                 "c +/- 50 mm での積分 / W"},
    ReadoutEntry{kMeasured, kCtdiMeasuredRange, "", "", kValue,
                 "integral / W: the limiting CTDI as far as measured",
                 "積分 / W: 測定した範囲までの極限の CTDI"},
    ReadoutEntry{kMeasured, kEfficiency100, "", "", kOne,
                 "integral over c +/- 50 mm / integral (CTDI100/CTDIinf)",
                 "c +/- 50 mm での積分 / 積分 (CTDI100/CTDIinf)"},
    ReadoutEntry{kMeasured, kGeometricEfficiencyPercent, "", "", kPercent,
                 "100 x integral over c +/- W/2 / integral", "100 x c +/- W/2 での積分 / 積分"},
    ReadoutEntry{kMeasured, kGeometricEfficiencyFwhmPercent, "", "", kPercent,
                 "100 x W / fwhm_interpolated", "100 x W / fwhm_interpolated"},
    ReadoutEntry{kMeasured, kPitch, "", "", kOne, "p, the beam pitch", "p、ビームピッチ"},
    ReadoutEntry{kMeasured, kEquilibriumDose, "", "", kValue, "ctdi_measured_range / p",
                 "ctdi_measured_range / p"},
    ReadoutEntry{kMeasured, kEquilibriumLength98, "", "", kMillimetre,
                 "shortest L with integral over c +/- L/2 >= 98 % of integral",
                 "c +/- L/2 での積分が積分の 98 % 以上になる最短の L"},
    ReadoutEntry{kAccumulated, kAction, "", "", kNone, "CalMS (ms) or CalHS (hs)",
                 "CalMS (ms) または CalHS (hs)"},
    ReadoutEntry{kAccumulated, kPeak, "", "", kValue, "the peak as the action shows it (EditMax)",
                 "アクションが表示するピーク (EditMax)"},
    ReadoutEntry{kAccumulated, kFwhm, "", "", kMillimetre,
                 "the FWHM as the action shows it (EditFWHM)",
                 "アクションが表示する FWHM (EditFWHM)"},
    ReadoutEntry{kAccumulated, kFwhmInterpolated, "", "", kMillimetre,
                 "half-maximum width, interpolated", "半値幅 (補間)"},
    ReadoutEntry{kAccumulated, kCentralDose, "", "", kValue, "the dose at position 0, interpolated",
                 "位置 0 の線量 (補間)"},
    ReadoutEntry{kAccumulated, kCentralAverageInterval, "", "", kMillimetre,
                 "I = |step x sample spacing|", "I = |step x サンプル間隔|"},
    ReadoutEntry{kAccumulated, kCentralAverage, "", "", kValue,
                 "mean dose over -I/2..I/2 (for ms: the MSAD)",
                 "-I/2..I/2 での平均線量 (ms では MSAD)"},
    ReadoutEntry{kAccumulated, kIntegral, "", "", kValueMm, "integral over all accumulated samples",
                 "積算した全サンプルでの積分"},
    ReadoutEntry{kAccumulated, kSampleSpacing, "", "", kMillimetre,
                 "s, as the action used it; noted if not equally spaced",
                 "s (アクションが使った値)。等間隔でなければ注記"},
    ReadoutEntry{kAccumulated, kNominalBeamWidth, "", "", kMillimetre, "W, as the action used it",
                 "W (アクションが使った値)"},
    ReadoutEntry{kAccumulated, kRotations, "", "", kOne, "N, as the action used it",
                 "N (アクションが使った値)"},
    ReadoutEntry{kAccumulated, kAccumulatedLength, "", "", kSamples, "L, as the action used it",
                 "L (アクションが使った値)"},
    ReadoutEntry{kAccumulated, kTableIncrement, "", "", kSamples, "ms: the step between copies",
                 "ms: コピーどうしの間隔"},
    ReadoutEntry{kAccumulated, kFeedPerRotation, "", "", kSamples, "hs: F, the step between copies",
                 "hs: F、コピーどうしの間隔"},
    ReadoutEntry{kAccumulated, kTotalFeed, "", "", kSamples, "hs: T", "hs: T"},
    ReadoutEntry{kAccumulated, kScanLength, "", "", kMillimetre,
                 "N x increment x |s| (ms), T x |s| (hs)",
                 "N x increment x |s| (ms)、T x |s| (hs)"},
    ReadoutEntry{kAccumulated, kEffectivePitch, "", "", kOne,
                 "step x s / W: the pitch after snapping to samples",
                 "step x s / W: サンプルに合わせた後のピッチ"},
    ReadoutEntry{kAccumulated, kEquilibriumDose, "", "", kValue, "sum of the profile values / step",
                 "プロファイル値の和 / step"},
    ReadoutEntry{kAccumulated, kCentralToEquilibrium, "", "", kOne,
                 "central_dose / equilibrium_dose", "central_dose / equilibrium_dose"},
};

// The entries with each name filled from its key's words, at compile time.
constexpr std::array<ReadoutEntry, kEntries.size()> Named(
    std::array<ReadoutEntry, kEntries.size()> entries) {
  // Each of the 38 entries scans all 31 key words; since each key appears once in kKeyWords,
  // exactly one match sets both names, and an entry whose key were absent would keep its empty
  // names.
  for (ReadoutEntry& entry : entries) {
    for (const KeyWords& words : kKeyWords) {
      if (words.key == entry.key) {
        entry.name = words.name;
        entry.japanese_name = words.japanese_name;
      }
    }
  }
  // The parameter is a copy, so kEntries itself keeps its empty names; only kNamedEntries carries
  // them.
  return entries;
}

// Initialised by a constexpr call, so the names are filled at compile time and every lookup below
// reads this array, not kEntries.
constexpr std::array<ReadoutEntry, kEntries.size()> kNamedEntries = Named(kEntries);

// Linear search over 31 rows; the key table is complete, so the check below is reached only for a
// value outside the enumerators, such as one made by a cast.
const KeyWords& WordsOf(ReadoutKey key) {
  for (const KeyWords& words : kKeyWords) {
    if (words.key == key) return words;
  }
  QUORVANE_CHECK(false);
  // Gives the function a return on every path after the check.
  return kKeyWords[0];
}

}  // namespace

// The span points at a static array, so it stays valid for the whole program; entries come
// measured first, then accumulated.
std::span<const ReadoutEntry> ReadoutCatalogue() { return kNamedEntries; }

// Matches on section and key together, since many keys (peak, fwhm, integral) appear in both
// sections: (kAccumulated, kPeak) gives the EditMax entry, while (kAccumulated, kPitch) has no
// entry and fails the check.
const ReadoutEntry& EntryOf(ReadoutSection section, ReadoutKey key) {
  for (const ReadoutEntry& entry : kNamedEntries) {
    if (entry.section == section && entry.key == key) return entry;
  }
  QUORVANE_CHECK(false);
  return kNamedEntries[0];
}

// One text for both sections: KeyText(kPeak) is "peak" whether the row is measured or accumulated.
std::string_view KeyText(ReadoutKey key) { return WordsOf(key).text; }

// Exact, case-sensitive comparison with the script text only: "peak" gives kPeak, while "Peak",
// the panel name, gives none.
std::optional<ReadoutKey> KeyFromText(std::string_view text) {
  for (const KeyWords& words : kKeyWords) {
    if (words.text == text) return words.key;
  }
  return std::nullopt;
}

// Any value other than kMeasured reads as "accumulated".
std::string_view SectionText(ReadoutSection section) {
  return section == ReadoutSection::kMeasured ? "measured" : "accumulated";
}

// The English panel name, which the two-argument overload also returns for every language except
// Japanese.
std::string_view ReadoutName(ReadoutKey key) { return WordsOf(key).name; }

std::string_view ReadoutName(ReadoutKey key, Language language) {
  const KeyWords& words = WordsOf(key);
  // Only kJapanese selects the Japanese name; kAsAlways and any other language get English.
  return language == Language::kJapanese ? words.japanese_name : words.name;
}

std::string_view ReadoutDefinition(const ReadoutEntry& entry, Language language) {
  // Reads the definitions stored in the entry, so one key can be defined differently per section:
  // accumulated kSampleSpacing says "as the action used it".
  return language == Language::kJapanese ? entry.japanese_definition : entry.definition;
}

std::string UnitText(ReadoutUnit unit, ProfileQuantity quantity) {
  switch (unit) {
    // The action row holds a text, not a number, so its unit is empty.
    case ReadoutUnit::kNone:
      return "";
    case ReadoutUnit::kValue:
      // The dose-value unit follows the quantity the profile is declared as; the header's example
      // gives "mGy/s" for kDoseRate.
      return std::string(ValueUnit(quantity));
    case ReadoutUnit::kValueMm:
      // The integral's unit, likewise taken from the quantity.
      return std::string(IntegralUnit(quantity));
    case ReadoutUnit::kMillimetre:
      return "mm";
    case ReadoutUnit::kOne:
      return "1";
    case ReadoutUnit::kPercent:
      return "%";
    case ReadoutUnit::kSamples:
      return "samples";
  }
  // Reached only for a value outside the enumerators, which gets an empty unit.
  return "";
}

}  // namespace quorvane
