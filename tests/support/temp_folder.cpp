/*
 * Gives each test its own new directory under the system temp folder, where fixture files can be
 * written and looked up by name. The destructor removes the directory and everything in it.
 * SourceFolder locates the source tree from an environment variable, falling back to a built-in
 * path.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace quorvane::test_support {

// A fresh folder "quorvane-" and six random letters, made only if it did not
// exist (as mkdtemp does, on every system).
TempFolder::TempFolder() {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device seed;
  std::mt19937 random(seed());
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = "quorvane-";
    // The minus one leaves out the string's terminating null, so only the 36 letters and digits
    // are drawn.
    for (int i = 0; i < 6; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
    // create_directory returns false when the name already exists, so a clash simply tries new
    // letters, up to 100 times.
    if (std::filesystem::create_directory(folder / name)) {
      path_ = folder / name;
      return;
    }
  }
  throw std::runtime_error("cannot make a temporary folder");
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // Owner permissions are added back first in case a test removed them, which would otherwise stop
  // remove_all; errors are ignored so the destructor cannot throw.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::Write(std::string_view name, std::string_view bytes) const {
  const std::string path = PathOf(name);
  // Binary mode writes the bytes unchanged, with no line-ending translation.
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write fixture " + path);
  return path;
}

std::string TempFolder::PathOf(std::string_view name) const { return (path_ / name).string(); }

std::filesystem::path SourceFolder() {
  // A set QUORVANE_SOURCE_DIR takes precedence over the fallback built in at compile time.
  if (const char* folder = std::getenv("QUORVANE_SOURCE_DIR")) return folder;
  return QUORVANE_SOURCE_DIR_FALLBACK;
}

}  // namespace quorvane::test_support
