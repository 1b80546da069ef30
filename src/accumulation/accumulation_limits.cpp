/*
 * Guards that the accumulations call before they fill anything. Each check either does nothing or
 * throws a RefusalError built by Say from its message and the offending value. The two capacity
 * checks also pass the capacity, all as integer text.
 */
#include "accumulation/accumulation_limits.h"

#include "accumulation/accumulation_workspace.h"
#include "errors/error.h"
#include "workspace/profile_values.h"

namespace quorvane {
namespace {

// The refusal with the value, and the capacity where the message quotes it.
template <typename... Capacity>
[[noreturn]] void Refuse(MessageId message, Int128 value, Capacity... capacity) {
  // Each capacity is widened to Int128, so one template serves the 64-bit capacities and the
  // 128-bit length alike.
  throw RefusalError(Say(message, IntegerText(value), IntegerText(Int128{capacity})...));
}

}  // namespace

void CheckPointCountWithinCapacity(std::int64_t point_count) {
  // A count equal to the capacity passes; only counts above it are refused.
  if (point_count > kProfileCapacity) {
    Refuse(MessageId::kProfileTooLong, point_count, kProfileCapacity);
  }
}

void CheckProfileHasPoints(std::int64_t point_count) {
  if (point_count < 1) throw RefusalError(Say(MessageId::kProfileWithoutPoints));
}

void CheckTableIncrementNotNegative(std::int64_t increment) {
  if (increment < 0) Refuse(MessageId::kNegativeTableIncrement, increment);
}

void CheckRotationsAtLeastOne(std::int64_t rotations) {
  if (rotations < 1) Refuse(MessageId::kTooFewRotations, rotations);
}

void CheckTotalFeedAtLeastOne(std::int64_t total_feed) {
  if (total_feed < 1) Refuse(MessageId::kTotalFeedBelowOneSample, total_feed);
}

void CheckAccumulatedLengthWithinCapacity(Int128 length) {
  // The length arrives as Int128 because callers form rotations x increment + point count, or
  // total feed + point count, and these can exceed 64 bits before this check.
  if (length > kAccumulationCapacity) {
    Refuse(MessageId::kAccumulatedLengthTooLong, length, kAccumulationCapacity);
  }
}

}  // namespace quorvane
