// The one place where the window catches what ends an action ("Load",
// "draw", "CalMS", "CalHS") or a menu command (a save, the export, the
// report): the work runs, and the error that ended it becomes its message,
// for the error box. The tool's own errors carry their exact text; any other
// exception its what(), so that no failure passes unshown.
//
//   CaughtError([] {})                                    -> none
//   CaughtError([] { throw ConversionError("'x' は ..."); }) -> "'x' は ..."
//   CaughtError([] { throw std::bad_alloc(); })           -> "std::bad_alloc"
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace quorvane {

std::optional<std::string> CaughtError(const std::function<void()>& work);

}  // namespace quorvane
