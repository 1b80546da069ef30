/*
 * Turns an operating-system file error into the loader's message. ClassifyFileError sorts the
 * code, together with the path, into four named kinds, each with its own message. Every other code
 * becomes the numbered input/output message, shown by its Linux number. FileError wraps that
 * statement in an input/output error placed at the file.
 */
#include "profile_io/file_error.h"

#include <string>

#include "numbers/integer_text.h"
#include "platform/read_only_file.h"
#include "profile_io/linux_error_number.h"

namespace quorvane {

Message FileErrorStatement(int error_number, std::string_view path) {
  switch (platform::ClassifyFileError(error_number, path)) {
    case platform::FileErrorKind::kFileNotFound:
      return Say(MessageId::kFileNotFound);
    case platform::FileErrorKind::kPathNotFound:
      return Say(MessageId::kInvalidFileName);
    case platform::FileErrorKind::kTooManyOpenFiles:
      return Say(MessageId::kTooManyOpenFiles);
    case platform::FileErrorKind::kAccessDenied:
      return Say(MessageId::kAccessDenied);
    case platform::FileErrorKind::kOther:
      // kOther leaves the switch and falls through to the numbered message below.
      break;
  }
  return Say(MessageId::kInputOutputError,
             IntegerText(std::int64_t{LinuxErrorNumber(error_number)}));
}

std::string FileErrorMessage(int error_number, std::string_view path) {
  return MessageText(FileErrorStatement(error_number, path), Language::kAsAlways);
}

Error FileError(int error_number, std::string_view path) {
  Error error = InputOutputError(FileErrorStatement(error_number, path));
  error.set_place(Say(MessageId::kPlaceFile, path));
  return error;
}

}  // namespace quorvane
