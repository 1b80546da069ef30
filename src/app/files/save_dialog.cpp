/*
 * Asks for a save path through a swappable chooser: Execute calls it and turns a cancel or an
 * empty name into nothing. The default chooser builds a QFileDialog in save mode from the request.
 * The start name picks the starting point: an existing folder opens there, and any other non-empty
 * path is preselected.
 */
#include "app/files/save_dialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace quorvane {

QStringList ProfileFileFilters() {
  return {QCoreApplication::translate("Quorvane", "Profiles (*.txt *.tsv *.csv *.dat)"),
          QCoreApplication::translate("Quorvane", "All files (*)")};
}

SaveDialog::SaveDialog(QWidget* parent) : parent_(parent), chooser_(ChooseWithSaveDialog) {}

std::optional<QString> SaveDialog::Execute(const SaveRequest& request) {
  std::optional<QString> chosen = chooser_(parent_, request);
  if (!chosen.has_value() || chosen->isEmpty()) return std::nullopt;
  return chosen;
}

std::optional<QString> ChooseWithSaveDialog(QWidget* parent, const SaveRequest& request) {
  QFileDialog dialog(parent, request.caption);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(request.filters);
  dialog.setDefaultSuffix(request.default_suffix);
  if (QFileInfo(request.start_name).isDir()) {
    dialog.setDirectory(request.start_name);
  } else if (!request.start_name.isEmpty()) {
    dialog.selectFile(request.start_name);
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  // An accepted dialog with no file still counts as a cancel.
  if (files.isEmpty()) return std::nullopt;
  return files.first();
}

}  // namespace quorvane
