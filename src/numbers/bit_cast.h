// std::bit_cast for standard libraries that predate it (the libc++ of
// Debian 12's Emscripten): the same object representation read as another
// trivially copyable type of the same size, by the compiler's builtin where
// the library lacks the function.
//   BitCast<std::uint64_t>(1.0) -> 0x3FF0000000000000
//   BitCast<double>(std::uint64_t{1}) -> 0x1p-1074
#pragma once

#include <bit>
#include <version>

namespace quorvane {

template <typename To, typename From>
constexpr To BitCast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From));
#if defined(__cpp_lib_bit_cast)
  return std::bit_cast<To>(from);
#else
  return __builtin_bit_cast(To, from);
#endif
}

}  // namespace quorvane
