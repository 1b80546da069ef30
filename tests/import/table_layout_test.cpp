// The layout of an imported table: its delimiter and decimal mark, where its
// data begin under which column names, and the two columns taken.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "errors/error.h"
#include "import/column_choice.h"
#include "import/table_layout.h"
#include "import/table_start.h"
#include "support/error_capture.h"

namespace quorvane {
namespace {

using test_support::ErrorMessageOf;
using Lines = std::vector<std::string_view>;

// The candidate pairs are scored on how cleanly they split lines into numbers, and the order they
// are tried in breaks ties. For "-30,00 0,0120", a comma delimiter would leave "00 0" as a field,
// so spaces with a "," mark wins. Integers alone give the "." mark. A text column keeps any line
// from splitting cleanly, yet ";" with "," is still chosen.
TEST(DetectTableLayout, TheDelimiterAndDecimalMarkOfEachKindOfFile) {
  const struct {
    const char* what;
    Lines lines;
    Delimiter delimiter;
    char mark;
  } cases[] = {
      {"German spreadsheet",
       {"Position (mm);Dosis (mGy/s)", "-30,0;0,012", "-29,5;0,013"},
       Delimiter::kSemicolon,
       ','},
      {"image tool",
       {"Distance_(mm),Gray_Value", "0,123.4", "0.0625,125.1"},
       Delimiter::kComma,
       '.'},
      {"spaces and commas", {"-30,00 0,0120", "-29,00 0,0130"}, Delimiter::kSpaces, ','},
      {"integers", {"1;2", "2;3"}, Delimiter::kSemicolon, '.'},
      {"TAB before spaces", {"-1\t2", "0\t3"}, Delimiter::kTab, '.'},
      {"TAB and decimal commas", {"1,5\t2,5\t", "2,5\t3,5\t"}, Delimiter::kTab, ','},
      {"comma and spaces after it", {"-30.5, 0.012", "-30, 0.013"}, Delimiter::kComma, '.'},
      // A title holding two numbers splits under spaces only: the clean data
      // lines decide, and they tie, so TAB, tried first, stays.
      {"title with numbers",
       {"Axial scan, 4 x 5 mm", "-1\t0.5\t0.01", "0\t1\t0.01"},
       Delimiter::kTab,
       '.'},
      // A column of text beside the numbers: no line is clean anywhere.
      {"text column", {"-30;0,5;ok", "-29;0,6;ok"}, Delimiter::kSemicolon, ','},
  };
  for (const auto& c : cases) {
    const TableLayout layout = DetectTableLayout(c.lines, std::nullopt, std::nullopt);
    EXPECT_EQ(layout.delimiter, c.delimiter) << c.what;
    EXPECT_EQ(layout.decimal_mark, c.mark) << c.what;
  }
}

// A forced "," delimiter leaves "." as the mark, so "2,3.5" reads as 2 and 3.5. A forced "," mark
// makes ";" the delimiter. Forcing "," for both is refused, as a field could not be split from its
// decimals. The last call refuses lines where "a;b" holds no number and "1" only one.
TEST(DetectTableLayout, OptionsRestrictThePairsTried) {
  EXPECT_EQ(DetectTableLayout({"1,5", "2,3.5"}, Delimiter::kComma, std::nullopt).decimal_mark, '.');
  const Lines lines = {"1,5;2", "2;3,5"};
  const TableLayout comma = DetectTableLayout(lines, std::nullopt, ',');
  EXPECT_EQ(comma.delimiter, Delimiter::kSemicolon);
  EXPECT_EQ(ErrorMessageOf([&] { DetectTableLayout(lines, Delimiter::kComma, ','); }),
            "a \",\" decimal mark needs a delimiter other than \",\"");
  EXPECT_EQ(ErrorMessageOf([&] {
              DetectTableLayout({"a;b", "1"}, std::nullopt, std::nullopt);
            }),
            "no line holds two numbers separated by a tab, \";\", \",\" or spaces: there is no "
            "profile to import");
}

TEST(FindTableStart, HeaderRowsNamesAndLeadingText) {
  const Lines lines = {"# probe 3",     "Messung 12.03.", "Position;Dosis", "",
                       "(mm);(mGy/s);", "-30,0;0,012;",   "-29,5;0,013;"};
  const TableStart start = FindTableStart(lines, {Delimiter::kSemicolon, ','});
  EXPECT_EQ(start.first_data_line, 5u);
  EXPECT_EQ(start.header_lines, (std::vector<std::size_t>{2, 4}));
  EXPECT_EQ(start.leading_text_lines, 1u);
  EXPECT_EQ(start.ColumnName(0), "Position (mm)");
  EXPECT_EQ(start.ColumnName(1), "Dosis (mGy/s)");
  EXPECT_EQ(start.ColumnName(2), "");
}

// The three-space gap separates the two names, while the single spaces inside "Dose rate (mGy/s)"
// keep it one name.
TEST(FindTableStart, SpacedNamesSplitAtWideGaps) {
  const Lines lines = {"Position (mm)   Dose rate (mGy/s)", "  -1.0   0.5", "   0.0   1.0"};
  const TableStart start = FindTableStart(lines, {Delimiter::kSpaces, '.'});
  EXPECT_EQ(start.ColumnName(0), "Position (mm)");
  EXPECT_EQ(start.ColumnName(1), "Dose rate (mGy/s)");
}

// The first row has four fields while the data rows have two, so it counts as leading text and not
// as a header, and the columns have no names.
TEST(FindTableStart, ARowOfAnotherWidthIsNoHeader) {
  const TableStart start =
      FindTableStart({"Scan;one;of;three", "-1;0,5", "0;1"}, {Delimiter::kSemicolon, ','});
  EXPECT_TRUE(start.header_lines.empty());
  EXPECT_EQ(start.leading_text_lines, 1u);
  EXPECT_EQ(start.ColumnName(0), "");
}

// The results are 0-based indices, while requests are 1-based numbers or names, and both can be
// mixed. By default the first two numeric columns are taken, skipping the time stamps and flags.
// Names match regardless of case, and "distance" finds "Distance_(mm)". The refusals list every
// column by number and name, and the same column cannot serve both roles.
TEST(ChooseColumns, DefaultNumberAndName) {
  const TableStart start = FindTableStart(
      {"Time;Distance_(mm);Gray_Value;Flag", "12:00:01;0;31,5;ok", "12:00:02;0,1;32;ok"},
      {Delimiter::kSemicolon, ','});
  const struct {
    std::optional<ColumnRequest> request;
    std::size_t position;
    std::size_t dose;
  } cases[] = {
      {std::nullopt, 1, 2},  // the time stamps and the flags are no numbers
      {ColumnRequest{"3", "2"}, 2, 1},
      {ColumnRequest{"distance", "GRAY_VALUE"}, 1, 2},
      {ColumnRequest{"Distance_(mm)", "4"}, 1, 3},
  };
  for (const auto& c : cases) {
    const ChosenColumns chosen = ChooseColumns(start, ',', c.request);
    EXPECT_EQ(chosen.position, c.position);
    EXPECT_EQ(chosen.dose, c.dose);
  }
  const struct {
    ColumnRequest request;
    const char* message;
  } refusals[] = {
      {{"5", "2"},
       "there is no column 5; the columns are 1 'Time', 2 'Distance_(mm)', 3 'Gray_Value', "
       "4 'Flag'"},
      {{"2", "Dose"},
       "no column is named 'Dose'; the columns are 1 'Time', 2 'Distance_(mm)', 3 'Gray_Value', "
       "4 'Flag'"},
      {{"2", "distance"}, "the positions and the doses must come from two different columns"},
  };
  for (const auto& refusal : refusals) {
    EXPECT_EQ(ErrorMessageOf([&] { ChooseColumns(start, ',', refusal.request); }), refusal.message);
  }
}

}  // namespace
}  // namespace quorvane
