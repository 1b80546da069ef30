#!/usr/bin/env python3
"""Writes examples/long_phantom_16x1.25mm_header.txt: the single-rotation
dose-rate profile of a 16 x 1.25 mm (20 mm) beam on the axis of a long
(300 mm) PMMA phantom, sampled every 0.5 mm over -150 to +150 mm.

The profile is a model, not a measurement: the primary beam as a plateau of
21.4 mm FWHM (the focal spot's penumbra widens the 20 mm nominal beam) with
error-function edges, plus the phantom's scatter as two exponential tails
that still carry about 0.7 % of the peak at +/-150 mm. Over +/-50 mm the
integral holds about 85 % of the whole, so CTDI100 is not clipped and its
efficiency means something. A deterministic ripple of +/-0.3 % stands for
the probe's noise. Values in mGy/s with four decimals, as a probe logs them.

Run from the project root: python3 tools/make_long_phantom_example.py
"""
import math

PEAK_PRIMARY = 18.0     # mGy/s on the plateau, primary only
HALF_WIDTH = 10.7       # mm: half the FWHM of the primary beam
PENUMBRA = 0.9          # mm: the edges' error-function scale
SCATTER = 3.4           # mGy/s of scatter at the centre
SCATTER_LENGTH = 45.0   # mm: the tails' decay length
SPACING = 0.5           # mm
HALF_RANGE = 150.0      # mm


def dose_rate(z, k):
    primary = 0.5 * PEAK_PRIMARY * (math.erf((z + HALF_WIDTH) / PENUMBRA) -
                                    math.erf((z - HALF_WIDTH) / PENUMBRA))
    # Scatter builds up inside the beam and falls off outside it.
    distance = max(abs(z) - HALF_WIDTH, 0.0)
    scatter = SCATTER * math.exp(-distance / SCATTER_LENGTH)
    ripple = 1 + 0.003 * math.sin(12.9898 * k) * math.cos(78.233 * k)
    return (primary + scatter) * ripple


def main():
    count = int(round(2 * HALF_RANGE / SPACING)) + 1
    lines = ["1.25\t16"]
    for k in range(count):
        z = -HALF_RANGE + k * SPACING
        lines.append(f"{z:.1f}\t{dose_rate(z, k):.4f}")
    with open("examples/long_phantom_16x1.25mm_header.txt", "w", newline="\n") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
