// Whether the positions of a profile are equally spaced, as every action
// assumes: "CalMS" and "CalHS" take row 2 - row 1 as the sample spacing of
// the whole profile and never look at the other positions, so a profile
// with a wider step near its edges is accumulated as if it had none. The
// actions stay as they are; this check lets the readouts say so.
//
// s = positions[1] - positions[0]; the first step positions[i + 1] -
// positions[i] that differs from s by more than 1e-9 x |s| (each formed at
// extended precision) makes the note
//
//   "not equally spaced: row 5 - row 4 is 0.6 mm, row 2 - row 1 is 0.5 mm"
//
// with table rows counted from 1 and the numbers in the format's number
// text. Positions 0, 0.5, 1, 1.5, 2.1 give that note (row 5 - row 4 is
// 0.6); 0, 0.1, 0.2, 0.30000000000000004 none. Fewer than three positions,
// or equal ones throughout, are equally spaced.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "errors/message.h"
#include "numbers/number_format.h"

namespace quorvane {

// The note, or none where the positions are equally spaced.
std::optional<Message> UnequalSpacing(std::span<const double> positions,
                                      const NumberFormat& format);

// The note as the tool has always written it, or the empty text.
std::string UnequalSpacingNote(std::span<const double> positions, const NumberFormat& format);

}  // namespace quorvane
