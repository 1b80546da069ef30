/*
 * Drives LoadProfileFile on files written to a temporary folder and checks what it leaves in a
 * MemoryWorkspace: the path field, the slice width and number fields filled from a header line,
 * the numbered table under a heading row, the plotted curve and the peak field. Load turns a
 * thrown Error into its message, so each test compares the outcome as a string, with "" for a
 * normal end. The fixture seeds the slice fields with marker texts, so a test can see whether a
 * header line replaced them. Further tests cover the header decision, line ends, capacity, file
 * errors, the LoadObserver hooks and the example files under the source folder.
 */
#include "profile_io/load_profile_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "errors/error.h"
#include "support/exact_doubles.h"
#include "support/printers.h"
#include "support/temp_folder.h"
#include "workspace/memory_workspace.h"
#include "workspace/profile_values.h"

namespace quorvane {
namespace {

using test_support::ExactDoubles;
using test_support::TempFolder;

// n lines "i<TAB>dose" with a plain bell-shaped dose column.
std::string DataLines(int count, const std::string& line_end = "\n", int offset = 0) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    // Dose is 1000 - (distance * distance % 997), since * and % bind left to right, so the peak
    // 1000 sits at i = count / 2. For count 100 the first line is "0\t494": distance -50, 2500 %
    // 997 = 506, and 1000 - 506 = 494. The position is i + offset.
    const int distance = i - count / 2;
    text += std::to_string(i + offset) + "\t" + std::to_string(1000 - distance * distance % 997) +
            line_end;
  }
  return text;
}

// Runs the load and returns the message of its error, "" when it ended normally.
std::string Load(MemoryWorkspace& workspace, const std::string& path,
                 LoadObserver* observer = nullptr) {
  // The optional result of LoadProfileFile is dropped here, so tests that need the measured
  // profile call LoadProfileFile directly.
  try {
    LoadProfileFile(workspace, path, observer);
  } catch (const Error& error) {
    return error.message();
  }
  return "";
}

class LoadProfileFileTest : public ::testing::Test {
 protected:
  // These marker texts stay unless a header line replaces them. A fresh MemoryWorkspace shows ""
  // in these fields instead.
  void SetUp() override {
    workspace_.SetFieldText(Field::kEditSW, "old width");
    workspace_.SetFieldText(Field::kEditSN, "old number");
  }
  std::string Cell(int column, std::int32_t row) const { return workspace_.CellText(column, row); }

  TempFolder folder_;
  MemoryWorkspace workspace_;
};

TEST_F(LoadProfileFileTest, HeaderLineFillsTheSliceFields) {
  const std::string path = folder_.Write("header.txt", "5\t4\n" + DataLines(100));
  EXPECT_EQ(Load(workspace_, path), "");
  EXPECT_EQ(workspace_.FieldText(Field::kEdit1), path);
  EXPECT_EQ(workspace_.FieldText(Field::kEditSW), "5");
  EXPECT_EQ(workspace_.FieldText(Field::kEditSN), "4");
  // There is one heading row, 100 data rows and one trailing row. Every test here that reaches the
  // table gets data lines + 2 rows; for example, 2 lines give 4 rows and 1025 lines give 1027.
  EXPECT_EQ(workspace_.RowCount(), 102);
  // Column 0 numbers the data rows from 1. Column 1 holds the position text, and i starts at 0.
  // Column 2 holds the dose-rate text. Row 0 has the unit headings, with column 0 left empty.
  EXPECT_EQ(Cell(0, 1), "1");
  EXPECT_EQ(Cell(1, 1), "0");
  EXPECT_EQ(Cell(0, 100), "100");
  EXPECT_EQ(Cell(1, 100), "99");
  EXPECT_EQ(Cell(1, 0), "mm");
  EXPECT_EQ(Cell(2, 0), "mGy/s");
  EXPECT_EQ(Cell(0, 0), "");
  EXPECT_EQ(workspace_.CurveOf(CurveId::kSeries1).points().size(), 100u);
  // 1000 is the DataLines peak, at i = 50.
  EXPECT_EQ(workspace_.FieldText(Field::kEditMax), "1000");
}

TEST_F(LoadProfileFileTest, WithoutHeaderTheSliceFieldsKeepTheirTexts) {
  // Apart from the slice fields, a header line leaves every cell exactly as the same data without
  // it would.
  MemoryWorkspace with_header;
  Load(with_header, folder_.Write("header.txt", "5\t4\n" + DataLines(100)));
  EXPECT_EQ(Load(workspace_, folder_.Write("plain.txt", DataLines(100))), "");
  EXPECT_EQ(workspace_.FieldText(Field::kEditSW), "old width");
  EXPECT_EQ(workspace_.FieldText(Field::kEditSN), "old number");
  EXPECT_EQ(workspace_.RowCount(), with_header.RowCount());
  for (std::int32_t row = 0; row < 102; ++row) {
    for (int column = 0; column < 3; ++column) {
      EXPECT_EQ(Cell(column, row), with_header.CellText(column, row)) << column << "," << row;
    }
  }
}

// Holds one file's bytes and what the load must leave behind: the two slice fields, the row count,
// and the position and dose-rate texts of data row 1.
struct FirstLineCase {
  const char* name;
  std::string bytes;
  const char* slice_width;  // after the load
  const char* slice_number;
  std::int32_t row_count;
  const char* row1_position;
  const char* row1_dose_rate;
};

// Lets gtest show a case readably when an expectation fails; gtest finds it through
// argument-dependent lookup on FirstLineCase.
void PrintTo(const FirstLineCase& c, std::ostream* out) {
  *out << c.name << " {bytes ";
  test_support::PrintText(c.bytes, out);
  *out << ", slice_width ";
  test_support::PrintText(c.slice_width, out);
  *out << ", slice_number ";
  test_support::PrintText(c.slice_number, out);
  *out << ", row_count " << c.row_count << ", row1_position ";
  test_support::PrintText(c.row1_position, out);
  *out << ", row1_dose_rate ";
  test_support::PrintText(c.row1_dose_rate, out);
  *out << "}";
}

class FirstLines : public LoadProfileFileTest,
                   public ::testing::WithParamInterface<FirstLineCase> {};

// In these cases the second number of the first line decides; without a tab, the only number
// decides. The values 4, 8 and 16.0 make the line a header, whose texts go verbatim into the
// fields, spaces included. The values 3, 0 and -0.01 keep it as data row 1 and leave the marker
// texts. With no tab, the whole line becomes the slice number and the width becomes empty.
TEST_P(FirstLines, DecideTheHeaderByItsNumber) {
  const FirstLineCase& c = GetParam();
  // Any error is ignored here; only the state left behind is checked.
  Load(workspace_, folder_.Write("f.txt", c.bytes));
  EXPECT_EQ(workspace_.FieldText(Field::kEditSW), c.slice_width);
  EXPECT_EQ(workspace_.FieldText(Field::kEditSN), c.slice_number);
  EXPECT_EQ(workspace_.RowCount(), c.row_count);
  EXPECT_EQ(Cell(1, 1), c.row1_position);
  EXPECT_EQ(Cell(2, 1), c.row1_dose_rate);
}

INSTANTIATE_TEST_SUITE_P(Files, FirstLines,
                         ::testing::Values(FirstLineCase{.name = "NotAPowerOfTwo",
                                                         .bytes = "5\t3\n6\t7\n",
                                                         .slice_width = "old width",
                                                         .slice_number = "old number",
                                                         .row_count = 4,
                                                         .row1_position = "5",
                                                         .row1_dose_rate = "3"},
                                           FirstLineCase{.name = "NoTab",
                                                         .bytes = "8\n1\t2\n",
                                                         .slice_width = "",
                                                         .slice_number = "8",
                                                         .row_count = 3,
                                                         .row1_position = "1",
                                                         .row1_dose_rate = "2"},
                                           FirstLineCase{.name = "PowerOfTwoAsText",
                                                         .bytes = "0.625\t 16.0 \n1\t2\n",
                                                         .slice_width = "0.625",
                                                         .slice_number = " 16.0 ",
                                                         .row_count = 3,
                                                         .row1_position = "1",
                                                         .row1_dose_rate = "2"},
                                           FirstLineCase{.name = "DoseRateZeroIsData",
                                                         .bytes = "-20\t0\n-19\t0.5\n",
                                                         .slice_width = "old width",
                                                         .slice_number = "old number",
                                                         .row_count = 4,
                                                         .row1_position = "-20",
                                                         .row1_dose_rate = "0"},
                                           FirstLineCase{.name = "NegativeDoseRateIsData",
                                                         .bytes = "-20\t-0.01\n-19\t3\n",
                                                         .slice_width = "old width",
                                                         .slice_number = "old number",
                                                         .row_count = 4,
                                                         .row1_position = "-20",
                                                         .row1_dose_rate = "-0.01"},
                                           FirstLineCase{.name = "HeaderAlone",
                                                         .bytes = "5\t4\n",
                                                         .slice_width = "5",
                                                         .slice_number = "4",
                                                         .row_count = 2,
                                                         .row1_position = "",
                                                         .row1_dose_rate = ""},
                                           FirstLineCase{.name = "HeaderAloneWithoutLineEnd",
                                                         .bytes = "5\t4",
                                                         .slice_width = "5",
                                                         .slice_number = "4",
                                                         .row_count = 2,
                                                         .row1_position = "",
                                                         .row1_dose_rate = ""},
                                           FirstLineCase{.name = "CarriageReturnLineFeeds",
                                                         .bytes = "5\t4\r\n1\t3\r\n2\t5\r\n",
                                                         .slice_width = "5",
                                                         .slice_number = "4",
                                                         .row_count = 4,
                                                         .row1_position = "1",
                                                         .row1_dose_rate = "3"}),
                         [](const ::testing::TestParamInfo<FirstLineCase>& param_info) {
                           // The case name becomes the test name, so it must keep to the letters,
                           // digits and underscores gtest accepts.
                           return param_info.param.name;
                         });

TEST_F(LoadProfileFileTest, ThirdColumnStaysInTheDoseRateText) {
  // Only the first tab splits a line. The rest, third column included, stays in the dose-rate
  // text, is written to its cell, and then fails conversion.
  EXPECT_EQ(Load(workspace_, folder_.Write("three.txt", "0\t1.5\n1.0\t2.0\tx\n")),
            "'2.0\tx' は浮動小数点数ではありません");
  EXPECT_EQ(Cell(1, 2), "1.0");
  EXPECT_EQ(Cell(2, 2), "2.0\tx");
  EXPECT_EQ(workspace_.RowCount(), 4);
}

TEST_F(LoadProfileFileTest, FirstLineThatIsNoNumberEndsTheLoadBeforeTheTable) {
  const std::string path = folder_.Write("titles.txt", "Position\tDose\n1\t2\n");
  // The first line fails when its second field is converted, before any row is written. The row
  // count stays at a fresh workspace's 1024 and no headings appear, yet the path field is already
  // set.
  EXPECT_EQ(Load(workspace_, path), "'Dose' は浮動小数点数ではありません");
  EXPECT_EQ(workspace_.FieldText(Field::kEdit1), path);
  EXPECT_EQ(workspace_.RowCount(), 1024);
  EXPECT_EQ(Cell(1, 1), "");
  EXPECT_EQ(Cell(1, 0), "") << "not even the headings";
  EXPECT_EQ(workspace_.FieldText(Field::kEditSW), "old width");
}

TEST_F(LoadProfileFileTest, FirstLineBeyondTheDoubleRangeOverflows) {
  // A number out of the double range in the first line ends the load the same way, before the
  // table.
  EXPECT_EQ(Load(workspace_, folder_.Write("huge.txt", "1\t1e400\n")),
            "浮動小数点数のオーバーフロー");
  EXPECT_EQ(workspace_.RowCount(), 1024);
}

TEST_F(LoadProfileFileTest, EmptyFileEndsWithTheConversionErrorForTheEmptyText) {
  // With no bytes, the text to convert is empty, and its conversion fails before the table.
  EXPECT_EQ(Load(workspace_, folder_.Write("empty.txt", "")), "'' は浮動小数点数ではありません");
  EXPECT_EQ(workspace_.RowCount(), 1024);
}

TEST_F(LoadProfileFileTest, LineEndsAtTheEnd) {
  // A final line end adds no row: 2 data lines give 4 rows.
  EXPECT_EQ(Load(workspace_, folder_.Write("one.txt", "1\t3\n2\t5\n")), "");
  EXPECT_EQ(workspace_.RowCount(), 4);
  // Two line ends: one more data row, empty, on which the draw action fails;
  // the load itself is done.
  EXPECT_EQ(Load(workspace_, folder_.Write("two.txt", "1\t3\n2\t5\n\n")),
            "'' は浮動小数点数ではありません");
  EXPECT_EQ(workspace_.RowCount(), 5);
  // The trailing empty data row is still numbered, 3, but has no dose-rate text.
  EXPECT_EQ(Cell(0, 3), "3");
  EXPECT_EQ(Cell(2, 3), "");
}

TEST_F(LoadProfileFileTest, LineFeedAndCarriageReturnLineFeedLoadAlike) {
  MemoryWorkspace crlf;
  Load(workspace_, folder_.Write("lf.txt", "1\t3\n2\t5\n3\t3"));
  Load(crlf, folder_.Write("crlf.txt", "1\t3\r\n2\t5\r\n3\t3"));
  // Whether or not the last line ends, the count stays data lines + 2. The CR before each LF is
  // dropped, so the dose texts match and the peak reads 5.
  EXPECT_EQ(workspace_.RowCount(), 5);
  EXPECT_EQ(crlf.RowCount(), 5);
  for (std::int32_t row = 1; row <= 3; ++row) {
    EXPECT_EQ(Cell(2, row), crlf.CellText(2, row));
  }
  EXPECT_EQ(crlf.FieldText(Field::kEditMax), "5");
}

TEST_F(LoadProfileFileTest, CarriageReturnsAloneReadAsOneLine) {
  // A CR without an LF ends no line and is dropped. The whole file becomes one line, and its text
  // after the first tab, once the CRs are removed, is "32\t53\t3".
  EXPECT_EQ(Load(workspace_, folder_.Write("cr.txt", "1\t3\r2\t5\r3\t3\r")),
            "'32\t53\t3' は浮動小数点数ではありません");
}

TEST_F(LoadProfileFileTest, LongerLoadThenShorterShowsTheOldTrailingRow) {
  Load(workspace_, folder_.Write("long.txt", DataLines(100, "\n", 1000)));
  Load(workspace_, folder_.Write("short.txt", DataLines(50)));
  EXPECT_EQ(workspace_.RowCount(), 52);
  EXPECT_EQ(PointCount(workspace_), 50);
  EXPECT_EQ(Cell(1, 50), "49");
  EXPECT_EQ(Cell(0, 51), "51");
  EXPECT_EQ(Cell(1, 51), "1050") << "line 51 of the first file";
  EXPECT_EQ(workspace_.CurveOf(CurveId::kSeries1).points().size(), 50u);
}

TEST_F(LoadProfileFileTest, FullCapacityLoadsAndOneMoreLineIsRefused) {
  // 1025 data lines, kMaxDataLines, load in full, and the curve holds every point.
  EXPECT_EQ(Load(workspace_, folder_.Write("1025.txt", DataLines(1025))), "");
  EXPECT_EQ(workspace_.RowCount(), 1027);
  EXPECT_EQ(workspace_.CurveOf(CurveId::kSeries1).points().size(), 1025u);

  MemoryWorkspace fresh;
  const std::string path = folder_.Write("1026.txt", "5\t4\n" + DataLines(1026, "\n", 7));
  // With one line over the limit, the header step has already run. The limit check then ends the
  // load before any cell, heading or row count changes.
  EXPECT_EQ(Load(fresh, path), "データ行が上限の 1025 行を超えています");
  EXPECT_EQ(fresh.FieldText(Field::kEdit1), path);
  EXPECT_EQ(fresh.FieldText(Field::kEditSN), "4") << "the header step stays done";
  EXPECT_EQ(fresh.RowCount(), 1024);
  EXPECT_EQ(fresh.CellText(1, 1), "") << "no cell written";
  EXPECT_EQ(fresh.CellText(1, 0), "");
}

TEST_F(LoadProfileFileTest, EmptyPathChangesNothing) {
  Load(workspace_, folder_.Write("a.txt", DataLines(10)));
  const std::string max = workspace_.FieldText(Field::kEditMax);
  // Called directly because Load drops the result. An empty path returns nullopt and leaves the
  // path field, the table, the peak and the curve as the previous load left them.
  EXPECT_FALSE(LoadProfileFile(workspace_, "").has_value());
  EXPECT_EQ(workspace_.FieldText(Field::kEdit1), folder_.PathOf("a.txt"));
  EXPECT_EQ(workspace_.RowCount(), 12);
  EXPECT_EQ(workspace_.FieldText(Field::kEditMax), max);
  EXPECT_EQ(workspace_.CurveOf(CurveId::kSeries1).points().size(), 10u);
}

TEST_F(LoadProfileFileTest, ReturnsWhatDrawMeasured) {
  // The header line is not part of the result: only the three data lines come back, as numbers.
  const std::optional<MeasuredProfile> profile =
      LoadProfileFile(workspace_, folder_.Write("b.txt", "5\t4\n-0.5\t1\n0\t3\n0.5\t1.5\n"));
  ASSERT_TRUE(profile.has_value());
  EXPECT_EQ(ExactDoubles{profile->positions}, (ExactDoubles{{-0.5, 0, 0.5}}));
  EXPECT_EQ(ExactDoubles{profile->dose_rates}, (ExactDoubles{{1, 3, 1.5}}));
}

TEST_F(LoadProfileFileTest, FileErrorsShowThePathAndChangeNothingElse) {
  // On systems other than Windows, the folder opens but reading it fails. 21 there matches what
  // TranslateToLinuxErrorNumber gives for EISDIR.
  const struct {
    std::string path;
    const char* message;
  } cases[] = {
      {folder_.PathOf("missing.txt"), "ファイルが見つかりません"},
      {folder_.PathOf("missing/a.txt"), "不正なファイル名です"},
#ifdef _WIN32  // a folder does not open as a file there: error 5
      {folder_.path().string(), "ファイルへのアクセスが拒否されました"},
#else
      {folder_.path().string(), "I/O エラー (21)"},
#endif
  };
  // Each case uses a fresh workspace, so the empty slice width shows that nothing past the path
  // field was written.
  for (const auto& c : cases) {
    MemoryWorkspace workspace;
    EXPECT_EQ(Load(workspace, c.path), c.message);
    EXPECT_EQ(workspace.FieldText(Field::kEdit1), c.path);
    EXPECT_EQ(workspace.RowCount(), 1024);
    EXPECT_EQ(workspace.FieldText(Field::kEditSW), "");
  }
}

// The observer hears the header test's decision once it is made, also from
// a load that ends with an error after it, and nothing from a load that ends
// before or in the test.
TEST_F(LoadProfileFileTest, ObserverHearsTheHeaderDecision) {
  // Overrides only HeaderTested and records each decision in call order, so a second call would
  // show up as an extra entry.
  struct Listener : LoadObserver {
    std::vector<bool> decisions;
    void HeaderTested(bool header_line) override { decisions.push_back(header_line); }
  };
  const struct {
    const char* name;
    std::string bytes;  // "" with `missing`: no file at all
    bool missing;
    std::vector<bool> decisions;
    const char* error;
  } cases[] = {
      {"header line", "5\t4\n0\t1\n1\t3\n", false, {true}, ""},
      {"header line without a tab", "8\n0\t1\n", false, {true}, ""},
      {"first line is data", "0\t3\n1\t5\n", false, {false}, ""},
      {"header line, then too many data lines",
       "5\t4\n" + DataLines(kMaxDataLines + 1),
       false,
       {true},
       "データ行が上限の 1025 行を超えています"},
      {"first line is data, then draw fails",
       "0\t3\n1\tx\n",
       false,
       {false},
       "'x' は浮動小数点数ではありません"},
      {"column titles end the test",
       "mm\tmGy/s\n0\t1\n",
       false,
       {},
       "'mGy/s' は浮動小数点数ではありません"},
      {"a number beyond the doubles ends the test",
       "5\t1e999\n",
       false,
       {},
       "浮動小数点数のオーバーフロー"},
      {"no file", "", true, {}, "ファイルが見つかりません"},
  };
  // A fresh workspace and listener per case keep one file's decisions out of the next.
  for (const auto& c : cases) {
    MemoryWorkspace workspace;
    Listener listener;
    const std::string path =
        c.missing ? folder_.PathOf("missing.txt") : folder_.Write("observed.txt", c.bytes);
    EXPECT_EQ(Load(workspace, path, &listener), c.error) << c.name;
    EXPECT_EQ(listener.decisions, c.decisions) << c.name;
  }
}

TEST_F(LoadProfileFileTest, FileThatVanishesBeforeTheReopen) {
  const std::string path = folder_.Write("vanishing.txt", DataLines(10));
  // Deletes the file from the BeforeReopen hook, so the load's reopening of the path fails. It
  // reports the file as missing and leaves the row count at 1024.
  struct Remover : LoadObserver {
    std::string path;
    void BeforeReopen() override { std::remove(path.c_str()); }
  } remover;
  remover.path = path;
  EXPECT_EQ(Load(workspace_, path, &remover), "ファイルが見つかりません");
  EXPECT_EQ(workspace_.RowCount(), 1024);
}

TEST_F(LoadProfileFileTest, ExampleFilesLoadAndMeasure) {
  const struct {
    const char* name;
    const char* slice_width;
    const char* slice_number;
    std::int32_t points;
    const char* peak;
    const char* fwhm;
  } cases[] = {
      {.name = "axial_4x5mm_header.txt",
       .slice_width = "5",
       .slice_number = "4",
       .points = 241,
       .peak = "24.6",
       .fwhm = "20"},
      {.name = "helical_16x0.625mm_noheader.txt",
       .slice_width = "",
       .slice_number = "",
       .points = 401,
       .peak = "18.2",
       .fwhm = "10"},
      {.name = "wide_64x0.5mm_crlf.txt",
       .slice_width = "0.5",
       .slice_number = "64",
       .points = 161,
       .peak = "31",
       .fwhm = "32"},
  };
  // Reads the files under examples in the source folder. The helical file has no header, so its
  // slice fields keep a fresh workspace's empty texts.
  for (const auto& c : cases) {
    MemoryWorkspace workspace;
    const std::string path = (test_support::SourceFolder() / "examples" / c.name).string();
    EXPECT_EQ(Load(workspace, path), "") << c.name;
    EXPECT_EQ(workspace.FieldText(Field::kEditSW), c.slice_width) << c.name;
    EXPECT_EQ(workspace.FieldText(Field::kEditSN), c.slice_number) << c.name;
    EXPECT_EQ(PointCount(workspace), c.points) << c.name;
    EXPECT_EQ(workspace.FieldText(Field::kEditMax), c.peak) << c.name;
    EXPECT_EQ(workspace.FieldText(Field::kEditFWHM), c.fwhm) << c.name;
  }
}

}  // namespace
}  // namespace quorvane
