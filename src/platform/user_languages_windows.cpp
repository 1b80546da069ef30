/*
 * Reads the user's language choices on Windows: five environment variables that may name a
 * language, and the system's list of preferred interface languages in its own order. Each call to
 * the Windows API happens twice, once to learn the size needed and once to fill a buffer of that
 * size, and every text is handed on as UTF-8.
 */
#include <windows.h>

#include "platform/user_languages.h"
#include "platform/utf16.h"

namespace quorvane::platform {
namespace {

// The variable as UTF-8, or "" where it is not set.
std::string Variable(const wchar_t* name) {
  const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
  // The size counts the ending NUL, so 1 or less (0 for an unset variable) leaves no text to read.
  if (size <= 1) return {};
  std::wstring value(size, L'\0');
  const DWORD length = GetEnvironmentVariableW(name, value.data(), size);
  // A length of size or more means the buffer was too small, the variable having grown between the
  // calls; it then reads as unset.
  if (length == 0 || length >= size) return {};
  value.resize(length);
  return Utf8FromWide(value);
}

}  // namespace

LanguageVariables ReadLanguageVariables() {
  return {Variable(L"QUORVANE_LANG"), Variable(L"LANGUAGE"), Variable(L"LC_ALL"),
          Variable(L"LC_MESSAGES"), Variable(L"LANG")};
}

std::vector<std::string> UserInterfaceLanguages() {
  ULONG count = 0;
  ULONG size = 0;
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0) {
    return {};
  }
  // A list of NUL-ended names, ended by one more NUL.
  std::wstring names(size, L'\0');
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size)) return {};
  std::vector<std::string> languages;
  std::size_t start = 0;
  // Stops at the empty name made by the list's final NUL, or at the buffer's end.
  while (start < names.size() && names[start] != L'\0') {
    const std::size_t end = names.find(L'\0', start);
    languages.push_back(Utf8FromWide(std::wstring_view(names).substr(start, end - start)));
    start = end + 1;
  }
  return languages;
}

}  // namespace quorvane::platform
