/*
 * Maps Language values to and from their two-letter codes; kAsAlways has no code, so it maps to
 * the empty string and no code yields it.
 */
#include "language/language.h"

namespace quorvane {

std::optional<Language> LanguageFromCode(std::string_view code) {
  if (code == "en") return Language::kEnglish;
  if (code == "ja") return Language::kJapanese;
  return std::nullopt;
}

std::string_view LanguageCode(Language language) {
  switch (language) {
    case Language::kEnglish:
      return "en";
    case Language::kJapanese:
      return "ja";
    case Language::kAsAlways:
      break;
  }
  return "";
}

}  // namespace quorvane
