/*
 * Runs the work and turns an exception that ends it into box text, trying the tool's Error type
 * first so that its own message and language apply.
 */
#include "app/form/caught_error.h"

#include <exception>

#include "errors/error.h"
#include "errors/error_box_text.h"

namespace quorvane {

std::optional<std::string> CaughtError(const std::function<void()>& work, Language language) {
  try {
    work();
  } catch (const Error& e) {
    return ErrorBoxText(e, language);
  } catch (const std::exception& e) {
    return ErrorBoxText(e.what());
  }
  return std::nullopt;
}

}  // namespace quorvane
