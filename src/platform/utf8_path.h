// std::filesystem paths from and to UTF-8 texts on every system. A path made
// from a std::string takes it in the ANSI code page on Windows, which cannot
// hold every name; from UTF-8 it holds any. On POSIX both are the bytes
// unchanged.
//   Utf8FromPath(PathFromUtf8("scans/Dosis \xC3\xBC.txt").stem()) -> "Dosis \xC3\xBC"
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quorvane::platform {

inline std::filesystem::path PathFromUtf8(std::string_view text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

inline std::string Utf8FromPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace quorvane::platform
