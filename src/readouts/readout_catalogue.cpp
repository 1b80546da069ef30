#include "readouts/readout_catalogue.h"

#include <array>

#include "errors/invariant.h"

namespace quorvane {
namespace {

struct KeyWords {
  ReadoutKey key;
  std::string_view text;
  std::string_view name;
};

// Each key's text and panel name, written once.
constexpr std::array kKeyWords = {
    KeyWords{ReadoutKey::kAction, "action", "Action"},
    KeyWords{ReadoutKey::kPeak, "peak", "Peak"},
    KeyWords{ReadoutKey::kFwhm, "fwhm", "FWHM"},
    KeyWords{ReadoutKey::kFwhmInterpolated, "fwhm_interpolated", "FWHM, interpolated"},
    KeyWords{ReadoutKey::kCentreInterpolated, "centre_interpolated", "Centre, interpolated"},
    KeyWords{ReadoutKey::kLeftEdgeInterpolated, "left_edge_interpolated", "Left half-maximum edge"},
    KeyWords{ReadoutKey::kRightEdgeInterpolated, "right_edge_interpolated",
             "Right half-maximum edge"},
    KeyWords{ReadoutKey::kRangeStart, "range_start", "Measured range, start"},
    KeyWords{ReadoutKey::kRangeEnd, "range_end", "Measured range, end"},
    KeyWords{ReadoutKey::kSampleSpacing, "sample_spacing", "Sample spacing"},
    KeyWords{ReadoutKey::kIntegral, "integral", "Integral of the profile"},
    KeyWords{ReadoutKey::kNominalBeamWidth, "nominal_beam_width", "Nominal beam width N\u00d7T"},
    KeyWords{ReadoutKey::kCtdi100, "ctdi100", "CTDI100"},
    KeyWords{ReadoutKey::kCtdiMeasuredRange, "ctdi_measured_range", "CTDI over the measured range"},
    KeyWords{ReadoutKey::kEfficiency100, "efficiency_100", "Efficiency CTDI100 / CTDI\u221e"},
    KeyWords{ReadoutKey::kGeometricEfficiencyPercent, "geometric_efficiency_percent",
             "Geometric efficiency"},
    KeyWords{ReadoutKey::kGeometricEfficiencyFwhmPercent, "geometric_efficiency_fwhm_percent",
             "Geometric efficiency, N\u00d7T / FWHM"},
    KeyWords{ReadoutKey::kPitch, "pitch", "Beam pitch, typed"},
    KeyWords{ReadoutKey::kEquilibriumDose, "equilibrium_dose", "Equilibrium dose D_eq"},
    KeyWords{ReadoutKey::kEquilibriumLength98, "equilibrium_length_98",
             "Equilibrium length L_eq (98 %)"},
    KeyWords{ReadoutKey::kCentralDose, "central_dose", "Central dose D_L(0)"},
    KeyWords{ReadoutKey::kCentralAverageInterval, "central_average_interval",
             "Central averaging interval"},
    KeyWords{ReadoutKey::kCentralAverage, "central_average", "Central average dose (MSAD)"},
    KeyWords{ReadoutKey::kRotations, "rotations", "Rotations"},
    KeyWords{ReadoutKey::kAccumulatedLength, "accumulated_length", "Accumulated length"},
    KeyWords{ReadoutKey::kTableIncrement, "table_increment", "Table increment"},
    KeyWords{ReadoutKey::kFeedPerRotation, "feed_per_rotation", "Feed per rotation"},
    KeyWords{ReadoutKey::kTotalFeed, "total_feed", "Total feed"},
    KeyWords{ReadoutKey::kScanLength, "scan_length", "Scan length"},
    KeyWords{ReadoutKey::kEffectivePitch, "effective_pitch", "Effective pitch"},
    KeyWords{ReadoutKey::kCentralToEquilibrium, "central_to_equilibrium",
             "Approach h = D_L(0) / D_eq"},
};

using enum ReadoutKey;
using enum ReadoutUnit;
constexpr ReadoutSection kMeasured = ReadoutSection::kMeasured;
constexpr ReadoutSection kAccumulated = ReadoutSection::kAccumulated;

constexpr std::array kEntries = {
    ReadoutEntry{kMeasured, kPeak, "", kValue, "the peak as draw shows it (PeakValue)"},
    ReadoutEntry{kMeasured, kFwhm, "", kMillimetre, "the FWHM as draw shows it (FWHM(mm))"},
    ReadoutEntry{kMeasured, kFwhmInterpolated, "", kMillimetre,
                 "right edge - left edge at half maximum, interpolated"},
    ReadoutEntry{kMeasured, kCentreInterpolated, "", kMillimetre,
                 "c = (left edge + right edge) / 2"},
    ReadoutEntry{kMeasured, kLeftEdgeInterpolated, "", kMillimetre,
                 "first rise to half maximum, interpolated"},
    ReadoutEntry{kMeasured, kRightEdgeInterpolated, "", kMillimetre,
                 "last fall to half maximum, interpolated"},
    ReadoutEntry{kMeasured, kRangeStart, "", kMillimetre, "the first position, ascending"},
    ReadoutEntry{kMeasured, kRangeEnd, "", kMillimetre, "the last position, ascending"},
    ReadoutEntry{kMeasured, kSampleSpacing, "", kMillimetre,
                 "s = row 2 - row 1; noted if not equally spaced"},
    ReadoutEntry{kMeasured, kIntegral, "", kValueMm, "integral over the measured range"},
    ReadoutEntry{kMeasured, kNominalBeamWidth, "", kMillimetre, "W = slice width x slice number"},
    ReadoutEntry{kMeasured, kCtdi100, "", kValue, "integral over c +/- 50 mm / W"},
    ReadoutEntry{kMeasured, kCtdiMeasuredRange, "", kValue,
                 "integral / W: the limiting CTDI as far as measured"},
    ReadoutEntry{kMeasured, kEfficiency100, "", kOne,
                 "integral over c +/- 50 mm / integral (CTDI100/CTDIinf)"},
    ReadoutEntry{kMeasured, kGeometricEfficiencyPercent, "", kPercent,
                 "100 x integral over c +/- W/2 / integral"},
    ReadoutEntry{kMeasured, kGeometricEfficiencyFwhmPercent, "", kPercent,
                 "100 x W / fwhm_interpolated"},
    ReadoutEntry{kMeasured, kPitch, "", kOne, "p, the beam pitch"},
    ReadoutEntry{kMeasured, kEquilibriumDose, "", kValue, "ctdi_measured_range / p"},
    ReadoutEntry{kMeasured, kEquilibriumLength98, "", kMillimetre,
                 "shortest L with integral over c +/- L/2 >= 98 % of integral"},
    ReadoutEntry{kAccumulated, kAction, "", kNone, "CalMS (ms) or CalHS (hs)"},
    ReadoutEntry{kAccumulated, kPeak, "", kValue, "the peak as the action shows it (EditMax)"},
    ReadoutEntry{kAccumulated, kFwhm, "", kMillimetre,
                 "the FWHM as the action shows it (EditFWHM)"},
    ReadoutEntry{kAccumulated, kFwhmInterpolated, "", kMillimetre,
                 "half-maximum width, interpolated"},
    ReadoutEntry{kAccumulated, kCentralDose, "", kValue, "the dose at position 0, interpolated"},
    ReadoutEntry{kAccumulated, kCentralAverageInterval, "", kMillimetre,
                 "I = |step x sample spacing|"},
    ReadoutEntry{kAccumulated, kCentralAverage, "", kValue,
                 "mean dose over -I/2..I/2 (for ms: the MSAD)"},
    ReadoutEntry{kAccumulated, kIntegral, "", kValueMm, "integral over all accumulated samples"},
    ReadoutEntry{kAccumulated, kSampleSpacing, "", kMillimetre,
                 "s, as the action used it; noted if not equally spaced"},
    ReadoutEntry{kAccumulated, kNominalBeamWidth, "", kMillimetre, "W, as the action used it"},
    ReadoutEntry{kAccumulated, kRotations, "", kOne, "N, as the action used it"},
    ReadoutEntry{kAccumulated, kAccumulatedLength, "", kSamples, "L, as the action used it"},
    ReadoutEntry{kAccumulated, kTableIncrement, "", kSamples, "ms: the step between copies"},
    ReadoutEntry{kAccumulated, kFeedPerRotation, "", kSamples, "hs: F, the step between copies"},
    ReadoutEntry{kAccumulated, kTotalFeed, "", kSamples, "hs: T"},
    ReadoutEntry{kAccumulated, kScanLength, "", kMillimetre,
                 "N x increment x |s| (ms), T x |s| (hs)"},
    ReadoutEntry{kAccumulated, kEffectivePitch, "", kOne,
                 "step x s / W: the pitch after snapping to samples"},
    ReadoutEntry{kAccumulated, kEquilibriumDose, "", kValue, "sum of the profile values / step"},
    ReadoutEntry{kAccumulated, kCentralToEquilibrium, "", kOne, "central_dose / equilibrium_dose"},
};

// The entries with each name filled from its key's words, at compile time.
constexpr std::array<ReadoutEntry, kEntries.size()> Named(
    std::array<ReadoutEntry, kEntries.size()> entries) {
  for (ReadoutEntry& entry : entries) {
    for (const KeyWords& words : kKeyWords) {
      if (words.key == entry.key) entry.name = words.name;
    }
  }
  return entries;
}

constexpr std::array<ReadoutEntry, kEntries.size()> kNamedEntries = Named(kEntries);

const KeyWords& WordsOf(ReadoutKey key) {
  for (const KeyWords& words : kKeyWords) {
    if (words.key == key) return words;
  }
  QUORVANE_CHECK(false);
  return kKeyWords[0];
}

}  // namespace

std::span<const ReadoutEntry> ReadoutCatalogue() { return kNamedEntries; }

const ReadoutEntry& EntryOf(ReadoutSection section, ReadoutKey key) {
  for (const ReadoutEntry& entry : kNamedEntries) {
    if (entry.section == section && entry.key == key) return entry;
  }
  QUORVANE_CHECK(false);
  return kNamedEntries[0];
}

std::string_view KeyText(ReadoutKey key) { return WordsOf(key).text; }

std::optional<ReadoutKey> KeyFromText(std::string_view text) {
  for (const KeyWords& words : kKeyWords) {
    if (words.text == text) return words.key;
  }
  return std::nullopt;
}

std::string_view SectionText(ReadoutSection section) {
  return section == ReadoutSection::kMeasured ? "measured" : "accumulated";
}

std::string_view ReadoutName(ReadoutKey key) { return WordsOf(key).name; }

std::string UnitText(ReadoutUnit unit, ProfileQuantity quantity) {
  switch (unit) {
    case ReadoutUnit::kNone:
      return "";
    case ReadoutUnit::kValue:
      return std::string(ValueUnit(quantity));
    case ReadoutUnit::kValueMm:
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
  return "";
}

}  // namespace quorvane
