#include "profile_io/linux_error_number.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <set>

namespace quorvane {
namespace {

// Linux's C library numbers its errors as Linux does: there every row of
// the table must give its own number back, which proves its Linux column.
TEST(TranslateToLinuxErrorNumber, GivesLinuxsOwnNumbersBackOnLinux) {
#if !defined(__linux__)
  GTEST_SKIP() << "the C library here numbers its errors otherwise";
#endif
  for (int number = 0; number <= 200; ++number) {
    EXPECT_EQ(TranslateToLinuxErrorNumber(number), number);
  }
}

// Where the numbering differs (WebAssembly), the names decide: two errors
// never show the same number, and the ones the loader meets show Linux's.
TEST(TranslateToLinuxErrorNumber, NamesDecideAndStayDistinct) {
  std::set<int> shown;
  for (int number = 1; number <= 200; ++number) {
    const int linux_number = TranslateToLinuxErrorNumber(number);
    if (linux_number == number) continue;
    EXPECT_TRUE(shown.insert(linux_number).second) << number << " -> " << linux_number;
  }
  EXPECT_EQ(TranslateToLinuxErrorNumber(EISDIR), 21);
  EXPECT_EQ(TranslateToLinuxErrorNumber(ENAMETOOLONG), 36);
  EXPECT_EQ(TranslateToLinuxErrorNumber(ELOOP), 40);
  EXPECT_EQ(TranslateToLinuxErrorNumber(EIO), 5);
  EXPECT_EQ(TranslateToLinuxErrorNumber(1000), 1000) << "a number that names no error";
}

}  // namespace
}  // namespace quorvane
