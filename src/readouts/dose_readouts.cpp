#include "readouts/dose_readouts.h"

#include <string>
#include <utility>

#include "errors/error.h"
#include "numbers/extended.h"
#include "numbers/number_parse.h"
#include "readouts/readout_calculation.h"
#include "workspace/profile_quantity.h"

namespace quorvane {
namespace {

// The dose unit of a rate unit, or none for a row that time leaves alone.
std::optional<std::string_view> DoseUnitOf(std::string_view rate_unit) {
  if (rate_unit == ValueUnit(ProfileQuantity::kDoseRate)) {
    return ValueUnit(ProfileQuantity::kDosePerRotation);
  }
  if (rate_unit == IntegralUnit(ProfileQuantity::kDoseRate)) {
    return IntegralUnit(ProfileQuantity::kDosePerRotation);
  }
  return std::nullopt;
}

Readout DoseRow(const Readout& rate, std::string_view dose_unit, double rotation_time) {
  if (!rate.value) {
    Readout row = rate;
    row.unit = std::string(dose_unit);
    return row;
  }
  Readout row = MakeReadout(rate.key, std::string(dose_unit), [&] {
    return NotedValue{Multiply(*rate.value, rotation_time), {}};
  });
  // The rate's own notes (an interval clipped to the measured range ...)
  // hold for its dose too, before the dose's own.
  NoteList notes = rate.notes;
  AppendNotes(notes, row.notes);
  std::string note = rate.note;
  if (!row.note.empty() && note.find(row.note) == std::string::npos) {
    note += (note.empty() ? "" : "; ") + row.note;
  }
  row.notes = std::move(notes);
  row.note = std::move(note);
  return row;
}

}  // namespace

std::optional<double> RotationTime(std::string_view text, const NumberFormat& format) {
  try {
    const double seconds = ParseStoredNumber(text, format);
    if (seconds > 0) return seconds;
  } catch (const Error& error) {
    if (error.kind() == ErrorKind::kInternal) throw;
  }
  return std::nullopt;
}

ReadoutTable DoseReadouts(const ReadoutTable& rates, double rotation_time) {
  ReadoutTable doses;
  for (const Readout& rate : rates.rows) {
    if (const auto dose_unit = DoseUnitOf(rate.unit)) {
      doses.rows.push_back(DoseRow(rate, *dose_unit, rotation_time));
    }
  }
  return doses;
}

}  // namespace quorvane
