// The whole import, on the fixtures of tests/import/fixtures (made by
// make_fixtures.sh there): what it finds in each kind of file, the profile it
// gives, that this profile in the table works as after a "Load" of the same
// rows, and where it refuses a file.
#include "import/import_profile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/draw_measured_profile.h"
#include "errors/error.h"
#include "import/imported_table.h"
#include "numbers/number_format.h"
#include "profile_io/load_profile_file.h"
#include "profile_io/save_profile_table.h"
#include "support/error_capture.h"
#include "support/temp_folder.h"
#include "workspace/memory_workspace.h"
#include "workspace/profile_table.h"
#include "workspace/profile_values.h"

namespace quorvane {
namespace {

using test_support::ErrorMessageOf;
using test_support::SourceFolder;
using test_support::TempFolder;
using Entries = std::map<std::string, std::string>;

// The file is opened in binary mode so that byte-order marks, UTF-16 bytes and CR line ends reach
// ImportProfile unchanged. If the file cannot be opened, the check fails and the empty text read
// so far is returned.
std::string Fixture(const std::string& name) {
  std::ifstream file(SourceFolder() / "tests" / "import" / "fixtures" / name, std::ios::binary);
  EXPECT_TRUE(file.good()) << name;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Looks the key up among the report's entries, formatted with the default NumberFormat, and the
// first match wins. A missing key returns "(no key)", so a failed comparison names the key that
// was absent instead of matching an empty expected text.
std::string Entry(const ImportReport& report, const std::string& key) {
  for (const ReportEntry& entry : ReportEntries(report, NumberFormat())) {
    if (entry.key == key) return entry.text;
  }
  return "(no " + key + ")";
}

// The probe fixture's positions are times. AcquisitionScan{1, 0.5, 40} is pitch 1, rotation time
// 0.5 s and beam width 40 mm, which gives 1 x 40 / 0.5 = 80 mm/s. Doses are averaged onto a 0.5 mm
// grid, and centre shifts the grid so it is symmetric about 0.
ImportOptions Probe() {
  ImportOptions options;
  options.table_speed.acquisition = AcquisitionScan{1, 0.5, 40};
  options.spacing_mm = 0.5;
  options.centre = true;
  return options;
}

// Only the report keys listed in entries are checked. The first and last rows are compared as the
// texts the table receives, in the default number format.
struct FixtureCase {
  const char* file;
  ImportOptions options;
  Entries entries;
  ImportedRow first;
  ImportedRow last;
};

// Built once and shared by both tests below. Worked numbers: German rows at 0.5 mm from -30 to 30
// give 60 / 0.5 + 1 = 121 points, and the cm file at 0.25 mm gives 241. For the probe, 1500 ms at
// 80 mm/s spans 120 mm, and the shift of -60 maps it to -60..60 at 0.5 mm (241 points). Each step
// takes the samples within 0.25 mm (3.125 ms) of its point, so the first row averages 0 to 3 ms:
// (45.6 + 45.1 + 45.9 + 46.7) / 4 = 45.825 uGy/s, which is 0.045825 mGy/s after dividing by 1000.
const std::vector<FixtureCase>& FixtureCases() {
  static const std::vector<FixtureCase> cases = {
      {"german_excel_semicolon.csv",
       {},
       {{"encoding", "UTF-8 with byte-order mark"},
        {"delimiter", ";"},
        {"decimal_mark", ","},
        {"header_rows", "1"},
        {"position_column_name", "Position (mm)"},
        {"position_unit", "mm"},
        {"position_unit_from", "header"},
        {"dose_unit", "mGy/s"},
        {"dose_unit_from", "header"},
        {"quantity", "rate"},
        {"steps", "equal"},
        {"resampling", "none"},
        {"points", "121"}},
       {"-30", "0.1482"},
       {"30", "0.1482"}},
      {"positions_cm.txt",
       {},
       {{"delimiter", "tab"},
        {"skipped_lines", "1"},
        {"position_unit", "cm"},
        {"range_start_mm", "-30"},
        {"spacing_mm", "0.25"},
        {"resampling", "none"},
        {"points", "241"}},
       {"-30", "0.1482"},
       {"30", "0.1482"}},
      {"image_tool_distance_gray.csv",
       {},
       {{"delimiter", ","},
        {"dose_column_name", "Gray_Value"},
        {"dose_unit", "relative"},
        {"dose_unit_from", "column name"},
        {"quantity", "relative"},
        {"samples", "709"},
        {"steps", "unequal"},
        {"median_step_mm", "0.0847"},
        {"resampling", "linear interpolation"},
        {"points", "708"}},
       {"0", "31"},
       {"59.8829", "31"}},
      {"image_tool_xy.csv",
       {},
       {{"position_column_name", "X"},
        {"position_unit_from", "assumed"},
        {"dose_unit", "mGy/s"},
        {"dose_unit_from", "assumed"},
        {"points", "81"}},
       {"-20", "0.1636"},
       {"20", "0.1636"}},
      {"probe_1khz_ms_ugy.txt",
       Probe(),
       {{"position_unit", "ms"},
        {"dose_unit", "uGy/s"},
        {"table_speed_mm_per_s", "80"},
        {"table_speed_from", "acquisition (pitch x beam width / rotation time)"},
        {"samples", "1501"},
        {"range_end_mm", "120"},
        {"resampling", "mean of the samples in each step"},
        {"spacing_mm", "0.5"},
        {"interpolated_steps", "0"},
        {"shift_mm", "-60"},
        {"points", "241"}},
       {"-60", "0.045825"},  // the mean of 0 to 3 ms: 45.6, 45.1, 45.9, 46.7 uGy/s
       {"60", "0.04515"}},   // of 1497 to 1500 ms
      {"unequal_edges.txt",
       {},
       {{"delimiter", "spaces"},
        {"header_rows", "0"},
        {"samples", "157"},
        {"steps", "unequal"},
        {"median_step_mm", "0.25"},
        {"resampling", "linear interpolation"},
        {"points", "241"}},
       {"-30", "0.1482"},
       {"30", "0.1482"}},
      {"comments_third_column.txt",
       {},
       {{"skipped_lines", "6"},
        {"header_rows", "1"},
        {"columns", "3"},
        {"dose_column_name", "dose rate [mGy/s]"},
        {"last_data_line", "29"},
        {"points", "25"}},
       {"-12", "2.1706"},
       {"12", "2.1706"}},
      {"utf16le.txt",
       {},
       {{"encoding", "UTF-16 LE"}, {"delimiter", "tab"}, {"points", "41"}},
       {"-10", "0.1614"},
       {"10", "0.1614"}},
      {"utf16be.txt",
       {},
       {{"encoding", "UTF-16 BE"}, {"points", "41"}},
       {"-10", "0.1614"},
       {"10", "0.1614"}},
      {"latin1_micro.csv",
       {},
       {{"encoding", "Latin-1"},
        {"dose_column_name", "Dosis (\xC2\xB5Gy/s)"},
        {"dose_unit", "uGy/s"},
        {"points", "21"}},
       {"-10", "0.1614"},
       {"10", "0.1614"}},
      {"first_dose_one.csv", {}, {{"points", "7"}}, {"-3", "1"}, {"3", "1"}},
  };
  return cases;
}

// Only the endpoints of each imported grid are pinned here; the second test below compares every
// row against a Load of the same table.
TEST(ImportProfile, WhatEachKindOfFileGives) {
  for (const FixtureCase& c : FixtureCases()) {
    const ImportedProfile imported = ImportProfile(Fixture(c.file), c.options, NumberFormat());
    for (const auto& [key, text] : c.entries) {
      EXPECT_EQ(Entry(imported.report, key), text) << c.file << ": " << key;
    }
    // An ASSERT leaves the whole test, ending the remaining fixtures too. It must come before
    // front() and back(), which may not be called on an empty vector.
    ASSERT_FALSE(imported.rows.empty()) << c.file;
    EXPECT_EQ(imported.rows.front().position, c.first.position) << c.file;
    EXPECT_EQ(imported.rows.front().value, c.first.value) << c.file;
    EXPECT_EQ(imported.rows.back().position, c.last.position) << c.file;
    EXPECT_EQ(imported.rows.back().value, c.last.value) << c.file;
  }
}

// The table filled from an import, then "draw", against "Load" of the
// profile file the table saves (headed by "5", "4"): the same rows, fields,
// curve and results, so every later action sees the same table.
TEST(ImportProfile, TheTableWorksAsAfterLoadOfTheSameRows) {
  for (const FixtureCase& c : FixtureCases()) {
    const ImportedProfile imported = ImportProfile(Fixture(c.file), c.options, NumberFormat());
    MemoryWorkspace filled;
    // SW and SN are set before filling because the saved profile file carries these two fields in
    // its head. The comparison below then starts from equal field values on both sides.
    filled.SetFieldText(Field::kEditSW, "5");
    filled.SetFieldText(Field::kEditSN, "4");
    // "path" is the source name passed in; AFirstDoseOfOneStaysADataRow shows such a name ending
    // up in kEdit1.
    FillTableWithImport(filled, imported, "path");
    DrawMeasuredProfile(filled);

    const TempFolder folder;
    // The filled table is saved as a profile file and read back through LoadProfileFile. The
    // loaded side therefore takes the same path as a profile file opened from disk.
    const std::string path = folder.Write("profile.txt", ProfileTableFileText(filled));
    MemoryWorkspace loaded;
    LoadProfileFile(loaded, path);
    // Row counts must match before the loop, which indexes the loaded table with the filled
    // table's rows.
    ASSERT_EQ(loaded.RowCount(), filled.RowCount()) << c.file;
    // Row 0 holds the unit names ("mm", "mGy/s" or "relative"), so the comparison starts at the
    // first data row. Row numbers, positions and doses are all compared as cell texts.
    for (std::int32_t row = 1; row < filled.RowCount(); ++row) {
      for (const int column : {kRowNumberColumn, kPositionColumn, kDoseRateColumn}) {
        ASSERT_EQ(loaded.CellText(column, row), filled.CellText(column, row))
            << c.file << " row " << row;
      }
    }
    // Max and FWHM are results written by the draw, so equal texts here mean both tables give the
    // same results.
    for (const Field field : {Field::kEditSW, Field::kEditSN, Field::kEditMax, Field::kEditFWHM}) {
      EXPECT_EQ(loaded.FieldText(field), filled.FieldText(field)) << c.file;
    }
    EXPECT_EQ(loaded.CurveOf(CurveId::kSeries1).points(),
              filled.CurveOf(CurveId::kSeries1).points())
        << c.file;
  }
}

// A first dose of exactly 1 is a whole power of two, which "Load" takes for
// a slice number: the import fills the table directly and keeps the line.
TEST(ImportProfile, AFirstDoseOfOneStaysADataRow) {
  // Default options, so units come from the file or are assumed.
  const ImportedProfile imported = ImportProfile(Fixture("first_dose_one.csv"), {}, NumberFormat());
  MemoryWorkspace workspace;
  FillTableWithImport(workspace, imported, "first_dose_one.csv");
  EXPECT_EQ(workspace.FieldText(Field::kEdit1), "first_dose_one.csv");
  // SN stays empty, and the seven points with row 1 holding a dose of 1 show that the first line
  // was kept as data and not taken for a slice number.
  EXPECT_EQ(workspace.FieldText(Field::kEditSN), "");
  EXPECT_EQ(PointCount(workspace), 7);
  EXPECT_EQ(workspace.CellText(kRowNumberColumn, 1), "1");
  EXPECT_EQ(workspace.CellText(kDoseRateColumn, 1), "1");
  // Row 0 carries the position and dose unit names, mm and mGy/s here, taken from the import.
  EXPECT_EQ(workspace.CellText(kPositionColumn, 0), "mm");
  EXPECT_EQ(workspace.CellText(kDoseRateColumn, 0), "mGy/s");
  DrawMeasuredProfile(workspace);
  EXPECT_EQ(workspace.FieldText(Field::kEditMax), "5");
}

// The numbers are written in the workspace's format: a German locale's
// table holds "-29,5", as its "Load" would.
TEST(ImportProfile, NumberTextsInTheWorkspacesFormat) {
  // The file is read with its own decimal mark, but the row texts are written with the workspace's
  // "," mark. The double stays -29.5. Row 1 is the second grid point: -30 + 0.5.
  const NumberFormat comma = NumberFormat::FromLocaleSetting(",");
  const ImportedProfile imported = ImportProfile(Fixture("german_excel_semicolon.csv"), {}, comma);
  EXPECT_EQ(imported.rows[1].position, "-29,5");
  EXPECT_EQ(imported.rows[1].value, "0,1512");
  EXPECT_EQ(imported.positions[1], -29.5);
  // A relative-quantity import writes "relative" over the dose column in place of a dose-rate
  // unit.
  const ImportedProfile relative =
      ImportProfile(Fixture("image_tool_distance_gray.csv"), {}, NumberFormat());
  MemoryWorkspace workspace;
  FillTableWithImport(workspace, relative, "gray.csv");
  EXPECT_EQ(workspace.CellText(kDoseRateColumn, 0), "relative");
}

TEST(ImportProfile, RefusalsNameTheLineAndColumn) {
  // Gy/s converts with a multiplier of 1000, so 1e298 becomes 1e301. That passes the double's
  // range but exceeds the 1E300 limit of a profile, which the message reports.
  ImportOptions gray_per_second;
  gray_per_second.dose_unit = DoseUnitFromName("Gy/s");
  // Line numbers count every line of the input from 1, header included, and columns count from 1.
  // The refusals cover a field that is not a number, a line that is too short, empty cells in
  // either column, a double overflow, a value too large once converted, a position that goes
  // backwards, times without a table speed, and input with no table at all, empty text included.
  const struct {
    const char* bytes;
    ImportOptions options;
    const char* message;
  } cases[] = {
      {"x;y\n1;2\n3;abc\n",
       {},
       "Line 3, column 2: 'abc' is not a number with the decimal mark '.'"},
      {"1\t2\n3\n", {}, "Line 2: there is no column 2 (fields on the line: 1)"},
      {"a;b\n1;2\n3;\n", {}, "Line 3, column 2: the cell is empty; a number was expected"},
      {"a;b\n1;2\n;3\n", {}, "Line 3, column 1: the cell is empty; a number was expected"},
      {"1\t2\n2\t1e999\n", {}, "Line 2, column 2: '1e999' is beyond the range of a double"},
      {"1\t2\n2\t1e298\n", gray_per_second,
       "Line 2, column 2: '1e298' gives a value beyond 1E300 in size, more than a profile holds"},
      {"0\t1\n1\t1\n0.5\t1\n2\t1\n",
       {},
       "Line 3, column 1: the position 0.5 mm goes back against the ascending order of the "
       "positions before it"},
      {"Time (ms);Dose\n0;1\n1;2\n",
       {},
       "the positions are times: the table speed of the recorded scan is needed, in mm/s or as "
       "the acquisition's pitch, rotation time and beam width"},
      {"only text\n\n",
       {},
       "no line holds two numbers separated by a tab, \";\", \",\" or spaces: there is no "
       "profile to import"},
      {"",
       {},
       "no line holds two numbers separated by a tab, \";\", \",\" or spaces: there is no "
       "profile to import"},
  };
  // ErrorMessageOf runs the import and yields the message of the error it raises. The bytes are
  // streamed with the failure so the failing case can be seen.
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorMessageOf([&] { ImportProfile(c.bytes, c.options, NumberFormat()); }), c.message)
        << c.bytes;
  }
}

}  // namespace
}  // namespace quorvane
