/*
 * Gathers every source of the language choice (the --lang option, the language environment
 * variables and the system's interface languages) and hands them to ChooseLanguage, which alone
 * weighs them.
 */
#include "cli/language_environment.h"

#include "cli/calc_command.h"
#include "language/language_choice.h"
#include "platform/user_languages.h"

namespace quorvane::cli {

Language CommandLineLanguage(const std::vector<std::string>& arguments) {
  const platform::LanguageVariables variables = platform::ReadLanguageVariables();
  LanguageSources sources;
  // Without --lang the option source is the empty text.
  sources.option = LangOptionText(arguments).value_or("");
  sources.quorvane_lang = variables.quorvane_lang;
  sources.language = variables.language;
  sources.lc_all = variables.lc_all;
  sources.lc_messages = variables.lc_messages;
  sources.lang = variables.lang;
  sources.system = platform::UserInterfaceLanguages();
  return ChooseLanguage(sources);
}

}  // namespace quorvane::cli
