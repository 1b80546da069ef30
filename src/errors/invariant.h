// The one check of an internal invariant: a condition that the rules
// guarantee and that only a fault in this program can break. A broken one
// ends the action like any error, with the internal-error message and the
// place that found it, in the user's language like every other error.
//   QUORVANE_CHECK(j < dose.size());  // raises "内部エラー (file.cpp:24)"
//                                     // ("Internal error (file.cpp:24)" in English)
#pragma once

#include <string_view>

namespace quorvane {

[[noreturn]] void RaiseInternalError(std::string_view file, int line);

}  // namespace quorvane

#define QUORVANE_CHECK(condition)                                         \
  do {                                                                    \
    if (!(condition)) ::quorvane::RaiseInternalError(__FILE__, __LINE__); \
  } while (false)
