#include <windows.h>

#include "platform/user_decimal_separator.h"
#include "platform/utf16.h"

namespace quorvane::platform {

std::string UserDecimalSeparator() {
  // The longest the system allows for LOCALE_SDECIMAL, with its NUL.
  wchar_t separator[4] = {};
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 4);
  if (length <= 1) return {};
  return Utf8FromWide(std::wstring_view(separator, static_cast<std::size_t>(length - 1)));
}

}  // namespace quorvane::platform
