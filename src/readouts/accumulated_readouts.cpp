/*
 * Builds the readout rows of an accumulated profile from its record. Three values are shared by
 * several rows: the centred interpolated profile, the dose at x = 0 and the equilibrium dose. Each
 * is computed once as a Maybe and read by the rows' calculations through Get. AccumulatedInputs
 * carries these values together with the record and the quantity. Three functions then append the
 * rows in the header's order: the measurement rows, the scan rows and the equilibrium rows.
 */
#include "readouts/accumulated_readouts.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "readouts/half_maximum_crossings.h"
#include "readouts/interpolated_profile.h"
#include "readouts/readout_calculation.h"
#include "readouts/readout_catalogue.h"

namespace quorvane {
namespace {

// A value that carries no notes.
NotedValue Plain(Extended value) { return {value, {}}; }

// The accumulated profile on centred positions x_j = position[j] - Centre,
// each rounded to double as the output stores it, for all L samples.
Maybe<InterpolatedProfile> CentredProfile(const AccumulationRecord& record) {
  return Attempt([&] {
    std::vector<double> centred;
    centred.reserve(record.positions.size());
    for (const double position : record.positions) {
      // With Centre 1, positions 0, 1, 2 become -1, 0, 1.
      centred.push_back(StoreDouble(Subtract(position, record.Centre())));
    }
    return InterpolatedProfile::Ascending(centred, record.doses);
  });
}

// Everything the rows are built from.
struct AccumulatedInputs {
  // A reference, so the inputs must not outlive the record passed to AccumulatedReadouts.
  const AccumulationRecord& record;
  ProfileQuantity quantity;
  Maybe<InterpolatedProfile> profile;
  Maybe<Extended> central_dose;
  Maybe<Extended> equilibrium_dose;

  // The row of a key, its unit from the catalogue and the quantity.
  template <typename Calculation>
  Readout Make(ReadoutKey key, Calculation&& calculate) const {
    return MakeReadout(std::string(KeyText(key)),
                       UnitText(EntryOf(ReadoutSection::kAccumulated, key).unit, quantity),
                       std::forward<Calculation>(calculate));
  }

  // The step is widened first, so that products with it, such as the interval I, are formed in
  // Extended.
  Extended Step() const { return static_cast<Extended>(record.Step()); }
  // I = |step x s|.
  Extended CentralAverageInterval() const { return Abs(Multiply(Step(), record.sample_spacing)); }
};

Maybe<Extended> CentralDose(const Maybe<InterpolatedProfile>& profile) {
  return Attempt([&] {
    const InterpolatedProfile& centred = profile.Get();
    // The centre must lie within the centred positions, so the value at x = 0 is interpolated and
    // never extrapolated.
    Require(centred.first() <= 0 && 0 <= centred.last(), MessageId::kNoteCentreOutsideAccumulated);
    return centred.ValueAt(0);
  });
}

// The plateau of an endless series: one whole profile per step.
Maybe<Extended> EquilibriumDose(const AccumulationRecord& record) {
  return Attempt([&] {
    // A zero step would divide by zero below; the note names the step after the action, feed per
    // rotation for a helical scan and table increment otherwise.
    Require(record.Step() != 0, record.IsHelical() ? MessageId::kNoteFeedPerRotationZero
                                                   : MessageId::kNoteTableIncrementZero);
    Extended sum = 0;
    for (const double value : record.profile_values) sum = Add(sum, value);
    // Sums the single profile's values, not the accumulated doses; in the header's example, 1 + 2
    // + 1 = 4 over step 1 gives 4.
    return Divide(sum, static_cast<Extended>(record.Step()));
  });
}

void AddMeasurementRows(const AccumulatedInputs& in, std::vector<Readout>& rows) {
  // The action row holds text and no value, so it is built here directly rather than through Make.
  Readout action;
  action.key = std::string(KeyText(ReadoutKey::kAction));
  action.text = std::string(ScanActionCaption(in.record.action));
  if (in.quantity == ProfileQuantity::kDoseRate)
    SetNotes(action, {Say(MessageId::kNoteAccumulatedRate)});
  rows.push_back(std::move(action));
  const HalfMaximumResult& shown = in.record.measurement;
  rows.push_back(in.Make(ReadoutKey::kPeak, [&] { return Plain(shown.Peak); }));
  rows.push_back(in.Make(ReadoutKey::kFwhm, [&] {
    Require(shown.HasWidth, MessageId::kNoteNoDoseAtHalfMaximum);
    return Plain(shown.FWHM);
  }));
  rows.push_back(in.Make(ReadoutKey::kFwhmInterpolated, [&] {
    // Measured on the centred profile; the crossings supply their own notes along with the width.
    const HalfMaximumCrossings crossings = FindHalfMaximumCrossings(in.profile.Get());
    return NotedValue{crossings.Width(), crossings.Notes()};
  }));
  rows.push_back(in.Make(ReadoutKey::kCentralDose, [&] { return Plain(in.central_dose.Get()); }));
  rows.push_back(in.Make(ReadoutKey::kCentralAverageInterval,
                         [&] { return Plain(in.CentralAverageInterval()); }));
  rows.push_back(in.Make(ReadoutKey::kCentralAverage, [&] {
    // In the header's example, I = |1 x 1| = 1, so the integral from -0.5 to 0.5 divided by 1
    // gives 3.75.
    const Extended interval = in.CentralAverageInterval();
    Require(interval != 0, MessageId::kNoteCentralAverageIntervalZero);
    const Extended half = Divide(interval, 2);
    bool clipped = false;
    NotedValue average{Divide(in.profile.Get().Integral(-half, half, clipped), interval), {}};
    if (clipped) average.notes = {Say(MessageId::kNoteClipped)};
    return average;
  }));
  rows.push_back(
      in.Make(ReadoutKey::kIntegral, [&] { return Plain(in.profile.Get().Integral()); }));
}

void AddScanRows(const AccumulatedInputs& in, std::vector<Readout>& rows) {
  const AccumulationRecord& record = in.record;
  rows.push_back(in.Make(ReadoutKey::kSampleSpacing, [&] {
    NotedValue spacing{record.sample_spacing, {}};
    // The record carries the note set where the table's positions are not equally spaced.
    if (record.spacing_note) spacing.notes = {*record.spacing_note};
    return spacing;
  }));
  rows.push_back(
      in.Make(ReadoutKey::kNominalBeamWidth, [&] { return Plain(record.nominal_beam_width); }));
  rows.push_back(in.Make(ReadoutKey::kRotations, [&] { return Plain(record.rotations); }));
  rows.push_back(in.Make(ReadoutKey::kAccumulatedLength,
                         [&] { return Plain(static_cast<Extended>(record.positions.size())); }));
  // The absolute spacing keeps the scan length positive when the spacing is negative.
  const Extended spacing = Abs(static_cast<Extended>(record.sample_spacing));
  if (record.IsHelical()) {
    rows.push_back(in.Make(ReadoutKey::kFeedPerRotation,
                           [&] { return Plain(static_cast<Extended>(record.feed_per_rotation)); }));
    rows.push_back(in.Make(ReadoutKey::kTotalFeed,
                           [&] { return Plain(static_cast<Extended>(record.total_feed)); }));
    rows.push_back(in.Make(ReadoutKey::kScanLength, [&] {
      return Plain(Multiply(static_cast<Extended>(record.total_feed), spacing));
    }));
  } else {
    rows.push_back(in.Make(ReadoutKey::kTableIncrement,
                           [&] { return Plain(static_cast<Extended>(record.table_increment)); }));
    rows.push_back(in.Make(ReadoutKey::kScanLength, [&] {
      // N x increment x |s|; in the header's example, 3 x 1 x 1 = 3.
      const Extended travel = Multiply(static_cast<Extended>(record.rotations),
                                       static_cast<Extended>(record.table_increment));
      return Plain(Multiply(travel, spacing));
    }));
  }
}

void AddEquilibriumRows(const AccumulatedInputs& in, std::vector<Readout>& rows) {
  const AccumulationRecord& record = in.record;
  rows.push_back(in.Make(ReadoutKey::kEffectivePitch, [&] {
    Require(record.nominal_beam_width != 0, MessageId::kNoteNominalBeamWidthZero);
    // step x s / W; in the header's example, 1 x 1 / 1 = 1.
    return Plain(Divide(Multiply(in.Step(), record.sample_spacing), record.nominal_beam_width));
  }));
  rows.push_back(
      in.Make(ReadoutKey::kEquilibriumDose, [&] { return Plain(in.equilibrium_dose.Get()); }));
  rows.push_back(in.Make(ReadoutKey::kCentralToEquilibrium, [&] {
    const Extended central = in.central_dose.Get();
    Require(in.equilibrium_dose.Get() != 0, MessageId::kNoteEquilibriumDoseZero);
    // In the header's example, 4 / 4 gives 1.
    return Plain(Divide(central, in.equilibrium_dose.Get()));
  }));
}

}  // namespace

ReadoutTable AccumulatedReadouts(const AccumulationRecord& record, ProfileQuantity quantity) {
  Maybe<InterpolatedProfile> profile = CentredProfile(record);
  // Computed before the profile is moved into the inputs; after the move, CentralDose would see a
  // moved-from profile.
  Maybe<Extended> central_dose = CentralDose(profile);
  const AccumulatedInputs in{.record = record,
                             .quantity = quantity,
                             .profile = std::move(profile),
                             .central_dose = std::move(central_dose),
                             .equilibrium_dose = EquilibriumDose(record)};
  ReadoutTable table;
  // The rows appear in the order of these three calls.
  AddMeasurementRows(in, table.rows);
  AddScanRows(in, table.rows);
  AddEquilibriumRows(in, table.rows);
  return table;
}

}  // namespace quorvane
