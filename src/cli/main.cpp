// quorvane-calc: the actions of the window from a script, through the same
// core, for many profiles at a time and for checking results without a
// display.
#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/calc_command.h"
#include "cli/calc_files.h"
#include "cli/import_run.h"
#include "cli/language_environment.h"
#include "cli/locale_separator.h"
#include "numbers/number_format.h"
#include "numbers/x87_control_word.h"
#include "platform/command_line.h"
#include "platform/standard_streams.h"
#if defined(_WIN32)
#include "platform/user_decimal_separator.h"
#endif

namespace {

// The same number format as the window: the locale's, "." for C. On Linux
// (and under Node) the locale's name is looked up in the table made from the
// locale data the window reads through Qt, which locale_separator_test holds
// to Qt's answer for every locale; on Windows the user's setting.
quorvane::NumberFormat LocaleNumberFormat() {
#if defined(_WIN32)
  return quorvane::NumberFormat::FromLocaleSetting(quorvane::platform::UserDecimalSeparator());
#else
  return quorvane::NumberFormat::FromLocaleSetting(
      quorvane::cli::LocaleDecimalSeparator(quorvane::cli::NumericLocaleName()));
#endif
}

constexpr int kErrorStatus = 1;
constexpr int kUsageStatus = 2;

using quorvane::platform::StandardStream;

bool WriteAll(StandardStream stream, std::string_view text) {
  return quorvane::platform::WriteToStandardStream(stream, text);
}

int Run(const std::vector<std::string>& arguments) {
  using quorvane::cli::ParsedCommandLine;
  const quorvane::Language language = quorvane::cli::CommandLineLanguage(arguments);
  ParsedCommandLine parsed = quorvane::cli::ParseCommandLine(arguments, language);
  const quorvane::NumberFormat format = LocaleNumberFormat();
  if (parsed.kind == ParsedCommandLine::Kind::kRun) {
    if (auto problem = quorvane::cli::RotationTimeProblem(parsed.command, format)) {
      parsed.kind = ParsedCommandLine::Kind::kUsageError;
      parsed.problem = std::move(*problem);
    }
  }
  switch (parsed.kind) {
    case ParsedCommandLine::Kind::kHelp:
      return WriteAll(StandardStream::kOutput, parsed.help) ? 0 : kErrorStatus;
    case ParsedCommandLine::Kind::kVersion:
      return WriteAll(StandardStream::kOutput, "quorvane-calc " QUORVANE_VERSION "\n")
                 ? 0
                 : kErrorStatus;
    case ParsedCommandLine::Kind::kUsageError:
      WriteAll(StandardStream::kError,
               "quorvane-calc: " + parsed.problem + "\n" + quorvane::cli::UsageText(language));
      return kUsageStatus;
    case ParsedCommandLine::Kind::kRun:
      break;
  }
  if (parsed.command.action == quorvane::cli::CalcAction::kImport) {
    return quorvane::cli::RunImportCommand(parsed.command, format);
  }
  return quorvane::cli::RunCalcFiles(parsed.command, format);
}

}  // namespace

int main(int argc, char** argv) {
  quorvane::EnsureX87ControlWord();
  quorvane::platform::UseBinaryStandardStreams();
  try {
    return Run(quorvane::platform::CommandLineArguments(argc, argv));
  } catch (const std::exception& error) {
    WriteAll(StandardStream::kError, std::string("quorvane-calc: ") + error.what() + "\n");
    return kErrorStatus;
  }
}
