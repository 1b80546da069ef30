// The three ways the tool speaks. Japanese and English are two complete
// languages; "as always" is what the tool has always printed, byte for byte:
// the platform's Japanese messages for the four errors and the file errors,
// its own English texts everywhere else, and no line saying where an error
// happened. Stored outputs, scripts and test runs under LC_ALL=C keep seeing
// exactly that.
//   LanguageFromCode("ja") -> kJapanese; LanguageFromCode("fr") -> none
//   LanguageCode(Language::kEnglish) -> "en"
#pragma once

#include <optional>
#include <string_view>

namespace quorvane {

enum class Language { kAsAlways, kEnglish, kJapanese };

// "en" or "ja", as --lang and the menus name them.
std::optional<Language> LanguageFromCode(std::string_view code);

// "en", "ja", or "" for the as-always texts.
std::string_view LanguageCode(Language language);

}  // namespace quorvane
