/*
 * Checks that names given as UTF-8 survive the conversion to filesystem paths and back, and that
 * ReadOnlyFile opens such a name and reads it to the end. WriteByUtf8Name creates each file
 * through a filesystem path and hands on the UTF-8 string that the code under test receives. The
 * last test runs the profile loader on a file with such a name.
 */
#include "platform/read_only_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/utf8_path.h"
#include "profile_io/load_profile_file.h"
#include "support/temp_folder.h"
#include "workspace/memory_workspace.h"

namespace quorvane::platform {
namespace {

// "Dosis ü 測定.txt": a name no single-byte code page holds.
const std::string kUnicodeName = "Dosis \xC3\xBC \xE6\xB8\xAC\xE5\xAE\x9A.txt";

std::string WriteByUtf8Name(const test_support::TempFolder& folder, const std::string& name,
                            const std::string& bytes) {
  const std::filesystem::path path = folder.path() / PathFromUtf8(name);
  // The temporary stream is closed at the end of this statement, so the bytes are on disk before
  // the path is returned.
  std::ofstream(path, std::ios::binary) << bytes;
  return Utf8FromPath(path);
}

TEST(Utf8Path, KeepsEveryCharacterBothWays) {
  EXPECT_EQ(Utf8FromPath(PathFromUtf8(kUnicodeName)), kUnicodeName);
  // stem() drops the folder and the extension, so splitting the path keeps the non-ASCII
  // characters too.
  EXPECT_EQ(Utf8FromPath(PathFromUtf8("scans/" + kUnicodeName).stem()),
            "Dosis \xC3\xBC \xE6\xB8\xAC\xE5\xAE\x9A");
}

TEST(ReadOnlyFile, OpensByItsUtf8NameAndReadsToTheEnd) {
  const test_support::TempFolder folder;
  const std::string path = WriteByUtf8Name(folder, kUnicodeName, "5\t4\r\n1\t2\r\n");
  ReadOnlyFile file;
  ASSERT_EQ(file.Open(path), 0);
  char buffer[64];
  // One 64-byte read takes the whole 10-byte file, with its CR LF pairs unchanged.
  const ReadOnlyFile::ReadResult first = file.Read(buffer, sizeof buffer);
  EXPECT_EQ(first.error, 0);
  EXPECT_EQ(std::string(buffer, first.count), "5\t4\r\n1\t2\r\n");
  const ReadOnlyFile::ReadResult end = file.Read(buffer, sizeof buffer);
  // The end of the file shows as a count of 0 with error 0, distinct from a failure.
  EXPECT_EQ(end.error, 0);
  EXPECT_EQ(end.count, 0u);
  EXPECT_EQ(file.Close(), 0);
  EXPECT_EQ(file.Close(), 0) << "closing again has nothing to do";
}

TEST(ReadOnlyFile, ANameWithANulByteDoesNotOpen) {
  ReadOnlyFile file;
  // The length 7 keeps the NUL inside the string; the name must be refused rather than cut short
  // at the NUL.
  EXPECT_NE(file.Open(std::string("a\0b.txt", 7)), 0);
}

TEST(ReadOnlyFile, TheLoaderReadsAFileWithAUnicodeName) {
  const test_support::TempFolder folder;
  const std::string path = WriteByUtf8Name(folder, kUnicodeName, "5\t4\n-1\t0\n0\t2\n1\t0\n");
  MemoryWorkspace workspace;
  ASSERT_NO_THROW(static_cast<void>(LoadProfileFile(workspace, path)));
  // The loader stores the path exactly as given, and kEditMax comes out as 2 from the data lines.
  EXPECT_EQ(workspace.FieldText(Field::kEdit1), path);
  EXPECT_EQ(workspace.FieldText(Field::kEditMax), "2");
}

}  // namespace
}  // namespace quorvane::platform
