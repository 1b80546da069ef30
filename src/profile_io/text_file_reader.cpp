/*
 * Hands out a read-only file line by line from a 64 KiB buffer. FillBuffer refills only once
 * begin_ has reached end_. The first empty read sets at_file_end_, after which no further read of
 * the file is tried.
 */
#include "profile_io/text_file_reader.h"

#include <utility>

#include "profile_io/file_error.h"

namespace quorvane {
namespace {

constexpr char kCtrlZ = 26;

}  // namespace

TextFileReader::TextFileReader(std::string path) : path_(std::move(path)) {
  if (const int error = file_.Open(path_); error != 0) throw FileError(error, path_);
}

bool TextFileReader::FillBuffer() {
  if (begin_ < end_) return true;
  if (at_file_end_) return false;
  const platform::ReadOnlyFile::ReadResult read = file_.Read(buffer_.data(), buffer_.size());
  if (read.error != 0) throw FileError(read.error, path_);
  begin_ = 0;
  end_ = read.count;
  if (read.count == 0) at_file_end_ = true;
  return read.count > 0;
}

bool TextFileReader::AtEnd() { return !FillBuffer() || buffer_[begin_] == kCtrlZ; }

std::string TextFileReader::ReadLine() {
  std::string line;
  // Ctrl-Z is tested only here, so it ends the file only at the start of a line; anywhere else in
  // a line it stays in the line's text.
  if (AtEnd()) return line;
  while (FillBuffer()) {
    const char c = buffer_[begin_++];
    if (c == '\n') break;
    if (c != '\r') line += c;
  }
  return line;
}

void TextFileReader::Close() {
  if (const int error = file_.Close(); error != 0) throw FileError(error, path_);
}

}  // namespace quorvane
