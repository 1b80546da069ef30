// Standard input, output and error carry bytes unchanged. On Windows the C
// run-time opens them in text mode, which would write the profile text's
// "\r\n" as CR CR LF and drop a Ctrl-Z read from a pipe: they are switched
// to binary mode, so every byte is the one written. Nothing to do on POSIX.
#pragma once

#include <string_view>

namespace quorvane::platform {

// Called once at the program's start, before anything is read or written.
void UseBinaryStandardStreams();

enum class StandardStream { kOutput, kError };

// Writes all of the text, in one system call where the system allows it, so
// that the lines of parallel runs appending to one file (or one pipe, up to
// 4 KiB) do not mix; false when a write failed. On Windows a console shows
// the UTF-8 text as its characters (WriteConsoleW); a file or a pipe
// receives the bytes.
//   WriteToStandardStream(StandardStream::kOutput, "-120\t0.0307\r\n") -> true
bool WriteToStandardStream(StandardStream stream, std::string_view text);

}  // namespace quorvane::platform
