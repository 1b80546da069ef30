/*
 * Reads a whole file into one string in 64 KiB blocks through ReadOnlyFile, raising FileError with
 * the path for any failed open, read or close.
 */
#include "profile_io/file_bytes.h"

#include <array>

#include "platform/read_only_file.h"
#include "profile_io/file_error.h"

namespace quorvane {

std::string ReadFileBytes(const std::string& path) {
  platform::ReadOnlyFile file;
  if (const int error = file.Open(path)) throw FileError(error, path);
  std::string bytes;
  std::array<char, 65536> buffer{};
  while (true) {
    const platform::ReadOnlyFile::ReadResult read = file.Read(buffer.data(), buffer.size());
    if (read.error != 0) throw FileError(read.error, path);
    if (read.count == 0) break;
    bytes.append(buffer.data(), read.count);
  }
  // A failed close still fails the call, even after every byte has arrived.
  if (const int error = file.Close()) throw FileError(error, path);
  return bytes;
}

}  // namespace quorvane
