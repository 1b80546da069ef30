// Every file the tool writes (the table saved as a profile file, the
// accumulated profile, exported charts, the report, quorvane-calc's -o and
// --output-dir files) is replaced whole or not at all (platform/
// replace_file.h). A failure raises FileWriteError, an input/output error
// whose statement is MessageId::kCannotWrite and which keeps the path and
// the reason apart, so a front end can word it its own way:
//   WriteFileAtomically("out/a.ms.tsv", "-2\t1\r\n")  -> out/a.ms.tsv holds the text
//   WriteFileAtomically("a.txt/x.tsv", "...")
//     -> FileWriteError "cannot write 'a.txt/x.tsv': Not a directory",
//        path "a.txt/x.tsv", reason "Not a directory"
//   a full disk -> reason "only 4096 of 15000 bytes could be written; is the disk full?"
#pragma once

#include <string>
#include <string_view>

#include "errors/error.h"

namespace quorvane {

class FileWriteError : public Error {
 public:
  // The reason as the system says it.
  FileWriteError(std::string path, std::string reason);
  FileWriteError(std::string path, const Message& reason);

  const std::string& path() const { return path_; }
  // The reason's as-always text.
  const std::string& reason() const { return reason_; }

 private:
  std::string path_;
  std::string reason_;
};

void WriteFileAtomically(const std::string& path, std::string_view contents);

}  // namespace quorvane
