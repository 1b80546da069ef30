// A file opened for reading by its UTF-8 name through the operating system's
// own calls, failing with the system's own error codes: errno on POSIX,
// GetLastError() on Windows, where the name is converted to UTF-16 and opened
// as such, so that any name opens whatever the code page. Other programs may
// read the file meanwhile, but not write it: on Windows a file that another
// program holds open for writing does not open (error 32, a sharing
// violation).
//   ReadOnlyFile file;
//   file.Open("scans/a.txt")   -> 0; ENOENT (POSIX) or 2 (Windows) when missing
//   file.Read(buffer, 65536)   -> {count 65536, error 0} ... {0, 0} at the end
//   file.Close()               -> 0
// This folder is the one place where POSIX and Windows differ: each header
// here has a *_posix.cpp and a *_windows.cpp, and the build takes one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvane::platform {

class ReadOnlyFile {
 public:
  ReadOnlyFile() = default;
  ~ReadOnlyFile();  // closes a file still open, ignoring its error
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  // 0, or the system's error code. A name holding a NUL byte does not open.
  int Open(const std::string& path);

  struct ReadResult {
    std::size_t count = 0;  // 0 at the end of the file
    int error = 0;          // the system's error code, 0 when the read succeeded
  };
  ReadResult Read(char* buffer, std::size_t size);

  // 0, or the system's error code; nothing to do when not open.
  int Close();

 private:
  std::intptr_t handle_ = -1;  // the descriptor, or the HANDLE; -1 when closed
};

// What a system error code of opening, reading or closing a file means to
// its user, by the system's own codes:
//   POSIX: ENOENT in an existing folder     -> kFileNotFound
//          ENOENT below a missing folder,
//          ENOTDIR                          -> kPathNotFound
//          EMFILE, ENFILE                   -> kTooManyOpenFiles
//          EACCES, EPERM                    -> kAccessDenied
//   Windows: 2 ERROR_FILE_NOT_FOUND         -> kFileNotFound
//            3 ERROR_PATH_NOT_FOUND         -> kPathNotFound
//            4 ERROR_TOO_MANY_OPEN_FILES    -> kTooManyOpenFiles
//            5 ERROR_ACCESS_DENIED          -> kAccessDenied
//   any other code                          -> kOther
enum class FileErrorKind { kFileNotFound, kPathNotFound, kTooManyOpenFiles, kAccessDenied, kOther };
FileErrorKind ClassifyFileError(int error_code, std::string_view path);

}  // namespace quorvane::platform
