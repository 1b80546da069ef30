/*
 * Checks EnsureX87ControlWord, which puts the x87 unit's control word at kWanted and reports
 * whether it had to change anything. ControlWordKept saves the word when a test starts and writes
 * it back when the test ends, so the words the tests set do not reach later tests. Where the
 * extended type is computed by the unit itself, a hardware 1/3 is compared against SoftExtended's
 * result before and after the call. Without an x87 unit the only check is that the call returns
 * false.
 */
#include "numbers/x87_control_word.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "numbers/extended.h"
#include "numbers/soft_extended.h"

namespace quorvane {
namespace {

#if QUORVANE_HAS_X87_UNIT

// Gives the unit back as the test found it.
class ControlWordKept {
 public:
  // Saved at construction and written back by the destructor, even after a failed expectation;
  // copying is deleted so the word is restored only once.
  ControlWordKept() : saved_(X87ControlWord()) {}
  ~ControlWordKept() { SetX87ControlWord(saved_); }
  ControlWordKept(const ControlWordKept&) = delete;
  ControlWordKept& operator=(const ControlWordKept&) = delete;

 private:
  std::uint16_t saved_;
};

constexpr std::uint16_t kWanted = 0x037F;  // 64-bit, to nearest, all masked

TEST(EnsureX87ControlWord, SetsSixtyFourBitsToNearestWithEveryExceptionMasked) {
  const struct {
    std::uint16_t start;
    bool changed;
    const char* what;
  } cases[] = {
      {0x037F, false, "already right"},
      {0x027F, true, "53-bit precision, as Windows may start the unit"},
      {0x007F, true, "24-bit precision"},
      {0x077F, true, "rounding down"},
      {0x0F7F, true, "rounding toward zero"},
      {0x0372, true, "division by zero and overflow unmasked"},
  };
  // Every case sets its own start word, so the cases do not depend on one another.
  const ControlWordKept kept;
  for (const auto& c : cases) {
    SetX87ControlWord(c.start);
    EXPECT_EQ(EnsureX87ControlWord(), c.changed) << c.what;
    EXPECT_EQ(X87ControlWord(), kWanted) << c.what;
  }
}

#if !QUORVANE_EXTENDED_IN_SOFTWARE
// 1/3 needs all 64 bits of the significand: aaaaaaaaaaaaaaab. At 53-bit
// precision the unit would give aaaaaaaaaaaaa800.
Extended OneThird() {
  // volatile keeps the compiler from folding 1/3 at build time, so the division runs on the unit
  // under the current control word.
  volatile long double one = 1;
  volatile long double three = 3;
  return Divide(one, three);
}

TEST(EnsureX87ControlWord, AfterItTheUnitComputesTheExtendedFormat) {
  const ControlWordKept kept;
  const SoftExtended exact = SoftExtended(1) / SoftExtended(3);
  ASSERT_EQ(exact.significand(), 0xaaaaaaaaaaaaaaabu);

  SetX87ControlWord(0x027F);
  EXPECT_EQ(ToSoftExtended(OneThird()).significand(), 0xaaaaaaaaaaaaa800u)
      << "at 53 bits the unit rounds to the double's significand";

  // True, since the word was set to 0x027F just before.
  EXPECT_TRUE(EnsureX87ControlWord());
  EXPECT_EQ(ToSoftExtended(OneThird()).significand(), exact.significand());
  // Compares the whole value, exponent and sign included, not only the significand.
  EXPECT_EQ(ToSoftExtended(OneThird()), exact);
}
#endif

#else
// Without the unit there is never anything to change.
TEST(EnsureX87ControlWord, DoesNothingWithoutAnX87Unit) { EXPECT_FALSE(EnsureX87ControlWord()); }
#endif

}  // namespace
}  // namespace quorvane
