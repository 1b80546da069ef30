// What the system says about the user's language, for the language choice
// (language/language_choice.h): the variables that name it, read as they
// are, and the user's user-interface languages.
//   QUORVANE_LANG unset, LANG=ja_JP.UTF-8 -> {.quorvane_lang "", .lang "ja_JP.UTF-8"}
//   UserInterfaceLanguages() on a Windows set to Japanese then English
//     -> {"ja-JP", "en-US"}; on POSIX systems -> {} (the locale variables say it)
#pragma once

#include <string>
#include <vector>

namespace quorvane::platform {

struct LanguageVariables {
  std::string quorvane_lang;
  std::string language;
  std::string lc_all;
  std::string lc_messages;
  std::string lang;
};

LanguageVariables ReadLanguageVariables();

// Preferred first, as BCP 47 names; empty where the system has no such list.
std::vector<std::string> UserInterfaceLanguages();

}  // namespace quorvane::platform
