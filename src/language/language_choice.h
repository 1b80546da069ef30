// Which language the tool speaks, by one rule in every front end. The front
// end passes what it was told (its option or menu, the environment's
// variables, the system's user-interface languages); this reads nothing of
// its own. The first source that is set decides:
//
//   1. the option: --lang en|ja, the window's or the web page's menu;
//   2. QUORVANE_LANG;
//   3. LANGUAGE, a colon-separated list in order of preference, but only
//      where the locale (below) is no C or POSIX locale, as gettext reads
//      it: LC_ALL=C gives the as-always texts even on a desktop that sets
//      LANGUAGE;
//   4. the locale: the first of LC_ALL, LC_MESSAGES and LANG that is set;
//   5. the system's user-interface languages, preferred first, where no
//      variable is set (Windows' UI language, the browser's languages);
//   6. nothing set at all: the as-always texts.
//
// A value is set when it is not empty. One value gives Japanese when it
// names Japanese ("ja", "ja_JP.UTF-8", "ja-JP", "ja_JP.eucJP"), the
// as-always texts for the C locale ("C", "POSIX", "C.UTF-8"), and English
// for any other language ("en_US.UTF-8", "de_DE", "fr"). In a list the
// first entry that names English or Japanese, or the C locale, decides, as
// a language with a catalogue wins over one without; a list of other
// languages only gives English.
//
//   {.lang = "ja_JP.UTF-8"}                          -> kJapanese
//   {.lc_all = "C", .lang = "ja_JP.UTF-8"}           -> kAsAlways
//   {.language = "fr:ja", .lang = "de_DE.UTF-8"}     -> kJapanese
//   {.language = "ja", .lc_all = "C.UTF-8"}          -> kAsAlways
//   {.option = "en", .lang = "ja_JP.UTF-8"}          -> kEnglish
//   {.system = {"ja-JP", "en-US"}}                   -> kJapanese
//   {}                                               -> kAsAlways
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "language/language.h"

namespace quorvane {

struct LanguageSources {
  std::string option = {};  // "en", "ja", or empty: the system's choice
  std::string quorvane_lang = {};
  std::string language = {};
  std::string lc_all = {};
  std::string lc_messages = {};
  std::string lang = {};
  std::vector<std::string> system = {};
};

Language ChooseLanguage(const LanguageSources& sources);

// The language one locale or language name gives, or none for "":
// "ja_JP.UTF-8" -> kJapanese, "C.UTF-8" -> kAsAlways, "en_GB" -> kEnglish.
std::optional<Language> LanguageOfName(std::string_view name);

}  // namespace quorvane
