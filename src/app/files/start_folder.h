// The folder the file dialogs start in: the folder of the profile last
// loaded or of the file last saved, kept in the program's settings under
// "lastFolder" so that the next start finds it again, as long as it exists
// and can be written; otherwise the user's documents folder, or the home
// folder where there is none. A read-only folder (a CD, an installed
// examples folder) is never offered as the place to save.
//   RememberFolderOf("/data/ct/axial.txt") -> Path() "/data/ct"
//   "/data/ct" made read-only -> Path() "/home/user/Documents"
#pragma once

#include <QSettings>
#include <QString>

namespace quorvane {

class StartFolder {
 public:
  // Reads and writes `settings`, which must outlive this object.
  explicit StartFolder(QSettings& settings);

  QString Path() const;
  void RememberFolderOf(const QString& file_path);

 private:
  QSettings& settings_;
};

bool IsWritableFolder(const QString& path);

// The user's documents folder where it exists, else the home folder.
QString DocumentsFolder();

}  // namespace quorvane
