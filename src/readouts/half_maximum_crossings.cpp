/*
 * Finds where an ascending InterpolatedProfile crosses P / 2 by linear interpolation between the
 * two samples that straddle it. Where the profile is already at or above half at an end, it falls
 * back to that end's position with a note.
 */
#include "readouts/half_maximum_crossings.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "readouts/readout_calculation.h"

namespace quorvane {

NoteList HalfMaximumCrossings::Notes() const {
  NoteList notes = left_notes;
  AppendNotes(notes, right_notes);
  return notes;
}

HalfMaximumCrossings FindHalfMaximumCrossings(const InterpolatedProfile& profile) {
  const std::vector<double>& z = profile.positions();
  const std::vector<double>& v = profile.values();
  // Clamping at 0 gives P = 0 for a profile with no positive value, and so it raises. When P > 0,
  // P is the largest value and reaches P / 2, so neither search runs off the end.
  const double peak = std::max(0.0, *std::max_element(v.begin(), v.end()));
  Require(peak > 0, MessageId::kNoteNoPositiveValue);
  const Extended half = Divide(peak, 2);
  const auto reaches = [&](double value) { return value >= half; };
  const auto i = static_cast<std::size_t>(std::find_if(v.begin(), v.end(), reaches) - v.begin());
  const auto j = static_cast<std::size_t>(
      v.size() - 1 -
      static_cast<std::size_t>(std::find_if(v.rbegin(), v.rend(), reaches) - v.rbegin()));

  HalfMaximumCrossings crossings;
  if (i == 0) {
    crossings.left_edge = z.front();
    crossings.left_notes = {Say(MessageId::kNoteStartsAbove)};
  } else {
    // Here v[i - 1] < h <= v[i], so the divisor is positive: 1, 3, 4, 3, 1 at 0 to 4 gives i = 1
    // and 0 + (2 - 1)·1 / 2 = 0.5.
    crossings.left_edge =
        Add(z[i - 1], Divide(Multiply(Subtract(half, v[i - 1]), Subtract(z[i], z[i - 1])),
                             Subtract(v[i], v[i - 1])));
  }
  if (j == v.size() - 1) {
    crossings.right_edge = z.back();
    crossings.right_notes = {Say(MessageId::kNoteEndsAbove)};
  } else {
    crossings.right_edge = Add(
        z[j],
        Divide(Multiply(Subtract(v[j], half), Subtract(z[j + 1], z[j])), Subtract(v[j], v[j + 1])));
  }
  return crossings;
}

}  // namespace quorvane
