#include "app/form/caught_error.h"

#include <exception>

#include "errors/error.h"

namespace quorvane {

std::optional<std::string> CaughtError(const std::function<void()>& work) {
  try {
    work();
  } catch (const Error& e) {
    return e.message();
  } catch (const std::exception& e) {
    return std::string(e.what());
  }
  return std::nullopt;
}

}  // namespace quorvane
