/*
 * Asks the system for a code's message and trims its ending, falling back to "error N".
 */
#include <windows.h>

#include <string>

#include "platform/system_error_text.h"
#include "platform/utf16.h"

namespace quorvane::platform {

std::string SystemErrorText(int error_code) {
  wchar_t* buffer = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(error_code), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  // A code the system has no text for gives "error 1234".
  if (length == 0 || buffer == nullptr) return "error " + std::to_string(error_code);
  std::wstring text(buffer, length);
  // FORMAT_MESSAGE_ALLOCATE_BUFFER makes the system allocate buffer, which must be freed with
  // LocalFree.
  LocalFree(buffer);
  // The system's text ends with ".\r\n", removed here.
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ' ||
                           text.back() == L'.')) {
    text.pop_back();
  }
  return Utf8FromWide(text);
}

}  // namespace quorvane::platform
