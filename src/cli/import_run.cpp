/*
 * Runs the import from the command line, and also fills a workspace's table from an import for the
 * other actions. Run reads the file's bytes and imports them with options built from the settings.
 * It then fills a scratch in-memory table, types the option texts in, decides whether the slice
 * number can head the saved file and builds the report. Any Error in those steps becomes an error
 * box on standard error. Only after that come the note, the output file and the text on standard
 * output, in that order.
 */
#include "cli/import_run.h"

#include <optional>
#include <string_view>

#include "analysis/draw_measured_profile.h"
#include "cli/import_report_output.h"
#include "cli/standard_input_copy.h"
#include "errors/error.h"
#include "errors/error_box_text.h"
#include "errors/messages.h"
#include "import/import_profile.h"
#include "import/imported_table.h"
#include "platform/standard_streams.h"
#include "profile_io/atomic_file.h"
#include "profile_io/file_bytes.h"
#include "profile_io/header_line.h"
#include "profile_io/save_profile_table.h"
#include "workspace/memory_workspace.h"
#include "workspace/profile_table.h"

namespace quorvane::cli {
namespace {

// The status of every failure path in Run.
constexpr int kErrorStatus = 1;

using platform::StandardStream;

bool WriteAll(StandardStream stream, std::string_view text) {
  return platform::WriteToStandardStream(stream, text);
}

ImportedProfile ImportFile(const ImportSettings& settings, const std::string& path,
                           const NumberFormat& format) {
  const ImportOptions options = ToImportOptions(settings, format);
  return ImportProfile(ReadFileBytes(path), options, format);
}

// The loader's header test on a text, with a text that is no number as "no".
bool PassesHeaderTest(std::string_view text, const NumberFormat& format) {
  // IsHeaderLine can throw on a text that is no number, and such a text counts as no header.
  try {
    return IsHeaderLine(text, format);
  } catch (const Error&) {
    return false;
  }
}

struct WrittenProfile {
  std::string text;
  bool header_line = false;
  std::optional<Message> note;  // a slice number that no header line can carry
};

// The profile file's text, as the table save writes it.
WrittenProfile ProfileFile(const CalcCommand& command, const ImportedProfile& imported,
                           const std::string& file, const NumberFormat& format) {
  // A scratch workspace, so that the text matches what the table save writes for the same table.
  MemoryWorkspace workspace(format);
  FillTableWithImport(workspace, imported, file);
  for (const auto& [field, text] : command.field_texts) workspace.SetFieldText(field, text);
  WrittenProfile written;
  const std::string slice_number = workspace.FieldText(Field::kEditSN);
  // The slice number field alone decides whether the saved file gets the slice width, slice number
  // header line.
  written.header_line = PassesHeaderTest(slice_number, format);
  if (!written.header_line) {
    // With no header line, row 1's dose is tested: if it passes, "Load" would take that row as a
    // header, so the import is refused.
    const std::string first_dose = workspace.CellText(kDoseRateColumn, 1);
    if (PassesHeaderTest(first_dose, format)) {
      throw RefusalError(Say(MessageId::kImportFirstDoseReadAsHeader, first_dose));
    }
    // A slice number was typed in but cannot head the file; this is only noted, not refused.
    if (!slice_number.empty()) written.note = Say(MessageId::kImportNoHeaderLine, slice_number);
  }
  written.text = ProfileTableFileText(workspace);
  return written;
}

std::string Report(const CalcCommand& command, const std::string& file,
                   const ImportedProfile& imported, bool header_line, const NumberFormat& format) {
  if (command.json) return ImportReportJson(file, imported.report, header_line);
  return ImportReportLines(file, imported.report, header_line, format);
}

int Run(const CalcCommand& command, const std::string& path, const NumberFormat& format) {
  const Language language = command.language;
  const std::string& file = command.files.front();
  std::string report;
  WrittenProfile written;
  try {
    // The bytes come from path, which may be the standard-input copy, while the table and the
    // report use file, the name given on the command line.
    const ImportedProfile imported = ImportFile(*command.import, path, format);
    written = ProfileFile(command, imported, file, format);
    report = Report(command, file, imported, written.header_line, format);
  } catch (Error& error) {
    // A copy of standard input is named as standard input.
    if (error.place() && path != file) {
      // A place naming the copy's path is rewritten to read as the standard-input message text.
      error.set_place(ReplaceVerbatim(*error.place(), path, Say(MessageId::kStandardInput)));
    }
    WriteAll(StandardStream::kError, ErrorBoxText(error, language) + "\n");
    return kErrorStatus;
  }
  // The note is printed only once every step has succeeded, before anything is written.
  if (written.note)
    WriteAll(
        StandardStream::kError,
        "quorvane-calc: " + MessageText(Say(MessageId::kCliNote, *written.note), language) + "\n");
  const bool report_wanted = command.report || command.json;
  // The output file is written before standard output, so a failed write returns before any report
  // is printed.
  if (command.output) {
    try {
      WriteFileAtomically(*command.output, written.text);
    } catch (const FileWriteError& failure) {
      WriteAll(StandardStream::kError,
               "quorvane-calc: " + MessageText(failure.statement(), language) + "\n");
      return kErrorStatus;
    }
  }
  // With --report or --json the report is shown. Otherwise the profile text goes to standard
  // output only when no -o was given, so -o alone prints nothing.
  const std::string& shown = report_wanted ? report : written.text;
  if ((report_wanted || !command.output) && !WriteAll(StandardStream::kOutput, shown)) {
    WriteAll(StandardStream::kError,
             "quorvane-calc: " +
                 MessageText(Say(MessageId::kCliCannotWriteStandardOutput), language) + "\n");
    return kErrorStatus;
  }
  return 0;
}

}  // namespace

ImportedIntoTable ImportIntoTable(Workspace& workspace, const ImportSettings& settings,
                                  const std::string& path) {
  const ImportedProfile imported = ImportFile(settings, path, workspace.number_format());
  FillTableWithImport(workspace, imported, path);
  // The quantity comes from the import's dose unit; the caller decides whether --quantity
  // overrides it.
  const ProfileQuantity quantity = imported.report.units.dose.quantity;
  return {DrawMeasuredProfile(workspace), quantity};
}

int RunImportCommand(const CalcCommand& command, const NumberFormat& format) {
  // "-" names standard input, which is copied to a file that stays held until Run returns.
  if (command.files.front() != "-") return Run(command, command.files.front(), format);
  const StandardInputCopy input;
  return Run(command, input.path(), format);
}

}  // namespace quorvane::cli
