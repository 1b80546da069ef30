// The loader's file errors on Windows, by the system's own error codes.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "errors/error.h"
#include "platform/utf16.h"
#include "profile_io/file_error.h"
#include "profile_io/load_profile_file.h"
#include "support/error_capture.h"
#include "support/printers.h"
#include "support/temp_folder.h"
#include "workspace/memory_workspace.h"

namespace quorvane {
namespace {

// Four codes have a message of their own; the rest give "I/O エラー" with the code in decimal, so
// ERROR_SHARING_VIOLATION shows 32, ERROR_LOCK_VIOLATION 33 and ERROR_INVALID_NAME 123.
TEST(FileErrorMessage, ChoosesTheMessageByWindowsErrorCode) {
  const struct {
    int code;
    const char* message;
  } cases[] = {
      {ERROR_FILE_NOT_FOUND, "ファイルが見つかりません"},
      {ERROR_PATH_NOT_FOUND, "不正なファイル名です"},
      {ERROR_TOO_MANY_OPEN_FILES, "オープンしたファイルが多すぎます"},
      {ERROR_ACCESS_DENIED, "ファイルへのアクセスが拒否されました"},
      {ERROR_SHARING_VIOLATION, "I/O エラー (32)"},
      {ERROR_INVALID_NAME, "I/O エラー (123)"},
      {ERROR_LOCK_VIOLATION, "I/O エラー (33)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileErrorMessage(c.code, "C:\\scans\\a.txt"), c.message) << c.code;
  }
}

// Returns the load's error message, and checks that even a failed load stores the path in kEdit1
// and leaves the table at 1024 rows.
std::string LoadMessage(const std::string& path) {
  MemoryWorkspace workspace;
  const std::string message =
      test_support::ErrorMessageOf([&] { LoadProfileFile(workspace, path); });
  EXPECT_EQ(workspace.FieldText(Field::kEdit1), path);
  EXPECT_EQ(workspace.RowCount(), 1024);
  return message;
}

TEST(FileErrorMessage, RealFailuresOfWindowsPaths) {
  const test_support::TempFolder folder;
  const std::string file = folder.Write("plain.txt", "1\t2\n");
  // A missing file in an existing folder is not found; a missing folder gives
  // ERROR_PATH_NOT_FOUND's message; opening the folder itself is denied; and '<' is not allowed in
  // Windows names, which gives 123.
  EXPECT_EQ(LoadMessage(folder.PathOf("missing.txt")), "ファイルが見つかりません");
  EXPECT_EQ(LoadMessage(folder.PathOf("gone\\missing.txt")), "不正なファイル名です");
  EXPECT_EQ(LoadMessage(folder.path().string()), "ファイルへのアクセスが拒否されました");
  EXPECT_EQ(LoadMessage(folder.PathOf("a<b.txt")), "I/O エラー (123)");
}

// The load shares the file with readers only: a file another program holds
// open for writing does not open, with the system's sharing violation.
TEST(FileErrorMessage, FileHeldOpenForWritingIsASharingViolation) {
  const test_support::TempFolder folder;
  const std::string file = folder.Write("busy.txt", "5\t4\n1\t2\n");
  // The handle holds write access and shares reading only; it stays open through the load below.
  const HANDLE writer =
      CreateFileW(platform::WideFromUtf8(file).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);
  EXPECT_EQ(LoadMessage(file), "I/O エラー (32)");
  // Closed before the second load, which should then succeed.
  CloseHandle(writer);

  MemoryWorkspace workspace;
  EXPECT_NO_THROW(LoadProfileFile(workspace, file)) << "opens once the writer has gone";
  // kEditSN takes the 4 from the header line "5\t4".
  EXPECT_EQ(workspace.FieldText(Field::kEditSN), "4");
}

}  // namespace
}  // namespace quorvane
