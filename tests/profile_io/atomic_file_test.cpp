/*
 * Checks WriteFileAtomically: a first write creates the file, a second replaces its contents, and
 * no other entry is left in the folder. When the target cannot be written, the call throws
 * FileWriteError carrying the path, a reason, the message built from both, and the kind
 * kInputOutput. A failed write leaves other files as they were and creates nothing beside them.
 */
#include "profile_io/atomic_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/utf8_path.h"
#include "support/temp_folder.h"

namespace quorvane {
namespace {

// Reads the whole file in binary through its UTF-8 path, so CR LF comes back unchanged.
std::string Contents(const std::string& path) {
  std::ifstream in(platform::PathFromUtf8(path), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// directory_iterator does not descend into subfolders, so this counts the folder's direct entries
// only.
std::size_t EntriesIn(const std::filesystem::path& folder) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
  return count;
}

TEST(WriteFileAtomically, WritesANewFileAndReplacesAnExistingOne) {
  const test_support::TempFolder folder;
  const std::string path =
      platform::Utf8FromPath(folder.path() / platform::PathFromUtf8("\xC3\xBC.ms.tsv"));
  WriteFileAtomically(path, "-2\t1\r\n");
  EXPECT_EQ(Contents(path), "-2\t1\r\n");
  WriteFileAtomically(path, "0\t3\r\n1\t4\r\n");
  EXPECT_EQ(Contents(path), "0\t3\r\n1\t4\r\n");
  EXPECT_EQ(EntriesIn(folder.path()), 1u) << "no temporary file is left";
}

TEST(WriteFileAtomically, AFailureLeavesTheTargetAndNoTemporaryFile) {
  const test_support::TempFolder folder;
  // kept.tsv is there to show that a failed write touches no other file.
  const std::string kept = folder.Write("kept.tsv", "old\r\n");
  std::filesystem::create_directory(folder.path() / "a folder");
  // Two targets that cannot be written: a path that is an existing folder, and a file inside a
  // folder that does not exist.
  const std::string cases[] = {
      platform::Utf8FromPath(folder.path() / "a folder"),
      platform::Utf8FromPath(folder.path() / "missing" / "x.tsv"),
  };
  for (const std::string& path : cases) {
    try {
      WriteFileAtomically(path, "new\r\n");
      ADD_FAILURE() << "no error for " << path;
    } catch (const FileWriteError& error) {
      // rfind with position 0 matches only at the start, so this checks the message's prefix.
      EXPECT_EQ(error.message().rfind("cannot write '" + path + "': ", 0), 0u) << error.message();
      EXPECT_EQ(error.message(), "cannot write '" + path + "': " + error.reason());
      EXPECT_EQ(error.path(), path);
      EXPECT_EQ(error.kind(), ErrorKind::kInputOutput);
    }
  }
  EXPECT_EQ(Contents(kept), "old\r\n");
  // After both failures, only kept.tsv and the folder remain.
  EXPECT_EQ(EntriesIn(folder.path()), 2u) << "kept.tsv and the folder, nothing else";
  EXPECT_EQ(EntriesIn(folder.path() / "a folder"), 0u);
}

}  // namespace
}  // namespace quorvane
