// The whole contents of a file, for the import (the command line's and the
// window's), which decodes the bytes itself; opened and read as "Load"
// reads a file (platform/read_only_file.h), so a file that cannot be read
// raises the input/output error with the message "Load" gives for the same
// system error ("ファイルが見つかりません" for a missing file, "I/O エラー
// (21)" for a folder on Linux).
#pragma once

#include <string>

namespace quorvane {

std::string ReadFileBytes(const std::string& path);

}  // namespace quorvane
