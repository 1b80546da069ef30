// The texts of quorvane-calc --help: one for the program, listing every
// action and option, and one per action with the options it takes.
#pragma once

#include <string>

#include "cli/calc_command.h"
#include "language/language.h"

namespace quorvane::cli {

// English for the texts as always, as the help has always been.
std::string HelpText(Language language = Language::kAsAlways);

// "quorvane-calc ms --help": the action's synopsis and options.
std::string ActionHelpText(CalcAction action, Language language = Language::kAsAlways);

}  // namespace quorvane::cli
