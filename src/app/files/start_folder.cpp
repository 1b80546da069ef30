/*
 * Remembers the last used folder in the settings and hands it back only while it is still a
 * writable folder, falling back to the documents folder, then the home folder.
 */
#include "app/files/start_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace quorvane {
namespace {

const QString kKey = QStringLiteral("lastFolder");

}  // namespace

StartFolder::StartFolder(QSettings& settings) : settings_(settings) {}

QString StartFolder::Path() const {
  const QString last = settings_.value(kKey).toString();
  if (!last.isEmpty() && IsWritableFolder(last)) return last;
  return DocumentsFolder();
}

void StartFolder::RememberFolderOf(const QString& file_path) {
  // Stores the absolute folder even for a relative file path; whether it is writable is checked
  // only when Path reads it back.
  settings_.setValue(kKey, QFileInfo(file_path).absolutePath());
}

bool IsWritableFolder(const QString& path) {
  const QFileInfo folder(path);
  return folder.isDir() && folder.isWritable();
}

QString DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

}  // namespace quorvane
