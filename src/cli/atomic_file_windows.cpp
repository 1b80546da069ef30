// Windows: the temporary file beside the target is created under a fresh
// name (CREATE_NEW), written, flushed to the disk and closed, then moved over
// the target by MoveFileExW with MOVEFILE_REPLACE_EXISTING, the rename that
// replaces an existing file in one step. Names are UTF-8, opened as UTF-16.
#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

#include "cli/atomic_file.h"
#include "platform/system_error_text.h"
#include "platform/utf16.h"
#include "platform/utf8_path.h"

namespace quorvane::cli {
namespace {

[[noreturn]] void RaiseWriteError(const std::string& path, DWORD error_code) {
  throw std::runtime_error("cannot write '" + path +
                           "': " + platform::SystemErrorText(static_cast<int>(error_code)));
}

// A name beside the target: "out\.a.ms.tsv.k3J9xQ".
std::wstring TemporaryName(const std::string& path, std::mt19937_64& random) {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string suffix = ".";
  for (int i = 0; i < 6; ++i) suffix += kLetters[random() % (sizeof kLetters - 1)];
  const std::filesystem::path target = platform::PathFromUtf8(path);
  return (target.parent_path() /
          (L"." + target.filename().wstring() + platform::WideFromUtf8(suffix)))
      .wstring();
}

// The created temporary file, or INVALID_HANDLE_VALUE with the error.
HANDLE CreateTemporary(const std::string& path, std::wstring& temporary, DWORD& error_code) {
  std::mt19937_64 random(std::random_device{}() ^ GetTickCount64() ^ GetCurrentProcessId());
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = TemporaryName(path, random);
    const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) return file;
    error_code = GetLastError();
    if (error_code != ERROR_FILE_EXISTS && error_code != ERROR_ALREADY_EXISTS) break;
  }
  return INVALID_HANDLE_VALUE;
}

// 0, or the error of the first failing write.
DWORD WriteAll(HANDLE file, std::string_view contents) {
  while (!contents.empty()) {
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(contents.size(), 1u << 30));
    DWORD written = 0;
    if (!WriteFile(file, contents.data(), wanted, &written, nullptr)) return GetLastError();
    contents.remove_prefix(written);
  }
  return 0;
}

// The one step that puts the finished file in place of the target.
DWORD ReplaceWith(const std::wstring& temporary, const std::string& path) {
  const bool moved = MoveFileExW(temporary.c_str(), platform::WideFromUtf8(path).c_str(),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  return moved ? 0 : GetLastError();
}

}  // namespace

void WriteFileAtomically(const std::string& path, std::string_view contents) {
  std::wstring temporary;
  DWORD error_code = 0;
  const HANDLE file = CreateTemporary(path, temporary, error_code);
  if (file == INVALID_HANDLE_VALUE) RaiseWriteError(path, error_code);
  error_code = WriteAll(file, contents);
  if (error_code == 0 && !FlushFileBuffers(file)) error_code = GetLastError();
  if (!CloseHandle(file) && error_code == 0) error_code = GetLastError();
  if (error_code == 0) error_code = ReplaceWith(temporary, path);
  if (error_code != 0) {
    DeleteFileW(temporary.c_str());
    RaiseWriteError(path, error_code);
  }
}

}  // namespace quorvane::cli
