/*
 * Forms each basis value in its own Attempt, each later one reading earlier ones through Get. A
 * failure such as non-monotonic positions therefore leaves every value that depends on it missing,
 * while values that do not depend on it are kept.
 */
#include "readouts/measured_basis.h"

#include <algorithm>
#include <span>

#include "readouts/equilibrium_length.h"

namespace quorvane {

MeasuredBasis MakeMeasuredBasis(const MeasuredProfile& measured) {
  // A longer positions or dose-rates list is cut to the length of the shorter one.
  const std::size_t count = std::min(measured.positions.size(), measured.dose_rates.size());
  Maybe<InterpolatedProfile> profile = Attempt([&] {
    return InterpolatedProfile::Ascending(std::span(measured.positions).first(count),
                                          std::span(measured.dose_rates).first(count));
  });
  Maybe<HalfMaximumCrossings> crossings =
      Attempt([&] { return FindHalfMaximumCrossings(profile.Get()); });
  Maybe<Extended> integral = Attempt([&] { return profile.Get().Integral(); });
  Maybe<Extended> max_length =
      Attempt([&] { return MaxApproachLength(profile.Get(), crossings.Get().Centre()); });
  Maybe<Extended> equilibrium_length = Attempt([&] {
    // The centre is read before the integral check, so a missing crossing's note takes precedence
    // over I <= 0.
    const Extended centre = crossings.Get().Centre();
    Require(integral.Get() > 0, MessageId::kNoteIntegralNotPositive);
    const std::optional<Extended> length =
        EquilibriumLength(profile.Get(), centre, integral.Get(), max_length.Get());
    Require(length.has_value(), MessageId::kNoteEquilibriumNotReached);
    return *length;
  });
  return {std::move(profile), std::move(crossings), std::move(integral), std::move(max_length),
          std::move(equilibrium_length)};
}

}  // namespace quorvane
