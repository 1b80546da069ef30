// Every readout the tool reports, in one table: its key (the name scripts
// use in "measured.ctdi100"), the section it belongs to, the name the
// readouts panel and the report show, its unit and a one-line definition,
// the name and the definition in English and in Japanese (keys, units and
// the designed captions stay the same in both).
// The core's readout tables, the panel's rows, quorvane-calc's --help and
// JSON keys, and the report take their words from here, and the tests hold
// README's and the man page's key tables to it.
//
//   EntryOf(ReadoutSection::kMeasured, ReadoutKey::kCtdi100)
//     -> {kMeasured, kCtdi100, name "CTDI100", japanese_name "CTDI100", unit kValue,
//         definition "integral over c +/- 50 mm / W",
//         japanese_definition "c +/- 50 mm での積分 / W"}
//   ReadoutDefinition(EntryOf(kMeasured, kCtdi100), Language::kJapanese)
//     -> "c +/- 50 mm での積分 / W"
//   KeyText(ReadoutKey::kCtdi100) -> "ctdi100"
//   UnitText(ReadoutUnit::kValue, ProfileQuantity::kDoseRate) -> "mGy/s"
//
// Notation of the definitions: c = centre_interpolated, W = slice width x
// slice number, p = the beam pitch, s = the sample spacing, step = the
// table increment (ms) or the feed per rotation (hs); integrals are of the
// straight lines between samples, over an interval clipped to the measured
// range.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "language/language.h"
#include "workspace/profile_quantity.h"

namespace quorvane {

enum class ReadoutSection { kMeasured, kAccumulated };

enum class ReadoutKey {
  kAction,
  kPeak,
  kFwhm,
  kFwhmInterpolated,
  kCentreInterpolated,
  kLeftEdgeInterpolated,
  kRightEdgeInterpolated,
  kRangeStart,
  kRangeEnd,
  kSampleSpacing,
  kIntegral,
  kNominalBeamWidth,
  kCtdi100,
  kCtdiMeasuredRange,
  kEfficiency100,
  kGeometricEfficiencyPercent,
  kGeometricEfficiencyFwhmPercent,
  kPitch,
  kEquilibriumDose,
  kEquilibriumLength98,
  kCentralDose,
  kCentralAverageInterval,
  kCentralAverage,
  kRotations,
  kAccumulatedLength,
  kTableIncrement,
  kFeedPerRotation,
  kTotalFeed,
  kScanLength,
  kEffectivePitch,
  kCentralToEquilibrium,
};

// What a readout is measured in. kValue and kValueMm follow the declared
// quantity (profile_quantity.h); kNone is the action row's, which holds a
// text.
enum class ReadoutUnit { kNone, kValue, kValueMm, kMillimetre, kOne, kPercent, kSamples };

struct ReadoutEntry {
  ReadoutSection section;
  ReadoutKey key;
  std::string_view name;
  std::string_view japanese_name;
  ReadoutUnit unit;
  std::string_view definition;
  std::string_view japanese_definition;
};

// Every entry: the measured section's in the order its table gives them,
// then the accumulated section's.
std::span<const ReadoutEntry> ReadoutCatalogue();

// The entry of a key in a section; a key the section does not report is a
// broken invariant.
const ReadoutEntry& EntryOf(ReadoutSection section, ReadoutKey key);

// "ctdi100", "central_dose" ...: the key as scripts see it.
std::string_view KeyText(ReadoutKey key);

// The key a text names, or none: KeyFromText("peak") -> kPeak.
std::optional<ReadoutKey> KeyFromText(std::string_view text);

// "measured", "accumulated".
std::string_view SectionText(ReadoutSection section);

// The panel's name of a key ("CTDI100"); the same in both sections. In a
// language: Japanese in Japanese, the English name otherwise.
std::string_view ReadoutName(ReadoutKey key);
std::string_view ReadoutName(ReadoutKey key, Language language);

// The entry's definition: Japanese in Japanese, English otherwise.
std::string_view ReadoutDefinition(const ReadoutEntry& entry, Language language);

// "mGy/s", "mGy/s·mm", "mm", "1", "%", "samples", "" ...
std::string UnitText(ReadoutUnit unit, ProfileQuantity quantity);

}  // namespace quorvane
