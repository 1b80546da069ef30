/*
 * Opens, reads and closes a file on POSIX through a plain descriptor. It also classifies errno
 * codes, telling a missing file from a missing folder.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "platform/read_only_file.h"

namespace quorvane::platform {
namespace {

// The folder part of a path: "/data/a.txt" -> "/data", "a.txt" -> ".".
std::string FolderOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return ".";
  // A file in the root folder keeps "/" rather than an empty folder name.
  if (slash == 0) return "/";
  return std::string(path.substr(0, slash));
}

bool IsExistingFolder(const std::string& folder) {
  struct stat status {};
  return stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

ReadOnlyFile::~ReadOnlyFile() { Close(); }

int ReadOnlyFile::Open(const std::string& path) {
  // Reopening closes any earlier descriptor first, so one object never holds two.
  Close();
  // c_str() would end the name at the NUL byte and open a different file. ENOTDIR is returned
  // instead, which ClassifyFileError reads as kPathNotFound.
  if (path.find('\0') != std::string::npos) return ENOTDIR;
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return errno;
  handle_ = descriptor;
  return 0;
}

ReadOnlyFile::ReadResult ReadOnlyFile::Read(char* buffer, std::size_t size) {
  ssize_t count = 0;
  // A read interrupted by a signal is retried rather than reported.
  do {
    count = ::read(static_cast<int>(handle_), buffer, size);
  } while (count < 0 && errno == EINTR);
  if (count < 0) return {0, errno};
  return {static_cast<std::size_t>(count), 0};
}

int ReadOnlyFile::Close() {
  // handle_ is -1 before close runs, so a failing close is never retried by the destructor.
  const std::intptr_t descriptor = std::exchange(handle_, -1);
  if (descriptor >= 0 && ::close(static_cast<int>(descriptor)) != 0) return errno;
  return 0;
}

FileErrorKind ClassifyFileError(int error_code, std::string_view path) {
  switch (error_code) {
    case ENOENT:
      // ENOENT covers both cases, so the folder is checked: "/data/a.txt" with "/data" present
      // gives kFileNotFound.
      return IsExistingFolder(FolderOf(path)) ? FileErrorKind::kFileNotFound
                                              : FileErrorKind::kPathNotFound;
    case ENOTDIR:
      return FileErrorKind::kPathNotFound;
    case EMFILE:
    case ENFILE:
      return FileErrorKind::kTooManyOpenFiles;
    case EACCES:
    case EPERM:
      return FileErrorKind::kAccessDenied;
    default:
      return FileErrorKind::kOther;
  }
}

}  // namespace quorvane::platform
