// The messages of the operating system's file errors, as the loader shows
// them, by the system's own error codes (platform::ClassifyFileError):
//   POSIX                                Windows (GetLastError)
//   ENOENT, the file's folder exists     2 ERROR_FILE_NOT_FOUND       "ファイルが見つかりません"
//   ENOENT for a missing folder, ENOTDIR 3 ERROR_PATH_NOT_FOUND       "不正なファイル名です"
//   EMFILE, ENFILE                       4 ERROR_TOO_MANY_OPEN_FILES  "オープンしたファイルが多すぎます"
//   EACCES, EPERM                        5 ERROR_ACCESS_DENIED        "ファイルへのアクセスが拒否されました"
//   any other error n                    any other code n             "I/O エラー (n)"
// On Windows these are the messages the same codes have always given there,
// e.g. a file another program holds open for writing: "I/O エラー (32)".
#pragma once

#include <string>
#include <string_view>

#include "errors/error.h"

namespace quorvane {

std::string FileErrorMessage(int error_number, std::string_view path);

// The input/output error for a failed open, read or close of `path`.
Error FileError(int error_number, std::string_view path);

}  // namespace quorvane
