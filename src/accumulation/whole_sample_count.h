// The feed per rotation F and the total feed T of a helical scan as whole
// numbers of samples: a table travel divided by the sample spacing, at
// extended precision, then counted toward zero — except where the quotient
// lies within floating-point noise of the next whole number away from zero.
//
// A sample spacing such as 0.1 mm has no exact binary form: the double
// nearest to it lies a little above 0.1, so a 10 mm beam at pitch 1.0 gives
// the quotient 99.99999999999999944..., and truncating it drops a whole
// sample (pitch 0.99 simulated, doses 1 % high). A quotient q that is not
// whole counts as m, the next whole number away from zero, when
//
//     |m - q| <= |m| x 2^-40,
//
// and as q truncated toward zero otherwise. The bound is far above the
// rounding of a few extended-precision operations (about 2^-63 relative
// each) and far below any step a physicist types (2^-40 of 1000 samples is
// 10^-9 samples):
//
//   WholeSampleCount(99.99999999999999944) -> 100   (10 / 0.1)
//   WholeSampleCount(33.3333333333333333)  -> 33    (0.625 x 16 / 0.3)
//   WholeSampleCount(2.9999)               -> 2
//   WholeSampleCount(-2.9999)              -> -2
//   WholeSampleCount(-99.99999999999999944)-> -100
//
// A quotient, or its m, outside the signed 64-bit range is the
// invalid-operation error, as the plain truncation raises it.
#pragma once

#include <cstdint>

#include "numbers/extended.h"

namespace quorvane {

std::int64_t WholeSampleCount(Extended quotient);

}  // namespace quorvane
