#include "cli/calc_run.h"

#include <optional>

#include "accumulation/accumulation_record.h"
#include "accumulation/profile_csv.h"
#include "accumulation/scan_actions.h"
#include "analysis/draw_measured_profile.h"
#include "analysis/measured_profile.h"
#include "cli/import_run.h"
#include "cli/readout_output.h"
#include "errors/error.h"
#include "errors/error_box_text.h"
#include "errors/messages.h"
#include "profile_io/load_profile_file.h"
#include "readouts/accumulated_readouts.h"
#include "readouts/dose_readouts.h"
#include "readouts/measured_readouts.h"
#include "workspace/memory_workspace.h"
#include "workspace/profile_quantity.h"

namespace quorvane::cli {
namespace {

// What the action measured and accumulated, for the readouts: the profile
// that draw (Load's, or the draw action's) measured, and the record of an
// accumulation that reached its output.
struct ActionResults {
  MeasuredProfile measured;
  std::optional<AccumulationRecord> accumulated;
  // --quantity's, else an import's: the unit of what the table holds.
  ProfileQuantity quantity = ProfileQuantity::kDoseRate;
};

std::string Summary(const Workspace& workspace) {
  return "PeakValue\t" + workspace.FieldText(Field::kEditMax) + "\nFWHM(mm)\t" +
         workspace.FieldText(Field::kEditFWHM) + "\n";
}

void RunAction(CalcAction action, Workspace& workspace, ActionResults& results) {
  switch (action) {
    case CalcAction::kDraw:
      results.measured = DrawMeasuredProfile(workspace);
      return;
    case CalcAction::kMultipleScans:
      results.accumulated = RunMultipleScanAction(workspace);
      return;
    case CalcAction::kHelicalScan:
      results.accumulated = RunHelicalScanAction(workspace);
      return;
    case CalcAction::kImport:
      return;  // runs on its own (import_run.h)
  }
}

// The clipboard text, or the window's CSV of it.
std::string Profile(const MemoryWorkspace& workspace, ProfileFormat format) {
  if (format == ProfileFormat::kTsv) return workspace.clipboard_text();
  return ProfileTextAsCsv(workspace.clipboard_text(), workspace.number_format());
}

// The measured readouts take the slice and pitch texts as the fields hold
// them once the options are typed in; the dose section needs a rotation
// time (checked before any file runs).
ReadoutTables Readouts(const CalcCommand& command, const Workspace& workspace,
                       const ActionResults& results) {
  ReadoutTables tables;
  tables.measured = MeasuredReadouts(
      results.measured, workspace.FieldText(Field::kEditSW), workspace.FieldText(Field::kEditSN),
      workspace.FieldText(Field::kEditBP), workspace.number_format(), results.quantity);
  if (results.accumulated) {
    tables.accumulated = AccumulatedReadouts(*results.accumulated, results.quantity);
  }
  if (!command.rotation_time) return tables;
  if (const auto seconds = RotationTime(*command.rotation_time, workspace.number_format())) {
    tables.dose_measured = DoseReadouts(tables.measured, *seconds);
    if (tables.accumulated) tables.dose_accumulated = DoseReadouts(*tables.accumulated, *seconds);
  }
  return tables;
}

std::string Output(const CalcCommand& command, const std::string& file,
                   const MemoryWorkspace& workspace, const ActionResults& results) {
  switch (command.Output()) {
    case CalcOutput::kProfile:
      return Profile(workspace, command.format);
    case CalcOutput::kSummary:
      return Summary(workspace);
    case CalcOutput::kReadouts:
      return ReadoutLines(Readouts(command, workspace, results), workspace.number_format(),
                          command.language);
    case CalcOutput::kJson:
      return ReadoutJson(file, Readouts(command, workspace, results));
  }
  return "";
}

// Fills the table as "Load" does, or from the import, and sets the quantity.
void TakeProfile(const CalcCommand& command, const std::string& load_path, Workspace& workspace,
                 ActionResults& results) {
  results.quantity = command.quantity;
  if (!command.import) {
    results.measured = LoadProfileFile(workspace, load_path).value_or(MeasuredProfile{});
    return;
  }
  const ImportedIntoTable imported = ImportIntoTable(workspace, *command.import, load_path);
  results.measured = imported.measured;
  if (!command.quantity_given) results.quantity = imported.quantity;
  if (command.rotation_time && results.quantity != ProfileQuantity::kDoseRate) {
    throw RefusalError(Say(MessageId::kImportRotationTimeForRateOnly,
                           Say(results.quantity == ProfileQuantity::kDosePerRotation
                                   ? MessageId::kImportHoldsDosePerRotation
                                   : MessageId::kImportHoldsRelative)));
  }
}

}  // namespace

CalcResult RunCalcFile(const CalcCommand& command, const std::string& file,
                       const std::string& load_path, const NumberFormat& number_format) {
  MemoryWorkspace workspace(number_format);
  CalcResult result;
  try {
    ActionResults results;
    TakeProfile(command, load_path, workspace, results);
    for (const auto& [field, text] : command.field_texts) workspace.SetFieldText(field, text);
    RunAction(command.action, workspace, results);
    result.output = Output(command, file, workspace, results);
  } catch (Error& error) {
    // A copy of standard input is named as standard input.
    if (error.place() && load_path != file) {
      error.set_place(ReplaceVerbatim(*error.place(), load_path, Say(MessageId::kStandardInput)));
    }
    result.error = ErrorBoxText(error, command.language);
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace quorvane::cli
