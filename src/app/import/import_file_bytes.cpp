/*
 * Reads a whole file into one string through the platform's read-only file; a nonzero error from
 * opening, from any read or from closing throws FileError with the encoded name.
 */
#include "app/import/import_file_bytes.h"

#include <QFile>
#include <array>

#include "platform/read_only_file.h"
#include "profile_io/file_error.h"

namespace quorvane {

std::string ImportFileBytes(const QString& path) {
  const std::string name = QFile::encodeName(path).toStdString();
  platform::ReadOnlyFile file;
  if (const int error = file.Open(name)) throw FileError(error, name);
  std::string bytes;
  std::array<char, 65536> buffer{};
  while (true) {
    const platform::ReadOnlyFile::ReadResult read = file.Read(buffer.data(), buffer.size());
    if (read.error != 0) throw FileError(read.error, name);
    // A read of zero bytes ends the loop, so an empty file gives an empty string.
    if (read.count == 0) break;
    bytes.append(buffer.data(), read.count);
  }
  if (const int error = file.Close()) throw FileError(error, name);
  return bytes;
}

}  // namespace quorvane
