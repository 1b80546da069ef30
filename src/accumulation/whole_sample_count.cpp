#include "accumulation/whole_sample_count.h"

namespace quorvane {
namespace {

// |m| x 2^-40: how far below a whole number a quotient may fall and still
// count as that number.
Extended NoiseBound(Extended whole) {
  const Extended magnitude = whole < 0 ? -whole : whole;
  return ScaleByPowerOf2(magnitude, -40);
}

}  // namespace

std::int64_t WholeSampleCount(Extended quotient) {
  const std::int64_t truncated = TruncateTowardZero(quotient);
  const Extended whole_below = static_cast<Extended>(truncated);
  if (whole_below == quotient) return truncated;
  // The next whole number away from zero. A quotient that is not whole lies
  // below 2^63 in magnitude, so m is exact in the format.
  const Extended away = quotient > 0 ? whole_below + 1 : whole_below - 1;
  const Extended gap = away > quotient ? away - quotient : quotient - away;
  if (gap <= NoiseBound(away)) return TruncateTowardZero(away);
  return truncated;
}

}  // namespace quorvane
