// The x87 unit computes the extended format only while its control word asks
// for a 64-bit significand, rounding to nearest (ties to even) and every
// floating-point exception masked (faults are found by looking at operands
// and results, never by trapping). Linux starts a program so; Windows may
// start the unit at 53-bit precision, the double's significand, and then
// every intermediate would be rounded as a double and the dose digits would
// differ. A program calls EnsureX87ControlWord() once at its start, before
// any calculation, on the thread that computes.
//   control word 0x027F (53-bit, nearest, masked) -> 0x037F, returns true
//   control word 0x037F                           -> unchanged, returns false
//   control word 0x0F7F (64-bit, toward zero)      -> 0x037F, returns true
// Where there is no x87 unit it does nothing and returns false.
#pragma once

#include <cstdint>

namespace quorvane {

// True when the control word had to be set.
bool EnsureX87ControlWord();

#if defined(__x86_64__) || defined(__i386__)
#define QUORVANE_HAS_X87_UNIT 1
std::uint16_t X87ControlWord();
void SetX87ControlWord(std::uint16_t control_word);
#else
#define QUORVANE_HAS_X87_UNIT 0
#endif

}  // namespace quorvane
