/*
 * Copies strerror's text into a string before another call can change it.
 */
#include <cstring>

#include "platform/system_error_text.h"

namespace quorvane::platform {

std::string SystemErrorText(int error_code) { return std::strerror(error_code); }

}  // namespace quorvane::platform
