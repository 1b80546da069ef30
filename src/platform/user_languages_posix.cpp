/*
 * Reads the language variables from the environment on POSIX.
 */
#include <cstdlib>

#include "platform/user_languages.h"

namespace quorvane::platform {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable reads as empty.
  return value == nullptr ? std::string() : std::string(value);
}

}  // namespace

LanguageVariables ReadLanguageVariables() {
  return {Variable("QUORVANE_LANG"), Variable("LANGUAGE"), Variable("LC_ALL"),
          Variable("LC_MESSAGES"), Variable("LANG")};
}

// POSIX keeps no list of interface languages; the locale variables carry it.
std::vector<std::string> UserInterfaceLanguages() { return {}; }

}  // namespace quorvane::platform
