// Windows: the temporary file beside the target is created under a fresh
// name (CREATE_NEW), written, flushed to the disk, its size checked and
// closed, then moved over the target by MoveFileExW with
// MOVEFILE_REPLACE_EXISTING, the rename that replaces an existing file in one
// step. Names are UTF-8, opened as UTF-16.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "platform/replace_file.h"
#include "platform/utf16.h"
#include "platform/utf8_path.h"

namespace quorvane::platform {
namespace {

// A name beside the target: "out\.a.ms.tsv.k3J9xQ".
std::wstring TemporaryName(const std::string& path, std::mt19937_64& random) {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string suffix = ".";
  for (int i = 0; i < 6; ++i) suffix += kLetters[random() % (sizeof kLetters - 1)];
  const std::filesystem::path target = PathFromUtf8(path);
  return (target.parent_path() / (L"." + target.filename().wstring() + WideFromUtf8(suffix)))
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
  const bool moved = MoveFileExW(temporary.c_str(), WideFromUtf8(path).c_str(),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  return moved ? 0 : GetLastError();
}

// Flushed to the disk, then the size the disk holds compared with the
// contents'.
FileReplacement FlushAndCheck(HANDLE file, std::size_t size) {
  FileReplacement result;
  LARGE_INTEGER on_disk{};
  if (!FlushFileBuffers(file) || !GetFileSizeEx(file, &on_disk)) {
    result.error = static_cast<int>(GetLastError());
  } else if (static_cast<std::uintmax_t>(on_disk.QuadPart) != size) {
    result.short_write = true;
    result.on_disk = static_cast<std::uintmax_t>(on_disk.QuadPart);
  }
  return result;
}

}  // namespace

FileReplacement ReplaceFileContents(const std::string& path, std::string_view contents) {
  std::wstring temporary;
  DWORD error_code = 0;
  const HANDLE file = CreateTemporary(path, temporary, error_code);
  if (file == INVALID_HANDLE_VALUE) return {.error = static_cast<int>(error_code)};
  FileReplacement result{.error = static_cast<int>(WriteAll(file, contents))};
  if (result.ok()) result = FlushAndCheck(file, contents.size());
  if (!CloseHandle(file) && result.ok()) result.error = static_cast<int>(GetLastError());
  if (result.ok()) result.error = static_cast<int>(ReplaceWith(temporary, path));
  if (!result.ok()) DeleteFileW(temporary.c_str());
  return result;
}

}  // namespace quorvane::platform
