// The one place where the window catches what ends an action ("Load",
// "draw", "CalMS", "CalHS") or a menu command (a save, the export, the
// report): the work runs, and the error that ended it becomes its message,
// for the error box, as the box shows it (ErrorBoxText: the full stop and,
// in a language, the place on its own line). The tool's own errors carry
// their exact text; any other exception its what(), so that no failure
// passes unshown.
//
//   CaughtError([] {})                                          -> none
//   CaughtError([] { throw NumberConversionError("x"); })       -> "'x'
//   は浮動小数点数ではありません." the same at the field BeamPitch, kEnglish -> "'x' is not a valid
//   floating point value.\nin BeamPitch" CaughtError([] { throw std::bad_alloc(); }) ->
//   "std::bad_alloc."
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "language/language.h"

namespace quorvane {

std::optional<std::string> CaughtError(const std::function<void()>& work,
                                       Language language = Language::kAsAlways);

}  // namespace quorvane
