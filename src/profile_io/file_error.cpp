#include "profile_io/file_error.h"

#include <string>

#include "errors/messages.h"
#include "numbers/integer_text.h"
#include "platform/read_only_file.h"
#include "profile_io/linux_error_number.h"

namespace quorvane {

std::string FileErrorMessage(int error_number, std::string_view path) {
  switch (platform::ClassifyFileError(error_number, path)) {
    case platform::FileErrorKind::kFileNotFound:
      return std::string(messages::kFileNotFound);
    case platform::FileErrorKind::kPathNotFound:
      return std::string(messages::kInvalidFileName);
    case platform::FileErrorKind::kTooManyOpenFiles:
      return std::string(messages::kTooManyOpenFiles);
    case platform::FileErrorKind::kAccessDenied:
      return std::string(messages::kAccessDenied);
    case platform::FileErrorKind::kOther:
      break;
  }
  return messages::InputOutputErrorNumber(
      IntegerText(std::int64_t{LinuxErrorNumber(error_number)}));
}

Error FileError(int error_number, std::string_view path) {
  return InputOutputError(FileErrorMessage(error_number, path));
}

}  // namespace quorvane
