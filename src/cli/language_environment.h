// The language quorvane-calc speaks: --lang, else what the environment
// says, by the one rule of language/language_choice.h.
//   {"ms", "a.txt", "--lang", "en"}, LANG=ja_JP.UTF-8 -> kEnglish
//   {"ms", "a.txt"}, LC_ALL=C, LANG=ja_JP.UTF-8      -> kAsAlways
#pragma once

#include <string>
#include <vector>

#include "language/language.h"

namespace quorvane::cli {

Language CommandLineLanguage(const std::vector<std::string>& arguments);

}  // namespace quorvane::cli
