#include "numbers/x87_control_word.h"

namespace quorvane {

#if QUORVANE_HAS_X87_UNIT
namespace {

// Bits 0-5 mask the six exceptions, bits 8-9 choose the precision (11: a
// 64-bit significand), bits 10-11 the rounding (00: to nearest).
constexpr std::uint16_t kExceptionMasks = 0x003F;
constexpr std::uint16_t kPrecisionAndRounding = 0x0F00;
constexpr std::uint16_t kSixtyFourBitsToNearest = 0x0300;

}  // namespace

std::uint16_t X87ControlWord() {
  std::uint16_t control_word = 0;
  __asm__ volatile("fnstcw %0" : "=m"(control_word));
  return control_word;
}

void SetX87ControlWord(std::uint16_t control_word) {
  __asm__ volatile("fldcw %0" : : "m"(control_word));
}

bool EnsureX87ControlWord() {
  const std::uint16_t current = X87ControlWord();
  const std::uint16_t wanted = static_cast<std::uint16_t>(
      (current & ~kPrecisionAndRounding) | kSixtyFourBitsToNearest | kExceptionMasks);
  if (current == wanted) return false;
  SetX87ControlWord(wanted);
  return true;
}
#else
bool EnsureX87ControlWord() { return false; }
#endif

}  // namespace quorvane
