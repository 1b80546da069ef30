/*
 * Tests whether a list of positions keeps the step between its first two entries, and words the
 * first departure as a note naming the rows, the step and the spacing. UnequalSpacingNote renders
 * that note as text, or gives "" when there is none.
 */
#include "analysis/equal_spacing.h"

#include <cfloat>
#include <cstddef>

#include "numbers/extended.h"
#include "numbers/integer_text.h"
#include "numbers/number_text.h"

namespace quorvane {
namespace {

constexpr double kRelativeTolerance = 1e-9;

Extended Magnitude(Extended value) { return value < 0 ? -value : value; }

// "0.6 mm"; a difference of two far positions may lie beyond the doubles.
Message Length(Extended length, const NumberFormat& format) {
  // A magnitude beyond the doubles gets a fixed message instead of an overflowing conversion.
  if (Magnitude(length) > DBL_MAX) return Say(MessageId::kNoteBeyondDoubleRange);
  return Verbatim(NumberText(static_cast<double>(length), format) + " mm");
}

std::string RowText(std::size_t row) { return IntegerText(static_cast<std::int64_t>(row)); }

}  // namespace

std::optional<Message> UnequalSpacing(std::span<const double> positions,
                                      const NumberFormat& format) {
  // Two positions give one step and nothing to compare it with.
  if (positions.size() < 3) return std::nullopt;
  const Extended spacing = static_cast<Extended>(positions[1]) - positions[0];
  // The tolerance is relative to the first step: spacing 0.5 allows steps within 5e-10 of it, and
  // a zero spacing accepts only exactly zero steps.
  const Extended tolerance = Magnitude(spacing) * kRelativeTolerance;
  // Starts at i = 1 because step 0 is the spacing itself; only the first mismatch is reported.
  for (std::size_t i = 1; i + 1 < positions.size(); ++i) {
    const Extended step = static_cast<Extended>(positions[i + 1]) - positions[i];
    if (Magnitude(step - spacing) > tolerance) {
      // Table rows count from 1: the step from index i to i + 1 ends at row i + 2.
      return Say(MessageId::kNoteNotEquallySpaced, RowText(i + 2), RowText(i + 1),
                 Length(step, format), Length(spacing, format));
    }
  }
  return std::nullopt;
}

std::string UnequalSpacingNote(std::span<const double> positions, const NumberFormat& format) {
  const std::optional<Message> note = UnequalSpacing(positions, format);
  return note ? MessageText(*note, Language::kAsAlways) : "";
}

}  // namespace quorvane
