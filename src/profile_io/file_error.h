// The messages of the operating system's file errors, as the loader shows
// them, by the system's own error codes (platform::ClassifyFileError):
//   file not found: ENOENT in an existing folder; Windows 2
//     "ファイルが見つかりません"
//   path not found: ENOENT below a missing folder, ENOTDIR; Windows 3
//     "不正なファイル名です"
//   too many open files: EMFILE, ENFILE; Windows 4
//     "オープンしたファイルが多すぎます"
//   access denied: EACCES, EPERM; Windows 5
//     "ファイルへのアクセスが拒否されました"
//   any other error n
//     "I/O エラー (n)"
// On Windows these are the messages its codes have always given, e.g. for a
// file another program holds open for writing (32): "I/O エラー (32)".
// The error names the file as its place: "in a.txt" in English.
#pragma once

#include <string>
#include <string_view>

#include "errors/error.h"
#include "errors/message.h"

namespace quorvane {

Message FileErrorStatement(int error_number, std::string_view path);

// The statement's as-always text.
std::string FileErrorMessage(int error_number, std::string_view path);

// The input/output error for a failed open, read or close of `path`.
Error FileError(int error_number, std::string_view path);

}  // namespace quorvane
