/*
 * Writes text to standard output or error on POSIX, retrying interrupted and partial writes.
 */
#include <unistd.h>

#include <cerrno>

#include "platform/standard_streams.h"

namespace quorvane::platform {

// POSIX streams already carry bytes unchanged.
void UseBinaryStandardStreams() {}

bool WriteToStandardStream(StandardStream stream, std::string_view text) {
  const int descriptor = stream == StandardStream::kOutput ? STDOUT_FILENO : STDERR_FILENO;
  while (!text.empty()) {
    const ssize_t written = ::write(descriptor, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    // A write of 0 bytes counts as failure, so the loop cannot spin forever.
    if (written <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace quorvane::platform
