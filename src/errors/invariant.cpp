/*
 * Turns a failed QUORVANE_CHECK into an internal Error naming the file and line.
 */
#include "errors/invariant.h"

#include <string>

#include "errors/error.h"

namespace quorvane {

void RaiseInternalError(std::string_view file, int line) {
  // Only the text after the last '/' is kept: "src/cli/x.cpp" gives "x.cpp"; a path split only by
  // backslashes stays whole.
  const std::size_t slash = file.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? file : file.substr(slash + 1);
  throw Error(ErrorKind::kInternal,
              Say(MessageId::kInternal, std::string(name) + ":" + std::to_string(line)));
}

}  // namespace quorvane
