/*
 * Picks the window's language from the saved choice, the environment variables and the system's UI
 * languages, and swaps the Qt translators to match. The installed translators live in one
 * function-local record, so that UseWindowLanguage can remove the previous pair before loading new
 * ones. TranslatedLanguage reports the language last asked for, even when its translation file
 * failed to load.
 */
#include "app/common/window_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <string>
#include <vector>

#include "language/language_choice.h"

namespace quorvane {
namespace {

// The window's translators, owned by the application once installed.
struct Translators {
  QTranslator* own = nullptr;
  QTranslator* qt = nullptr;
  Language language = Language::kAsAlways;
};

Translators& Installed() {
  static Translators translators;
  return translators;
}

void Remove(QTranslator*& translator) {
  if (translator == nullptr) return;
  QCoreApplication::removeTranslator(translator);
  delete translator;
  translator = nullptr;
}

QTranslator* Load(const QString& name, const QString& folder) {
  // Parented to the application. When the file fails to load, the unique_ptr deletes it here and
  // the slot stays null.
  auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
  if (!translator->load(name, folder)) return nullptr;
  QCoreApplication::installTranslator(translator.get());
  return translator.release();
}

}  // namespace

QString LanguageChoice(const QSettings& settings) {
  const QString code = settings.value(QLatin1String(kLanguageKey)).toString();
  // Returns only a code that LanguageFromCode accepts; any other stored text reads as empty, the
  // system's choice.
  return LanguageFromCode(code.toStdString()) ? code : QString();
}

void SetLanguageChoice(QSettings& settings, const QString& code) {
  // Empty is stored as "system", so the key always holds one of its three values.
  settings.setValue(QLatin1String(kLanguageKey), code.isEmpty() ? QStringLiteral("system") : code);
}

Language WindowLanguage(const QSettings& settings) {
  const auto variable = [](const char* name) { return qEnvironmentVariable(name).toStdString(); };
  LanguageSources sources;
  sources.option = LanguageChoice(settings).toStdString();
  sources.quorvane_lang = variable("QUORVANE_LANG");
  sources.language = variable("LANGUAGE");
  sources.lc_all = variable("LC_ALL");
  sources.lc_messages = variable("LC_MESSAGES");
  sources.lang = variable("LANG");
  // Passed in the order Qt gives them.
  for (const QString& name : QLocale::system().uiLanguages()) {
    sources.system.push_back(name.toStdString());
  }
  return ChooseLanguage(sources);
}

void UseWindowLanguage(Language language) {
  Translators& translators = Installed();
  Remove(translators.own);
  Remove(translators.qt);
  translators.language = language;
  // With kAsAlways, both slots stay empty after the removals above.
  if (language == Language::kAsAlways) return;
  const QString code = QString::fromUtf8(LanguageCode(language).data());
  translators.own = Load(QStringLiteral("quorvane_") + code, QStringLiteral(":/i18n"));
  // Qt's own words (the OK button, the file dialogs), where Debian's
  // qt6-translations-l10n put them.
  if (language == Language::kJapanese) {
    translators.qt =
        Load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  }
}

Language TranslatedLanguage() { return Installed().language; }

}  // namespace quorvane
