// The language of the window, by the rule every front end follows
// (language/language_choice.h): the Language menu's choice, remembered in
// the settings, else QUORVANE_LANG, LANGUAGE, LC_ALL, LC_MESSAGES, LANG,
// else the system's UI languages as Qt gives them. Its own texts are
// translated through Qt Linguist (translations/quorvane_*.ts, built in as
// :/i18n/quorvane_*.qm); the designed captions of Form1 stay as they are.
//   settings "language" = "ja"                    -> kJapanese
//   settings "language" = "system", LANG=en_US    -> kEnglish
//   settings unset, LC_ALL=C                      -> kAsAlways (the texts as always)
#pragma once

#include <QSettings>
#include <QString>

#include "language/language.h"

class QCoreApplication;

namespace quorvane {

// The settings key and its values: "system", "en" or "ja".
inline constexpr char kLanguageKey[] = "language";

// The menu's choice: "en", "ja", or "" for the system's.
QString LanguageChoice(const QSettings& settings);
void SetLanguageChoice(QSettings& settings, const QString& code);

Language WindowLanguage(const QSettings& settings);

// Installs the translator of the language (none as always: the window's
// own English stays), replacing one installed before.
void UseWindowLanguage(Language language);

// The language of the translator in place: the readouts' names and notes,
// which the core's catalogues say, follow the window's words.
Language TranslatedLanguage();

}  // namespace quorvane
