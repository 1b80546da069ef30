/*
 * Runs the window's import. ChooseImportFile picks the path, and OfferImport reads the whole file
 * once and opens the ImportDialog with the current slice fields and the remembered scan choices.
 * On OK, the form fills the table and draws. ImportEnded then turns the LoadOutcome into the slice
 * fields' carried-over marks, the panel's quantity and the measured column. The chooser and the
 * dialog run through import_file_chooser_ and import_presenter_, members that start as the two
 * free functions here.
 */
#include "app/window/import_command.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "app/common/utf8_text.h"
#include "app/form/caught_error.h"
#include "app/import/import_dialog.h"
#include "app/window/main_window.h"
#include "import/imported_table.h"
#include "profile_io/file_bytes.h"

namespace quorvane {

std::optional<QString> ChooseImportFile(QWidget* parent, const QString& start_folder) {
  const QString path = QFileDialog::getOpenFileName(
      parent, ImportDialog::tr("Import a measured profile"), start_folder,
      ImportDialog::tr("Measurements (*.csv *.txt *.tsv *.dat *.asc);;All files (*)"));
  // An empty path means the dialog was cancelled, and nothing is imported.
  if (path.isEmpty()) return std::nullopt;
  return path;
}

bool ExecuteImportDialog(ImportDialog& dialog) { return dialog.exec() == QDialog::Accepted; }

void MainWindow::ImportProfileFile() {
  const std::optional<QString> path = import_file_chooser_(this, start_folder_.Path());
  if (path.has_value()) OfferImport(*path);
}

void MainWindow::OfferImport(const QString& path) {
  std::string bytes;
  // A read error goes to the error box through RunCommand, and the dialog never opens.
  if (!RunCommand(
          [&bytes, &path] { bytes = ReadFileBytes(QFile::encodeName(path).toStdString()); }))
    return;
  // The bytes move into the dialog, which parses them itself; bytes is not used again here.
  ImportDialog dialog(path, std::move(bytes), form_->number_format(), this);
  dialog.ShowCurrentSliceFields(DecodeUtf8(form_->FieldText(Field::kEditSW)),
                                DecodeUtf8(form_->FieldText(Field::kEditSN)));
  dialog.RestoreScanChoices(*settings_);
  // Cancel, or OK without an imported profile, ends here before any choice is kept or the table is
  // touched.
  if (!import_presenter_(dialog) || !dialog.imported().has_value()) return;
  // Scan choices are written to the settings only after an accepted import.
  dialog.KeepScanChoices(*settings_);
  const ImportedProfile& imported = *dialog.imported();
  const std::optional<QString> slice_width = dialog.slice_width();
  const std::optional<QString> slice_number = dialog.slice_number();
  // The lambda writes the table and each slice field the dialog gave a value for; a field without
  // one keeps its current text.
  const LoadOutcome outcome = form_->FillAndDraw(path, [&](Workspace& workspace) {
    FillTableWithImport(workspace, imported, QFile::encodeName(path).toStdString());
    if (slice_width) workspace.SetFieldText(Field::kEditSW, EncodeUtf8(*slice_width));
    if (slice_number) workspace.SetFieldText(Field::kEditSN, EncodeUtf8(*slice_number));
  });
  // Only both slice fields given count as written; with one or none given, both fields are marked
  // as carried over.
  ImportEnded(outcome, slice_width.has_value() && slice_number.has_value(),
              imported.report.units.dose.quantity);
}

void MainWindow::ImportEnded(const LoadOutcome& outcome, bool slice_fields_given,
                             ProfileQuantity quantity) {
  const QString file = QFileInfo(outcome.path).fileName();
  // The start folder follows the file even when the import then failed.
  StartDialogsIn(outcome.path);
  // The marks and the quantity change only if the table was written; a failure before that leaves
  // both as they were.
  if (outcome.table_written) {
    if (slice_fields_given) {
      carried_over_->Clear();
    } else {
      carried_over_->Mark(file);
    }
    panel_->SetQuantity(quantity);
  }
  if (!outcome.error.has_value()) {
    // Without an error, draw produced a profile, which the measured column shows with Import and
    // the file name as its source.
    ShowMeasuredProfile(*outcome.draw->profile, {tr("Import"), file});
    return;
  }
  ActionFailure failure{tr("Import"), file, *outcome.error};
  // A draw that ran has already emptied Series1, so the old readouts are cleared; otherwise the
  // column keeps its last profile and notes the failure.
  if (outcome.draw.has_value()) {
    ClearMeasuredAfter(failure);
    return;
  }
  KeepMeasuredAfter(failure);
}

}  // namespace quorvane
