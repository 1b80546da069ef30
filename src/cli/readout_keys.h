// Every readout key that --readouts and --json print, with its unit and its
// definition in one line each, for --help and the README; the accumulated
// keys only where the action accumulates:
//   "  measured.ctdi100<spaces>value<spaces>integral over c +/- 50 mm / W\n"
#pragma once

#include <string>

#include "language/language.h"

namespace quorvane::cli {

// The definitions in Japanese for Language::kJapanese, else in English.
std::string ReadoutKeysText(bool with_accumulated, Language language = Language::kAsAlways);

}  // namespace quorvane::cli
