// UTF-8 and the UTF-16 of the Windows API, converted by the system
// (MultiByteToWideChar, WideCharToMultiByte). Windows only. Text that is not
// valid in its encoding has each faulty sequence replaced by U+FFFD.
//   WideFromUtf8("Dosis \xC3\xBC.txt") -> L"Dosis \u00FC.txt"
//   Utf8FromWide(L"\u6E2C\u5B9A")      -> "\xE6\xB8\xAC\xE5\xAE\x9A"
#pragma once

#include <string>
#include <string_view>

namespace quorvane::platform {

std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);

}  // namespace quorvane::platform
