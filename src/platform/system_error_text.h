// The system's own words for one of its error codes, as UTF-8 without a
// line end or a closing full stop, for the messages of files the command
// line writes: strerror(errno) on POSIX, FormatMessageW(GetLastError()) on
// Windows.
//   SystemErrorText(ENOTDIR), POSIX -> "Not a directory"
//   SystemErrorText(3), an English Windows
//                           -> "The system cannot find the path specified"
#pragma once

#include <string>

namespace quorvane::platform {

std::string SystemErrorText(int error_code);

}  // namespace quorvane::platform
