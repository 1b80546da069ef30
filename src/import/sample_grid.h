// The equal grid that unequally spaced samples are resampled onto: the
// positions k x spacing (whole multiples of the spacing, so that the grid
// of 0.1 mm holds 0 and -29.9, never 3.5E-15 or -29.900000000000002) that
// lie within the measured range [low, high], never beyond it. Multiples
// within 1e-9 of a spacing outside the range still count, and take the
// value at the range's end. Where the positions are so far from 0 that the
// multiples are no longer whole numbers in a double (beyond 2^52 spacings),
// the grid starts at `low` instead.
//   GridWithin(-30.04, 30.04, 0.1) -> -30 + k x 0.1 ... : 601 positions,
//                                     (-300 + k) x 0.1
//   GridWithin(0.0423, 2.0304, 0.0423) -> 1 x 0.0423 ... 48 x 0.0423
#pragma once

#include <cstddef>

namespace quorvane {

struct SampleGrid {
  double spacing = 0;
  double first_multiple = 0;  // the first position is first_multiple x spacing
  double start = 0;           // or, far from 0, this
  bool aligned = true;
  // The number of positions, as a double: it may be far beyond what a
  // profile holds.
  double count = 0;

  double Position(std::size_t k) const;
};

// For a positive spacing and low <= high.
SampleGrid GridWithin(double low, double high, double spacing);

}  // namespace quorvane
