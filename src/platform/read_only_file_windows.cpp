/*
 * Opens, reads and closes a file on Windows through a HANDLE held in an integer. It converts the
 * UTF-8 name to UTF-16 and classifies Windows error codes, which already tell file from path.
 */
#include <windows.h>

#include <algorithm>
#include <string>
#include <utility>

#include "platform/read_only_file.h"
#include "platform/utf16.h"

namespace quorvane::platform {
namespace {

HANDLE AsHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

ReadOnlyFile::~ReadOnlyFile() { Close(); }

int ReadOnlyFile::Open(const std::string& path) {
  // Reopening closes any earlier handle first.
  Close();
  // A NUL byte would end the wide name early. ERROR_INVALID_NAME falls to kOther in
  // ClassifyFileError.
  if (path.find('\0') != std::string::npos) return ERROR_INVALID_NAME;
  // FILE_SHARE_READ lets others read; a file already open for writing fails with a sharing
  // violation.
  const HANDLE file = CreateFileW(WideFromUtf8(path).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return static_cast<int>(GetLastError());
  handle_ = reinterpret_cast<std::intptr_t>(file);
  return 0;
}

ReadOnlyFile::ReadResult ReadOnlyFile::Read(char* buffer, std::size_t size) {
  // ReadFile takes a DWORD count, so one call reads at most 2^30 bytes. A larger request returns
  // fewer bytes, and the caller reads again.
  const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
  DWORD count = 0;
  if (!ReadFile(AsHandle(handle_), buffer, wanted, &count, nullptr)) {
    return {0, static_cast<int>(GetLastError())};
  }
  return {count, 0};
}

int ReadOnlyFile::Close() {
  const std::intptr_t handle = std::exchange(handle_, -1);
  // -1 marks the closed state, so Close and the destructor do nothing a second time.
  if (handle != -1 && !CloseHandle(AsHandle(handle))) return static_cast<int>(GetLastError());
  return 0;
}

// The codes the messages name are Windows' own (winerror.h).
FileErrorKind ClassifyFileError(int error_code, std::string_view /*path*/) {
  switch (error_code) {
    case ERROR_FILE_NOT_FOUND:
      return FileErrorKind::kFileNotFound;
    case ERROR_PATH_NOT_FOUND:
      return FileErrorKind::kPathNotFound;
    case ERROR_TOO_MANY_OPEN_FILES:
      return FileErrorKind::kTooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
      return FileErrorKind::kAccessDenied;
    default:
      return FileErrorKind::kOther;
  }
}

}  // namespace quorvane::platform
