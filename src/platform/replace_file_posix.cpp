/*
 * Replaces a file whole on POSIX. The contents go to a mkstemp file beside the target, are flushed
 * and size-checked, then get the target's permissions. The file is then closed and renamed over
 * the target. Each step runs only while all before it succeeded; any failure removes the temporary
 * file.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/replace_file.h"

namespace quorvane::platform {
namespace {

// The permissions the finished file gets.
mode_t TargetMode(const std::string& path) {
  struct stat status;
  // A replaced regular file keeps its own permission bits, including the setuid, setgid and sticky
  // bits.
  if (::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
    return status.st_mode & 07777;
  }
  // umask can only be read by setting it, so it is set to 0 and restored at once.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Returns 0 or the errno of the first failing step.
int WriteAll(int descriptor, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(descriptor, contents.data(), contents.size());
    // A short write only drops what was written; the loop writes the rest.
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// A hidden name beside the target: "out/.a.ms.tsv.XXXXXX".
std::string TemporaryPattern(const std::string& path) {
  const std::filesystem::path target(path);
  // mkstemp needs the name to end in exactly "XXXXXX".
  return (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
}

// Flushed to the disk, then the size the disk holds compared with the
// contents'.
FileReplacement FlushAndCheck(int descriptor, std::size_t size) {
  FileReplacement result;
  if (::fsync(descriptor) != 0) {
    result.error = errno;
    return result;
  }
  struct stat status;
  if (::fstat(descriptor, &status) != 0) {
    result.error = errno;
  } else if (static_cast<std::uintmax_t>(status.st_size) != size) {
    result.short_write = true;
    result.on_disk = static_cast<std::uintmax_t>(status.st_size);
  }
  return result;
}

}  // namespace

FileReplacement ReplaceFileContents(const std::string& path, std::string_view contents) {
  const mode_t mode = TargetMode(path);
  std::string temporary = TemporaryPattern(path);
  // mkstemp fills in the Xs in place and creates the file with mode 0600, so fchmod must set the
  // final mode.
  const int descriptor = ::mkstemp(temporary.data());
  if (descriptor < 0) return {.error = errno};
  FileReplacement result{.error = WriteAll(descriptor, contents)};
  if (result.ok()) result = FlushAndCheck(descriptor, contents.size());
  if (result.ok() && ::fchmod(descriptor, mode) != 0) result.error = errno;
  // The descriptor is always closed, but a close error counts only when no earlier step failed.
  if (::close(descriptor) != 0 && result.ok()) result.error = errno;
  if (result.ok() && std::rename(temporary.c_str(), path.c_str()) != 0) result.error = errno;
  // After a successful rename the temporary name no longer exists, so it is removed only on
  // failure.
  if (!result.ok()) ::unlink(temporary.c_str());
  return result;
}

}  // namespace quorvane::platform
