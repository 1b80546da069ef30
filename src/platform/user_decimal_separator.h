// Windows only: the decimal separator of the user's locale as the system
// gives it, GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL), the
// user's own setting in the regional settings included, as UTF-8; the empty
// text when the system gives none.
//   a user with German (Germany) regional settings -> ","
//   English (United States)                        -> "."
#pragma once

#include <string>

namespace quorvane::platform {

std::string UserDecimalSeparator();

}  // namespace quorvane::platform
