/*
 * Tests the checked extended-precision operations, which report faults by throwing Error with a
 * kind. KindOf runs a step and returns the kind it raised. The tests cover StoreDouble's single
 * rounding to double and its overflow, and Divide's faults and unnarrowed quotient. They also
 * cover overflow in Add, Subtract and Multiply, and rounding to int64 with its range limit.
 * NextToward's sign at zero and LowBits32's truncation are tested too.
 */
#include "numbers/extended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>

#include "errors/error.h"
#include "support/hexfloat.h"
#include "support/printers.h"

namespace quorvane {
namespace {

using test_support::Hex;

// Adding this value to itself goes past the extended range.
const Extended kMaxExtended = std::numeric_limits<Extended>::max();

// Only Error is caught; any other exception leaves the test. When nothing is thrown, the failure
// is already recorded and kRefusal is returned only so the caller has a value to compare.
ErrorKind KindOf(const std::function<void()>& step) {
  try {
    step();
  } catch (const Error& error) {
    return error.kind();
  }
  ADD_FAILURE() << "no error raised";
  return ErrorKind::kRefusal;
}

TEST(StoreDouble, RoundsOnceToNearestDouble) {
  // 1 + 2^-53 + 2^-64 lies just above the halfway point between 1 and its
  // successor: one rounding goes up.
  const Extended value = 1.0L + 0x1p-53L + 0x1p-63L;
  // 2^-63 is the last bit of a 64-bit significand that starts at 2^0, so the sum is exact. It lies
  // above the tie at 2^-53 and goes to 1 + 2^-52.
  EXPECT_EQ(StoreDouble(value), 1.0 + 0x1p-52) << Hex(StoreDouble(value));
  EXPECT_EQ(StoreDouble(0.1L), 0.1) << "0.1L rounds to the double nearest 0.1";
}

TEST(StoreDouble, TooLargeForDoubleIsOverflow) {
  EXPECT_EQ(KindOf([] { StoreDouble(1e309L); }), ErrorKind::kOverflow);
  EXPECT_EQ(KindOf([] { StoreDouble(-1e309L); }), ErrorKind::kOverflow);
  // Rounds up to 2^1024: out of range although below it at extended precision.
  EXPECT_EQ(KindOf([] { StoreDouble(static_cast<Extended>(DBL_MAX) + 0x1p970L); }),
            ErrorKind::kOverflow);
  // The double spacing at DBL_MAX is 2^971. Adding 2^970 is an exact tie that rounds to even,
  // which is 2^1024, so it overflows. Adding 2^969 is below the tie and stays DBL_MAX.
  EXPECT_EQ(StoreDouble(static_cast<Extended>(DBL_MAX) + 0x1p969L), DBL_MAX);
}

TEST(StoreDouble, TinyValuesBecomeSubnormalOrZeroSilently) {
  EXPECT_EQ(StoreDouble(0x1p-1074L), 0x1p-1074);
  // 2^-1080 is below half of 2^-1074, so it rounds to zero without an error. A negative tiny value
  // keeps its sign.
  EXPECT_EQ(StoreDouble(0x1p-1080L), 0.0);
  EXPECT_EQ(StoreDouble(1e-310L), 1e-310);
  EXPECT_TRUE(std::signbit(StoreDouble(-0x1p-2000L)));
}

struct DivisionCase {
  Extended dividend;
  Extended divisor;
  ErrorKind expected;
};

TEST(Divide, FaultsByOperands) {
  // A zero divisor of either sign gives division by zero for a non-zero dividend, and invalid
  // operation for 0/0. 1e4000 / 1e-4000 = 1e8000, which is past the extended maximum of about
  // 1.19e4932.
  const DivisionCase cases[] = {
      {1.0L, 0.0L, ErrorKind::kDivisionByZero},   {-3.0L, -0.0L, ErrorKind::kDivisionByZero},
      {0.0L, 0.0L, ErrorKind::kInvalidOperation}, {-0.0L, 0.0L, ErrorKind::kInvalidOperation},
      {1e4000L, 1e-4000L, ErrorKind::kOverflow},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KindOf([&] { Divide(c.dividend, c.divisor); }), c.expected)
        << Hex(c.dividend) << " / " << Hex(c.divisor);
  }
}

TEST(Divide, KeepsTheExtendedQuotient) {
  const Extended third = Divide(1.0L, 3.0L);
  // 1/3 changes when narrowed to double, so Divide kept the extended quotient. 2^16000 still fits
  // the extended exponent range.
  EXPECT_NE(static_cast<Extended>(static_cast<double>(third)), third);
  EXPECT_EQ(third, Extended(1) / 3) << Hex(third);
  EXPECT_EQ(Divide(1.0L, 0x1p-16000L), 0x1p16000L);
}

TEST(ExtendedArithmetic, OverflowBeyondTheExtendedRange) {
  EXPECT_EQ(KindOf([] { Multiply(1e4000L, 1e4000L); }), ErrorKind::kOverflow);
  EXPECT_EQ(KindOf([] { Add(kMaxExtended, kMaxExtended); }), ErrorKind::kOverflow);
  EXPECT_EQ(KindOf([] { Subtract(-kMaxExtended, kMaxExtended); }), ErrorKind::kOverflow);
  // Beyond the double range is fine at extended precision.
  EXPECT_EQ(Multiply(1e300L, 1e300L), Extended(1e300L) * Extended(1e300L));
}

struct RoundingCase {
  Extended value;
  std::int64_t half_even;
  std::int64_t toward_zero;
};

TEST(IntegerRounding, HalfToEvenAndTowardZero) {
  // Ties go to even: 2.5 gives 2 and 3.5 gives 4. Both int64 limits are exact in a 64-bit
  // significand.
  const RoundingCase cases[] = {
      {2.5L, 2, 2},
      {3.5L, 4, 3},
      {-2.5L, -2, -2},
      {0.5L, 0, 0},
      {2.9L, 3, 2},
      {-2.9L, -3, -2},
      {-0.5L, 0, 0},
      {1e18L, 1000000000000000000, 1000000000000000000},
      {-9223372036854775808.0L, INT64_MIN, INT64_MIN},
      {9223372036854775807.0L, INT64_MAX, INT64_MAX},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundHalfEven(c.value), c.half_even) << Hex(c.value);
    EXPECT_EQ(TruncateTowardZero(c.value), c.toward_zero) << Hex(c.value);
  }
}

TEST(IntegerRounding, OutsideSixtyFourBitsIsInvalidOperation) {
  for (const Extended value : {0x1p63L, -0x1p63L - 1.0L, 1e30L, -1e4000L}) {
    EXPECT_EQ(KindOf([=] { RoundHalfEven(value); }), ErrorKind::kInvalidOperation) << Hex(value);
    EXPECT_EQ(KindOf([=] { TruncateTowardZero(value); }), ErrorKind::kInvalidOperation)
        << Hex(value);
  }
  // Just below 2^63 truncates into range; rounding it would leave the range.
  const Extended below = 0x1p63L - 0.5L;
  EXPECT_EQ(TruncateTowardZero(below), INT64_MAX);
  EXPECT_EQ(KindOf([=] { RoundHalfEven(below); }), ErrorKind::kInvalidOperation);
}

// Regression: MinGW-w64's nextafterl stepped from -0 to -2^-16445 toward a
// positive number (and from -0 to +2^-16445 toward a negative one).
TEST(NextToward, FromAZeroTakesTheSignOfTheDirection) {
  // The smallest positive subnormal, 2^-16445.
  const Extended smallest = std::numeric_limits<Extended>::denorm_min();
  const struct {
    Extended from;
    Extended toward;
    Extended neighbour;
  } cases[] = {
      {Extended(0.0), Extended(1), smallest},
      {-Extended(0.0), Extended(1), smallest},
      {Extended(0.0), Extended(-1), -smallest},
      {-Extended(0.0), Extended(-1), -smallest},
      {Extended(1), Extended(2), Extended(1) + ScaleByPowerOf2(Extended(1), -63)},
  };
  for (const auto& c : cases) {
    const Extended next = NextToward(c.from, c.toward);
    // The sign bit is checked too, because -0 and +0 compare equal. Above 1, the neighbour is 1 +
    // 2^-63.
    EXPECT_TRUE(next == c.neighbour && SignBit(next) == SignBit(c.neighbour))
        << Hex(ToSoftExtended(c.from)) << " toward " << Hex(ToSoftExtended(c.toward)) << ": "
        << Hex(ToSoftExtended(next));
  }
}

TEST(LowBits32, KeepsTheLowThirtyTwoBits) {
  EXPECT_EQ(LowBits32(0x1'0000'0005), 5);
  // Only the low 32 bits are kept, read as two's complement: 0x80000000 is INT32_MIN, and
  // -0x100000001 has low bits 0xFFFFFFFF, which is -1.
  EXPECT_EQ(LowBits32(0x8000'0000), INT32_MIN);
  EXPECT_EQ(LowBits32(-1), -1);
  EXPECT_EQ(LowBits32(-0x1'0000'0001), -1);
}

}  // namespace
}  // namespace quorvane
