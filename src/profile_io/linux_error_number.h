// The number an operating-system error has on Linux, for the loader's
// "I/O エラー (n)": the program shows the same number on every build. Where
// the C library numbers its errors as Linux does, that is the number itself;
// Emscripten's C library (musl with WASI's numbering) numbers them otherwise,
// and there the name decides.
//   LinuxErrorNumber(EISDIR) -> 21    (Emscripten's EISDIR is 31)
//   LinuxErrorNumber(ENAMETOOLONG) -> 36
// A number that names no error of Linux is returned unchanged.
#pragma once

namespace quorvane {

#if !defined(_WIN32)
// By the errors' names, on every build but Windows (whose file errors carry
// Windows' codes): the C library's number of a Linux error name to Linux's
// number of it.
int TranslateToLinuxErrorNumber(int error_number);
#endif

#if defined(__EMSCRIPTEN__)
inline int LinuxErrorNumber(int error_number) { return TranslateToLinuxErrorNumber(error_number); }
#else
constexpr int LinuxErrorNumber(int error_number) { return error_number; }
#endif

}  // namespace quorvane
