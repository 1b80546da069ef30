/*
 * Writes a file through the platform's whole-file replacement and turns each failure into a
 * FileWriteError that keeps the path and a reason. The reason is either a short write, given in
 * byte counts, or the system's own text for its error code.
 */
#include "profile_io/atomic_file.h"

#include <utility>

#include "platform/replace_file.h"
#include "platform/system_error_text.h"

namespace quorvane {

FileWriteError::FileWriteError(std::string path, std::string reason)
    : FileWriteError(std::move(path), Verbatim(std::move(reason))) {}

FileWriteError::FileWriteError(std::string path, const Message& reason)
    : Error(ErrorKind::kInputOutput, Say(MessageId::kCannotWrite, path, reason)),
      path_(std::move(path)),
      reason_(MessageText(reason, Language::kAsAlways)) {}

void WriteFileAtomically(const std::string& path, std::string_view contents) {
  const platform::FileReplacement replaced = platform::ReplaceFileContents(path, contents);
  if (replaced.ok()) return;
  if (replaced.short_write) {
    throw FileWriteError(path, Say(MessageId::kShortWrite, std::to_string(replaced.on_disk),
                                   std::to_string(contents.size())));
  }
  throw FileWriteError(path, platform::SystemErrorText(replaced.error));
}

}  // namespace quorvane
