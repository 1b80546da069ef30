#include "language/language_choice.h"

#include <cctype>

namespace quorvane {
namespace {

enum class NameKind { kEmpty, kCLocale, kJapanese, kEnglish, kOther };

bool IsNameEnd(char c) { return c == '_' || c == '-' || c == '.' || c == '@'; }

// Whether the name is `language` ("ja") alone or followed by a territory,
// a code set or a modifier, in any letter case.
bool Names(std::string_view name, std::string_view language) {
  if (name.size() < language.size()) return false;
  for (std::size_t i = 0; i < language.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(name[i])) != language[i]) return false;
  }
  return name.size() == language.size() || IsNameEnd(name[language.size()]);
}

NameKind KindOf(std::string_view name) {
  if (name.empty()) return NameKind::kEmpty;
  if (name == "POSIX" || name == "C" || name.starts_with("C.") || name.starts_with("C@")) {
    return NameKind::kCLocale;
  }
  if (Names(name, "ja")) return NameKind::kJapanese;
  if (Names(name, "en")) return NameKind::kEnglish;
  return NameKind::kOther;
}

// The first entry that names English, Japanese or the C locale decides;
// other languages alone give English; an empty list says nothing.
std::optional<Language> LanguageOfList(const std::vector<std::string_view>& entries) {
  bool other = false;
  for (const std::string_view entry : entries) {
    switch (KindOf(entry)) {
      case NameKind::kCLocale:
        return Language::kAsAlways;
      case NameKind::kJapanese:
        return Language::kJapanese;
      case NameKind::kEnglish:
        return Language::kEnglish;
      case NameKind::kOther:
        other = true;
        break;
      case NameKind::kEmpty:
        break;
    }
  }
  if (other) return Language::kEnglish;
  return std::nullopt;
}

std::vector<std::string_view> ColonList(std::string_view list) {
  std::vector<std::string_view> entries;
  while (true) {
    const std::size_t colon = list.find(':');
    entries.push_back(list.substr(0, colon));
    if (colon == std::string_view::npos) return entries;
    list.remove_prefix(colon + 1);
  }
}

// The first of LC_ALL, LC_MESSAGES and LANG that is set, or "".
std::string_view Locale(const LanguageSources& sources) {
  for (const std::string* value : {&sources.lc_all, &sources.lc_messages, &sources.lang}) {
    if (!value->empty()) return *value;
  }
  return "";
}

// LANGUAGE counts where the messages' locale is a language's, not C's:
// from a variable, or else from the system.
bool LanguageListCounts(const LanguageSources& sources) {
  const std::string_view locale = Locale(sources);
  if (!locale.empty()) return KindOf(locale) != NameKind::kCLocale;
  for (const std::string& entry : sources.system) {
    if (!entry.empty()) return KindOf(entry) != NameKind::kCLocale;
  }
  return false;
}

}  // namespace

std::optional<Language> LanguageOfName(std::string_view name) {
  switch (KindOf(name)) {
    case NameKind::kEmpty:
      return std::nullopt;
    case NameKind::kCLocale:
      return Language::kAsAlways;
    case NameKind::kJapanese:
      return Language::kJapanese;
    case NameKind::kEnglish:
    case NameKind::kOther:
      break;
  }
  return Language::kEnglish;
}

Language ChooseLanguage(const LanguageSources& sources) {
  if (const auto chosen = LanguageFromCode(sources.option)) return *chosen;
  if (const auto chosen = LanguageOfList(ColonList(sources.quorvane_lang))) return *chosen;
  if (LanguageListCounts(sources)) {
    if (const auto chosen = LanguageOfList(ColonList(sources.language))) return *chosen;
  }
  if (const auto chosen = LanguageOfName(Locale(sources))) return *chosen;
  const std::vector<std::string_view> system(sources.system.begin(), sources.system.end());
  return LanguageOfList(system).value_or(Language::kAsAlways);
}

}  // namespace quorvane
