// A file replaced whole or not at all, as every save and every output file
// of the tool is written: the contents go to a temporary file in the
// target's folder under a fresh hidden name, are flushed, their size on the
// disk is checked, and the temporary file is renamed over the target in one
// step (rename on POSIX; MoveFileExW with MOVEFILE_REPLACE_EXISTING on
// Windows). After a failure the target is as it was and no temporary file is
// left. On POSIX a new file gets the permissions 0666 less the umask, a
// replaced one keeps its own.
//   ReplaceFileContents("out/a.ms.tsv", "-2\t1\r\n") -> {error 0}: the file holds the text
//   ReplaceFileContents("a.txt/x.tsv", "...")       -> {error ENOTDIR} (POSIX)
//   a disk that takes 4096 of 15000 bytes   -> {error 0, short_write, on_disk 4096}
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvane::platform {

struct FileReplacement {
  int error = 0;               // the system's error code of the first failing step
  bool short_write = false;    // every call succeeded, yet the file holds less
  std::uintmax_t on_disk = 0;  // with short_write: the bytes the file held

  bool ok() const { return error == 0 && !short_write; }
};

// Not named ReplaceFile: <windows.h> makes that name a macro of its own.
FileReplacement ReplaceFileContents(const std::string& path, std::string_view contents);

}  // namespace quorvane::platform
