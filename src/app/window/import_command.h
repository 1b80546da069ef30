// The window's import: File > Import... asks for a file, a .csv dropped on
// the window comes straight here, and the import dialog (ImportDialog)
// shows what the import of it gives. On OK, as after a "Load" of the
// equivalent profile file:
//   1. the table gets the profile (FillTableWithImport: the rows, the
//      headings, the row count), Edit1 the path, the slice fields the slice
//      width and number the dialog was given (left as they are otherwise,
//      and then marked as carried over, as after a Load without a header
//      line);
//   2. "draw" runs; its error, if any, goes to the error box;
//   3. the readouts panel takes the quantity the import's dose unit gives
//      (dose rate, dose per rotation, relative), as --import sets it for
//      quorvane-calc's readouts, and the measured column names the file;
//   4. the start folder becomes the file's folder, and the recorded scan's
//      table speed or acquisition is kept for the next import.
// The file is read once, before the dialog opens: a file that cannot be
// read goes to the error box and no dialog opens. The MainWindow members
// of the import are defined in import_command.cpp.
#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace quorvane {

class ImportDialog;

// The platform's open dialog for measurements: .csv, .txt, .tsv, .dat,
// .asc, or any file.
std::optional<QString> ChooseImportFile(QWidget* parent, const QString& start_folder);

// The dialog, modal; true for OK.
bool ExecuteImportDialog(ImportDialog& dialog);

}  // namespace quorvane
