// The centre of a profile's half-maximum edges, for centring an import: the
// peak is the largest value, the half maximum half of it; the left edge is
// where the straight line between samples first reaches the half maximum,
// the right edge where it last leaves it (an edge at the first or last
// sample when the profile starts or ends above it); the centre is their
// mean. In double arithmetic, on ascending positions.
//   positions 0, 1, 2, 3, 4; values 0, 2, 4, 4, 0
//   -> half maximum 2; left edge 1, right edge 3.5; centre 2.25
// None when the peak is not positive.
#pragma once

#include <optional>
#include <vector>

namespace quorvane {

std::optional<double> HalfMaximumCentre(const std::vector<double>& positions,
                                        const std::vector<double>& values);

}  // namespace quorvane
