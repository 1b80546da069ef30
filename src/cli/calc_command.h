// The command line of quorvane-calc: one action, its options and one or
// more profile files.
//
//   quorvane-calc draw [OPTION]... [--] FILE...
//   quorvane-calc ms [OPTION]... [--] FILE...
//   quorvane-calc hs [OPTION]... [--] FILE...
//   quorvane-calc import FILE [OPTION]... [-o OUT]
//
// A text option takes its text from the next argument ("--pitch -1") or
// after "=" ("--pitch=-1"); texts are kept byte for byte, the empty text too
// ("--slice-width=" or "--slice-width ''"). FILE "-" is standard input; after
// "--" every argument is a FILE, even one named like an option.
//   {"ms", "a.txt", "--pitch", "1.5", "--summary"}
//     -> run CalMS on a.txt with EditBP "1.5", printing the summary
//   {"ms", "a.txt", "-p", "1.5"} -> usage error "unknown option '-p'"
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/import_settings.h"
#include "language/language.h"
#include "numbers/number_format.h"
#include "workspace/field.h"
#include "workspace/profile_quantity.h"

namespace quorvane::cli {

// kImport writes a profile file from what an instrument or a spreadsheet
// wrote (cli/import_run.h); the others are the window's actions.
enum class CalcAction { kDraw, kMultipleScans, kHelicalScan, kImport };

// How the accumulated profile is written: the clipboard text, or CSV.
enum class ProfileFormat { kTsv, kCsv };

// What each file's run prints.
enum class CalcOutput {
  kProfile,   // ms and hs: the accumulated profile
  kSummary,   // draw, or --summary: PeakValue and FWHM(mm) lines
  kReadouts,  // --readouts: section.key TAB value lines, then notes
  kJson,      // --json: the readouts as one JSON object
};

struct CalcCommand {
  CalcAction action = CalcAction::kDraw;
  std::vector<std::string> files;
  std::vector<std::pair<Field, std::string>> field_texts;  // in the order given
  bool summary = false;
  bool readouts = false;
  bool json = false;
  ProfileFormat format = ProfileFormat::kTsv;
  std::optional<std::string> output;         // -o, --output FILE
  std::optional<std::string> output_folder;  // --output-dir DIR
  // --quantity: what the profile's second column holds (the readouts' units).
  ProfileQuantity quantity = ProfileQuantity::kDoseRate;
  bool quantity_given = false;  // else an import's dose unit decides it
  // --rotation-time: the text of one rotation's exposure time in seconds;
  // with a dose-rate profile it adds the readouts' dose section.
  std::optional<std::string> rotation_time;
  // import, or draw, ms and hs with --import: each FILE is imported into the
  // table instead of loaded.
  std::optional<ImportSettings> import;
  bool report = false;  // import --report
  // The language of its messages, notes and help: --lang, else the
  // environment's (cli/language_environment.h).
  Language language = Language::kAsAlways;

  CalcOutput Output() const;
};

struct ParsedCommandLine {
  enum class Kind { kRun, kHelp, kVersion, kUsageError } kind = Kind::kUsageError;
  CalcCommand command;
  std::string help;     // for help: the text to print
  std::string problem;  // for a usage error: what is wrong
};

// --lang en|ja, an option of every action; the language it names, else
// the environment's, says the help and the usage errors.
inline constexpr std::string_view kLangOption = "--lang";

// Usage errors and help in `language`; the command carries it.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                                   Language language = Language::kAsAlways);

// The text of the last --lang before "--", or none, read before the
// command line is parsed so that the parse speaks that language:
//   {"ms", "a.txt", "--lang", "ja"} -> "ja"; {"ms", "--", "--lang"} -> none
std::optional<std::string> LangOptionText(const std::vector<std::string>& arguments);

// The usage error of a --rotation-time text that is no positive number of
// seconds in the locale's format, or none: "--rotation-time takes a positive
// number of seconds, not '0'".
std::optional<std::string> RotationTimeProblem(const CalcCommand& command,
                                               const NumberFormat& format);

// The synopsis that a usage error shows after the problem.
std::string UsageText(Language language = Language::kAsAlways);

}  // namespace quorvane::cli
