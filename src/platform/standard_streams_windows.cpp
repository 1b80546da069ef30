/*
 * Writes standard output or error on Windows. A console gets UTF-16 through WriteConsoleW, and
 * anything else gets the raw bytes. Either path loops until all is written or a call writes
 * nothing.
 */
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "platform/standard_streams.h"
#include "platform/utf16.h"

namespace quorvane::platform {
namespace {

bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  // GetConsoleMode succeeds only for a console handle, so redirected files and pipes fail here.
  return GetConsoleMode(handle, &mode) != 0;
}

bool WriteToConsole(HANDLE console, std::string_view text) {
  std::wstring wide = WideFromUtf8(text);
  std::wstring_view rest = wide;
  while (!rest.empty()) {
    DWORD written = 0;
    // Each WriteConsoleW call takes at most 16384 UTF-16 units; the loop continues from what was
    // written.
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(rest.size(), 1u << 14));
    if (!WriteConsoleW(console, rest.data(), wanted, &written, nullptr) || written == 0) {
      return false;
    }
    rest.remove_prefix(written);
  }
  return true;
}

bool WriteBytes(HANDLE handle, std::string_view text) {
  while (!text.empty()) {
    DWORD written = 0;
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(text.size(), 1u << 30));
    if (!WriteFile(handle, text.data(), wanted, &written, nullptr) || written == 0) return false;
    text.remove_prefix(written);
  }
  return true;
}

}  // namespace

void UseBinaryStandardStreams() {
  // _O_BINARY stops the run-time from turning "\n" into "\r\n" and from treating Ctrl-Z as an end.
  for (std::FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
}

bool WriteToStandardStream(StandardStream stream, std::string_view text) {
  const HANDLE handle =
      GetStdHandle(stream == StandardStream::kOutput ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
  // A process without that standard handle gets null or INVALID_HANDLE_VALUE, and the write fails.
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return false;
  return IsConsole(handle) ? WriteToConsole(handle, text) : WriteBytes(handle, text);
}

}  // namespace quorvane::platform
