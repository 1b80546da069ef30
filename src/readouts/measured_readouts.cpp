/*
 * Builds the measured readout table. It reads the three field texts into W and p, forms the shared
 * MeasuredBasis and the table-order half maximum once, holds them in MeasuredInputs, and then
 * appends rows in four fixed groups. Each row is a lambda handed to MakeReadout, which names the
 * row by its key and catalogue unit. A row reads only the inputs it needs, through Get or Require,
 * so a missing W, p or basis value makes unavailable only the rows that depend on it.
 */
#include "readouts/measured_readouts.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "analysis/equal_spacing.h"
#include "analysis/half_maximum.h"
#include "numbers/number_parse.h"
#include "readouts/measured_basis.h"
#include "readouts/readout_calculation.h"
#include "readouts/readout_catalogue.h"

namespace quorvane {
namespace {

// number(t) of a field's text at extended precision; a text that is no
// number is noted with the field's name ("slice width is not a number").
Extended ParseField(std::string_view text, const NumberFormat& format, MessageId not_a_number) {
  try {
    return ParseNumber(text, format);
  } catch (const Error& error) {
    // Only a conversion failure becomes the field's own note; any other error, such as an internal
    // one, passes through.
    if (error.kind() == ErrorKind::kConversion) throw Unavailable(Say(not_a_number));
    throw;
  }
}

// W as CalMS forms the nominal beam width: both texts read, the product
// formed at extended precision and stored.
Maybe<Extended> NominalBeamWidth(std::string_view slice_width_text,
                                 std::string_view slice_number_text, const NumberFormat& format) {
  // The slice width is read first, so when both texts are no numbers, W carries the slice width's
  // note.
  return Attempt([&] {
    const Extended slice_width =
        ParseField(slice_width_text, format, MessageId::kNoteSliceWidthNotANumber);
    const Extended slice_number =
        ParseField(slice_number_text, format, MessageId::kNoteSliceNumberNotANumber);
    // The product is rounded to double before use, so every row divides by the same stored W.
    return Extended{StoreDouble(Multiply(slice_width, slice_number))};
  });
}

// p: the beam pitch text read and stored as a double, as CalHS stores it.
Maybe<Extended> BeamPitch(std::string_view beam_pitch_text, const NumberFormat& format) {
  return Attempt([&] {
    return Extended{
        StoreDouble(ParseField(beam_pitch_text, format, MessageId::kNoteBeamPitchNotANumber))};
  });
}

// Everything the rows are built from.
struct MeasuredInputs {
  // These are references into the caller's arguments, so an instance must not outlive the call
  // that builds it.
  const MeasuredProfile& measured;
  const NumberFormat& format;
  ProfileQuantity quantity;
  // Peak and FWHM as MeasureHalfMaximum gives them on the samples in their given order,
  // independent of the ascending basis.
  HalfMaximumResult table_order;
  MeasuredBasis basis;
  Maybe<Extended> width;
  Maybe<Extended> pitch;

  // The row of a key, its unit from the catalogue and the quantity.
  template <typename Calculation>
  Readout Make(ReadoutKey key, Calculation&& calculate) const {
    return MakeReadout(std::string(KeyText(key)),
                       UnitText(EntryOf(ReadoutSection::kMeasured, key).unit, quantity),
                       std::forward<Calculation>(calculate));
  }

  const InterpolatedProfile& Profile() const { return basis.profile.Get(); }
  const HalfMaximumCrossings& Crossings() const { return basis.crossings.Get(); }
  Extended Integral() const { return basis.integral.Get(); }
  // A missing W makes the row unavailable before the sign is checked.
  Extended PositiveWidth() const {
    Require(width.Get() > 0, MessageId::kNoteNominalBeamWidthNotPositive);
    return width.Get();
  }
  Extended PositiveIntegral() const {
    Require(Integral() > 0, MessageId::kNoteIntegralNotPositive);
    return Integral();
  }
  // ∫ over [c - length / 2, c + length / 2], clipped and noted so.
  NotedValue CentredIntegral(Extended length) const {
    const Extended centre = Crossings().Centre();
    const Extended half = Divide(length, 2);
    bool clipped = false;
    NotedValue result{Profile().Integral(Subtract(centre, half), Add(centre, half), clipped), {}};
    if (clipped) result.notes = {Say(MessageId::kNoteClipped)};
    return result;
  }
};

NotedValue Plain(Extended value) { return {value, {}}; }

void AddHalfMaximumRows(const MeasuredInputs& in, std::vector<Readout>& rows) {
  rows.push_back(in.Make(ReadoutKey::kPeak, [&] { return Plain(in.table_order.Peak); }));
  rows.push_back(in.Make(ReadoutKey::kFwhm, [&] {
    Require(in.table_order.HasWidth, MessageId::kNoteNoSampleAtHalfMaximum);
    return Plain(in.table_order.FWHM);
  }));
  rows.push_back(in.Make(ReadoutKey::kFwhmInterpolated, [&] {
    // The width and the centre carry both edges' notes, while each edge carries only its own.
    return NotedValue{in.Crossings().Width(), in.Crossings().Notes()};
  }));
  rows.push_back(in.Make(ReadoutKey::kCentreInterpolated, [&] {
    return NotedValue{in.Crossings().Centre(), in.Crossings().Notes()};
  }));
  rows.push_back(in.Make(ReadoutKey::kLeftEdgeInterpolated, [&] {
    return NotedValue{in.Crossings().left_edge, in.Crossings().left_notes};
  }));
  rows.push_back(in.Make(ReadoutKey::kRightEdgeInterpolated, [&] {
    return NotedValue{in.Crossings().right_edge, in.Crossings().right_notes};
  }));
}

void AddRangeRows(const MeasuredInputs& in, std::vector<Readout>& rows) {
  rows.push_back(in.Make(ReadoutKey::kRangeStart, [&] { return Plain(in.Profile().first()); }));
  rows.push_back(in.Make(ReadoutKey::kRangeEnd, [&] { return Plain(in.Profile().last()); }));
  rows.push_back(in.Make(ReadoutKey::kSampleSpacing, [&] {
    // Row 2 - row 1, the spacing every action takes for the whole profile.
    const std::vector<double>& positions = in.measured.positions;
    Require(positions.size() >= 2, MessageId::kNoteTooFewSamples);
    NotedValue spacing{Subtract(positions[1], positions[0]), {}};
    if (auto note = UnequalSpacing(positions, in.format)) spacing.notes = {std::move(*note)};
    return spacing;
  }));
  rows.push_back(in.Make(ReadoutKey::kIntegral, [&] { return Plain(in.Integral()); }));
  rows.push_back(in.Make(ReadoutKey::kNominalBeamWidth, [&] { return Plain(in.width.Get()); }));
}

void AddDoseIndexRows(const MeasuredInputs& in, std::vector<Readout>& rows) {
  rows.push_back(in.Make(ReadoutKey::kCtdi100, [&] {
    // A missing or non-positive W makes the row unavailable before any integral is formed. For the
    // example doses, the clipped 8 divided by W = 2 gives 4.
    const Extended width = in.PositiveWidth();
    NotedValue within = in.CentredIntegral(100);
    within.value = Divide(within.value, width);
    return within;
  }));
  rows.push_back(in.Make(ReadoutKey::kCtdiMeasuredRange, [&] {
    const Extended width = in.PositiveWidth();
    return Plain(Divide(in.Integral(), width));
  }));
  rows.push_back(in.Make(ReadoutKey::kEfficiency100, [&] {
    const Extended integral = in.PositiveIntegral();
    NotedValue within = in.CentredIntegral(100);
    within.value = Divide(within.value, integral);
    return within;
  }));
  rows.push_back(in.Make(ReadoutKey::kGeometricEfficiencyPercent, [&] {
    const Extended width = in.PositiveWidth();
    const Extended integral = in.PositiveIntegral();
    // The window is the nominal beam width itself: W = 2 at c = 2 takes 1 to 3, which holds 6 of I
    // = 8, so 75.
    NotedValue within = in.CentredIntegral(width);
    within.value = Divide(Multiply(100, within.value), integral);
    return within;
  }));
  rows.push_back(in.Make(ReadoutKey::kGeometricEfficiencyFwhmPercent, [&] {
    const Extended fwhm = in.Crossings().Width();
    Require(fwhm > 0, MessageId::kNoteFwhmNotPositive);
    // Divides 100 times the stored W by the interpolated width: 100·2 / 2 = 100.
    return Plain(Divide(Multiply(100, in.width.Get()), fwhm));
  }));
}

void AddEquilibriumRows(const MeasuredInputs& in, std::vector<Readout>& rows) {
  rows.push_back(in.Make(ReadoutKey::kPitch, [&] { return Plain(in.pitch.Get()); }));
  rows.push_back(in.Make(ReadoutKey::kEquilibriumDose, [&] {
    const Extended width = in.PositiveWidth();
    // W is checked before p. With I = 8, W = 2 and p = 1, the dose is 4.
    Require(in.pitch.Get() > 0, MessageId::kNoteBeamPitchNotPositive);
    return Plain(Divide(Divide(in.Integral(), width), in.pitch.Get()));
  }));
  rows.push_back(in.Make(ReadoutKey::kEquilibriumLength98,
                         [&] { return Plain(in.basis.equilibrium_length.Get()); }));
}

}  // namespace

ReadoutTable MeasuredReadouts(const MeasuredProfile& profile, std::string_view slice_width_text,
                              std::string_view slice_number_text, std::string_view beam_pitch_text,
                              const NumberFormat& format, ProfileQuantity quantity) {
  // Both spans for MeasureHalfMaximum are cut to the shorter list, as MakeMeasuredBasis cuts them.
  const std::size_t count = std::min(profile.positions.size(), profile.dose_rates.size());
  const MeasuredInputs in{
      .measured = profile,
      .format = format,
      .quantity = quantity,
      .table_order = MeasureHalfMaximum(std::span(profile.positions).first(count),
                                        std::span(profile.dose_rates).first(count)),
      .basis = MakeMeasuredBasis(profile),
      .width = NominalBeamWidth(slice_width_text, slice_number_text, format),
      .pitch = BeamPitch(beam_pitch_text, format),
  };
  ReadoutTable table;
  // The order of these calls fixes the row order of the table.
  AddHalfMaximumRows(in, table.rows);
  AddRangeRows(in, table.rows);
  AddDoseIndexRows(in, table.rows);
  AddEquilibriumRows(in, table.rows);
  return table;
}

}  // namespace quorvane
