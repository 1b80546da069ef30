#include "profile_io/atomic_file.h"

#include <utility>

#include "errors/messages.h"
#include "platform/replace_file.h"
#include "platform/system_error_text.h"

namespace quorvane {

FileWriteError::FileWriteError(std::string path, std::string reason)
    : Error(ErrorKind::kInputOutput, messages::CannotWrite(path, reason)),
      path_(std::move(path)),
      reason_(std::move(reason)) {}

void WriteFileAtomically(const std::string& path, std::string_view contents) {
  const platform::FileReplacement replaced = platform::ReplaceFileContents(path, contents);
  if (replaced.ok()) return;
  if (replaced.short_write) {
    throw FileWriteError(path, messages::ShortWrite(std::to_string(replaced.on_disk),
                                                    std::to_string(contents.size())));
  }
  throw FileWriteError(path, platform::SystemErrorText(replaced.error));
}

}  // namespace quorvane
