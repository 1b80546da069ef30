// Which language the tool speaks: the first source that is set decides,
// LANGUAGE only counts under a locale that is no C locale, and the C locale
// keeps the texts as they have always been.
#include "language/language_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/language.h"

namespace quorvane {
namespace {

// Each case pairs the sources with the language expected from them; what is the label printed
// beside any mismatch, so a failure names its case.
struct ChoiceCase {
  const char* what;
  LanguageSources sources;
  Language expected;
};

// The cases show the order: the option, then QUORVANE_LANG, then LANGUAGE, then LC_ALL,
// LC_MESSAGES and LANG, then the system's list. An empty value counts as unset. LANGUAGE only
// decides when the locale is set and is not C, POSIX or C.UTF-8. Unknown names like de_DE mean
// English, but an unknown option is passed over. In a list, unknown entries are skipped and the
// first known one wins: "fr:ja:en" gives Japanese. A list of unknown names only gives English.
TEST(ChooseLanguage, TheFirstSourceThatIsSetDecides) {
  const std::vector<ChoiceCase> cases = {
      {"nothing set", {}, Language::kAsAlways},
      {"LANG Japanese", {.lang = "ja_JP.UTF-8"}, Language::kJapanese},
      {"LANG English", {.lang = "en_US.UTF-8"}, Language::kEnglish},
      {"LANG another language", {.lang = "de_DE.UTF-8"}, Language::kEnglish},
      {"LANG C", {.lang = "C"}, Language::kAsAlways},
      {"LANG POSIX", {.lang = "POSIX"}, Language::kAsAlways},
      {"LANG C.UTF-8", {.lang = "C.UTF-8"}, Language::kAsAlways},
      {"LC_ALL before LANG", {.lc_all = "C", .lang = "ja_JP.UTF-8"}, Language::kAsAlways},
      {"LC_MESSAGES before LANG",
       {.lc_messages = "ja_JP.eucJP", .lang = "en_GB"},
       Language::kJapanese},
      {"LC_ALL before LC_MESSAGES",
       {.lc_all = "en_US.UTF-8", .lc_messages = "ja_JP.UTF-8"},
       Language::kEnglish},
      {"an empty LC_ALL is not set", {.lc_all = "", .lang = "ja_JP.UTF-8"}, Language::kJapanese},
      {"LANGUAGE before the locale",
       {.language = "ja", .lang = "en_US.UTF-8"},
       Language::kJapanese},
      {"LANGUAGE ignored under LC_ALL=C", {.language = "ja", .lc_all = "C"}, Language::kAsAlways},
      {"LANGUAGE ignored under C.UTF-8",
       {.language = "ja", .lc_all = "C.UTF-8"},
       Language::kAsAlways},
      {"LANGUAGE ignored with no locale at all", {.language = "ja"}, Language::kAsAlways},
      {"LANGUAGE: the first known language of the list",
       {.language = "fr:ja:en", .lang = "de_DE"},
       Language::kJapanese},
      {"LANGUAGE of unknown languages only",
       {.language = "fr:de", .lang = "ja_JP.UTF-8"},
       Language::kEnglish},
      {"QUORVANE_LANG before the locale",
       {.quorvane_lang = "ja", .lc_all = "C"},
       Language::kJapanese},
      {"QUORVANE_LANG C keeps the texts as always",
       {.quorvane_lang = "C", .lang = "ja_JP.UTF-8"},
       Language::kAsAlways},
      {"the option before everything",
       {.option = "en", .quorvane_lang = "ja", .lang = "ja_JP"},
       Language::kEnglish},
      {"the option ja under C", {.option = "ja", .lc_all = "C"}, Language::kJapanese},
      {"an option that names no language is no choice",
       {.option = "fr", .lang = "ja_JP.UTF-8"},
       Language::kJapanese},
      {"the system's languages when no variable is set",
       {.system = {"ja-JP", "en-US"}},
       Language::kJapanese},
      {"the system's first known language",
       {.system = {"fr-FR", "en-US", "ja-JP"}},
       Language::kEnglish},
      {"a variable before the system's languages",
       {.lang = "C", .system = {"ja-JP"}},
       Language::kAsAlways},
      {"the letter case of a name", {.lang = "JA_jp.utf8"}, Language::kJapanese},
      {"a name that only starts like ja", {.lang = "jam"}, Language::kEnglish},
  };
  // EXPECT_EQ keeps going after a mismatch, so one run reports every failing case.
  for (const ChoiceCase& c : cases) {
    EXPECT_EQ(ChooseLanguage(c.sources), c.expected) << c.what;
  }
}

// The language part ends at '-', '_', '.' or '@' and is read without regard to case. An empty name
// is no language, and C with a modifier still keeps the texts as always. Any other name, such as
// pt_BR, means English.
TEST(LanguageOfName, NamesOfLocalesAndLanguages) {
  EXPECT_EQ(LanguageOfName(""), std::nullopt);
  EXPECT_EQ(LanguageOfName("ja"), Language::kJapanese);
  EXPECT_EQ(LanguageOfName("ja-JP"), Language::kJapanese);
  EXPECT_EQ(LanguageOfName("ja_JP@modifier"), Language::kJapanese);
  EXPECT_EQ(LanguageOfName("C@modifier"), Language::kAsAlways);
  EXPECT_EQ(LanguageOfName("en"), Language::kEnglish);
  EXPECT_EQ(LanguageOfName("pt_BR.UTF-8"), Language::kEnglish);
}

// The two named languages go to a code and back unchanged. kAsAlways has the empty code, which
// maps to no language, so the option cannot pick it. "EN" is refused: codes must match exactly,
// unlike locale names.
TEST(LanguageCode, TheCodesOfTheOptionBothWays) {
  for (const Language language : {Language::kEnglish, Language::kJapanese}) {
    EXPECT_EQ(LanguageFromCode(LanguageCode(language)), language);
  }
  EXPECT_EQ(LanguageCode(Language::kAsAlways), "");
  EXPECT_EQ(LanguageFromCode(""), std::nullopt);
  EXPECT_EQ(LanguageFromCode("EN"), std::nullopt);
}

}  // namespace
}  // namespace quorvane
