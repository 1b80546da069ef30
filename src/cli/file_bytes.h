// The whole contents of a file, for the import, which decodes the bytes
// itself. A file that cannot be read raises the input/output error with the
// message "Load" gives for the same system error ("ファイルが見つかりません"
// for a missing file, "I/O エラー (21)" for a folder).
#pragma once

#include <string>

namespace quorvane::cli {

std::string ReadFileBytes(const std::string& path);

}  // namespace quorvane::cli
