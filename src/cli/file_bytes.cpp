/*
 * Reads a whole file into a string: the path is opened read-only and read in 64 KiB chunks until
 * end of file, while a small holder closes the descriptor whether the read returns or throws. Each
 * failure becomes a FileError carrying the system error number and the path.
 */
#include "cli/file_bytes.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "profile_io/file_error.h"

namespace quorvane::cli {
namespace {

// Closes the descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  ~Descriptor() { ::close(descriptor_); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return descriptor_; }

 private:
  int descriptor_;
};

}  // namespace

std::string ReadFileBytes(const std::string& path) {
  // c_str() would cut a path at an embedded NUL and open some other file, so such a path is
  // refused before open, as ENOTDIR.
  if (path.find('\0') != std::string::npos) throw FileError(ENOTDIR, path);
  const int opened = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (opened < 0) throw FileError(errno, path);
  const Descriptor file(opened);
  std::string bytes;
  std::array<char, 65536> buffer{};
  while (true) {
    const ssize_t count = ::read(file.get(), buffer.data(), buffer.size());
    // An interrupted read is retried rather than reported as a failure.
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) throw FileError(errno, path);
    if (count == 0) return bytes;
    bytes.append(buffer.data(), static_cast<std::size_t>(count));
  }
}

}  // namespace quorvane::cli
