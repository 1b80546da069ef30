// Windows: the copy goes to a fresh file in the user's temporary folder
// (GetTempPathW, GetTempFileNameW); standard input is read as bytes, to its
// end or to the end of the pipe that feeds it.
#include <windows.h>

#include <stdexcept>
#include <string>

#include "cli/standard_input_copy.h"
#include "platform/system_error_text.h"
#include "platform/utf16.h"

namespace quorvane::cli {
namespace {

[[noreturn]] void RaiseCopyError(DWORD error_code) {
  throw std::runtime_error("cannot copy standard input: " +
                           platform::SystemErrorText(static_cast<int>(error_code)));
}

std::wstring FreshTemporaryFile() {
  wchar_t folder[MAX_PATH + 1] = {};
  wchar_t name[MAX_PATH + 1] = {};
  if (GetTempPathW(MAX_PATH + 1, folder) == 0 || GetTempFileNameW(folder, L"qvc", 0, name) == 0) {
    RaiseCopyError(GetLastError());
  }
  return name;
}

// 0, or the error that ended the copy early. A pipe whose writer has gone
// ends the input like the end of a file.
DWORD CopyStandardInput(HANDLE to) {
  const HANDLE from = GetStdHandle(STD_INPUT_HANDLE);
  char buffer[65536];
  for (;;) {
    DWORD count = 0;
    if (!ReadFile(from, buffer, sizeof buffer, &count, nullptr)) {
      const DWORD error_code = GetLastError();
      return error_code == ERROR_BROKEN_PIPE ? 0 : error_code;
    }
    if (count == 0) return 0;
    DWORD written = 0;
    if (!WriteFile(to, buffer, count, &written, nullptr) || written != count) {
      return GetLastError();
    }
  }
}

}  // namespace

StandardInputCopy::StandardInputCopy() {
  const std::wstring name = FreshTemporaryFile();
  path_ = platform::Utf8FromWide(name);
  const HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                                  FILE_ATTRIBUTE_TEMPORARY, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error_code = GetLastError();
    DeleteFileW(name.c_str());
    RaiseCopyError(error_code);
  }
  DWORD error_code = CopyStandardInput(file);
  if (!CloseHandle(file) && error_code == 0) error_code = GetLastError();
  if (error_code != 0) {
    DeleteFileW(name.c_str());
    RaiseCopyError(error_code);
  }
}

StandardInputCopy::~StandardInputCopy() { DeleteFileW(platform::WideFromUtf8(path_).c_str()); }

}  // namespace quorvane::cli
