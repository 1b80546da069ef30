// quorvane-calc import, and draw, ms and hs with --import, as a script would
// run them on the import's fixtures (tests/import/fixtures).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/process.h"
#include "support/temp_folder.h"

namespace quorvane {
namespace {

using test_support::ProcessResult;
using test_support::TempFolder;

// Runs the built quorvane-calc with LC_ALL set to the given locale and the given text on standard
// input. The default "C" locale makes numbers print with a decimal point, so the expected texts
// below depend on it.
ProcessResult Calc(const std::vector<std::string>& arguments, const std::string& locale = "C",
                   const std::string& input = "") {
  return test_support::RunProcess(QUORVANE_CALC_PATH, arguments, input, {{"LC_ALL", locale}});
}

std::string Fixture(const char* name) {
  return (test_support::SourceFolder() / "tests" / "import" / "fixtures" / name).string();
}

// Reads in binary mode so the written file is compared byte for byte, with its line endings left
// as they are.
std::string Contents(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Splits on '\n' and drops it, so a text that ends in a newline gives no empty last line and the
// count equals the number of data lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

TEST(QuorvaneCalcImport, WritesAProfileFileInTheLocalesSeparator) {
  // With no options the import writes the profile table to standard output, one
  // "position<TAB>dose" line per sample.
  const ProcessResult point = Calc({"import", Fixture("german_excel_semicolon.csv")});
  EXPECT_EQ(point.status, 0) << point.err;
  EXPECT_EQ(point.err, "");
  const std::vector<std::string> lines = Lines(point.out);
  // The range -30 to 30 mm at 0.5 mm gives 60 / 0.5 + 1 = 121 samples, and no header line is
  // written.
  ASSERT_EQ(lines.size(), 121u);
  EXPECT_EQ(lines[0], "-30\t0.1482");
  EXPECT_EQ(lines[1], "-29.5\t0.1512");
  EXPECT_EQ(lines[60], "0\t25.0918");
  // The same file under a German locale: only the output's decimal separator changes, so -29.5
  // becomes -29,5.
  const ProcessResult comma =
      Calc({"import", Fixture("german_excel_semicolon.csv")}, "de_DE.UTF-8");
  EXPECT_EQ(Lines(comma.out)[1], "-29,5\t0,1512");
}

TEST(QuorvaneCalcImport, TheReportOfAGermanSpreadsheet) {
  const std::string file = Fixture("german_excel_semicolon.csv");
  const ProcessResult r = Calc({"import", file, "--report"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "file\t" + file +
                       "\n"
                       "encoding\tUTF-8 with byte-order mark\n"
                       "delimiter\t;\n"
                       "delimiter_from\tdetected\n"
                       "decimal_mark\t,\n"
                       "decimal_mark_from\tdetected\n"
                       "lines\t122\n"
                       "skipped_lines\t0\n"
                       "header_rows\t1\n"
                       "first_data_line\t2\n"
                       "last_data_line\t122\n"
                       "columns\t2\n"
                       "position_column\t1\n"
                       "position_column_name\tPosition (mm)\n"
                       "dose_column\t2\n"
                       "dose_column_name\tDosisleistung (mGy/s)\n"
                       "position_unit\tmm\n"
                       "position_unit_from\theader\n"
                       "dose_unit\tmGy/s\n"
                       "dose_unit_from\theader\n"
                       "quantity\trate\n"
                       "samples\t121\n"
                       "order\tascending\n"
                       "range_start_mm\t-30\n"
                       "range_end_mm\t30\n"
                       "median_step_mm\t0.5\n"
                       "steps\tequal\n"
                       "resampling\tnone\n"
                       "spacing_mm\t0.5\n"
                       "points\t121\n"
                       "header_line\tno\n");
  // The same as one JSON object, numbers as numbers (its syntax is
  // json_text's, tested there).
  const ProcessResult json = Calc({"import", file, "--json"});
  // The JSON form keeps the report's key order: it must begin with file, encoding and delimiter
  // and end with points and header_line, the "no" becoming false.
  EXPECT_TRUE(json.out.starts_with("{\"file\":\"" + file +
                                   "\",\"encoding\":\"UTF-8 with "
                                   "byte-order mark\",\"delimiter\":\";\","))
      << json.out;
  // The commas on both sides match a whole member, so a longer number such as 1210 could not pass
  // for 121.
  EXPECT_NE(json.out.find(",\"samples\":121,"), std::string::npos);
  EXPECT_NE(json.out.find(",\"median_step_mm\":0.5,"), std::string::npos);
  EXPECT_TRUE(json.out.ends_with(",\"points\":121,\"header_line\":false}\n")) << json.out;
}

// With both slice fields the file starts with a header line, and "Load"
// (quorvane-calc draw FILE) reads back what --import puts in the table.
TEST(QuorvaneCalcImport, AHeaderLineAndTheSameReadoutsAsImportingDirectly) {
  const TempFolder folder;
  const std::string out = folder.PathOf("profile.txt");
  const std::string unequal = Fixture("unequal_edges.txt");
  // Both slice fields are given, so the file written with -o starts with the header line "5<TAB>4"
  // and nothing goes to standard output.
  const ProcessResult written =
      Calc({"import", unequal, "--slice-width", "5", "--slice-number", "4", "-o", out});
  EXPECT_EQ(written.status, 0) << written.err;
  EXPECT_EQ(written.out, "");
  const std::string text = Contents(out);
  // Takes the text up to and including the second newline, the header line plus the first data
  // line.
  EXPECT_EQ(text.substr(0, text.find('\n', text.find('\n') + 1) + 1), "5\t4\n-30\t0.1482\n");
  // 242 lines: the header line plus 241 data lines.
  EXPECT_EQ(Lines(text).size(), 242u);

  // Loading the written file and importing the fixture directly with the same slice fields must
  // give identical readouts.
  const ProcessResult loaded = Calc({"ms", out, "--readouts"});
  const ProcessResult imported =
      Calc({"ms", "--import", unequal, "--slice-width", "5", "--slice-number", "4", "--readouts"});
  EXPECT_EQ(imported.status, 0) << imported.err;
  EXPECT_EQ(imported.out, loaded.out);
  EXPECT_NE(imported.out.find("accumulated.sample_spacing\t0.25\n"), std::string::npos);
}

// "Load" would read a first dose of 1 as a slice number: the import asks
// for a header line, and --import keeps the row in the table.
TEST(QuorvaneCalcImport, AFirstDoseThatLoadWouldTakeForAHeader) {
  const std::string file = Fixture("first_dose_one.csv");
  // Refused with status 1 and nothing written, because a header-less file starting with this row
  // would be read back wrongly by "Load".
  const ProcessResult refused = Calc({"import", file});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err,
            "the first dose 1 is a whole power of two, so \"Load\" would read the first line as "
            "the slice width and slice number: give --slice-width and --slice-number (a whole "
            "power of two) for a header line before it.\n");
  const ProcessResult headed = Calc({"import", file, "--slice-width", "1", "--slice-number", "1"});
  // Given slice fields of 1 and 1, the header line "1<TAB>1" comes first, so the first data row
  // "-3<TAB>1" stays a row.
  EXPECT_EQ(headed.out, "1\t1\n-3\t1\n-2\t2\n-1\t4\n0\t5\n1\t4\n2\t2\n3\t1\n");
  // With --import the rows go straight into the table, so draw needs no header line and keeps the
  // row of dose 1.
  const ProcessResult drawn = Calc({"draw", "--import", file});
  EXPECT_EQ(drawn.out, "PeakValue\t5\nFWHM(mm)\t2\n");
  // A slice number that no header line carries is said, not silently lost.
  const ProcessResult no_header = Calc(
      {"import", Fixture("image_tool_xy.csv"), "--slice-width", "0.5", "--slice-number", "320"});
  // The import still succeeds and only notes on standard error that the slice number was not
  // written.
  EXPECT_EQ(no_header.status, 0);
  EXPECT_EQ(no_header.err,
            "quorvane-calc: note: no header line written: the slice number 320 is no whole power "
            "of two, which a header line needs\n");
  EXPECT_EQ(Lines(no_header.out)[0], "-20\t0.1636");
}

TEST(QuorvaneCalcImport, ATimeBasedProbeRecording) {
  const std::string probe = Fixture("probe_1khz_ms_ugy.txt");
  // Each case adds its options to "import FILE" under a locale and expects a status and an exact
  // error. In the second case, 120 mm at 0.08 mm needs 120 / 0.08 + 1 = 1501 samples. 1024 steps
  // of 0.08 mm cover 81.92 mm, and 120 / 1024 = 0.1171875 rounds up to 0.118 mm. The third case is
  // rejected because the German locale's decimal separator is ','.
  const struct {
    std::vector<std::string> options;
    const char* locale;
    int status;
    const char* err;
  } cases[] = {
      {{},
       "C",
       1,
       "the positions are times: the table speed of the recorded scan is needed, in mm/s or as "
       "the acquisition's pitch, rotation time and beam width.\n"},
      {{"--table-speed", "80"},
       "C",
       1,
       "the profile would need 1501 samples at a spacing of 0.08 mm over 120 mm, more than the "
       "limit of 1025: a spacing of at least 0.118 mm, or a measured range of at most 81.92 mm, "
       "would fit.\n"},
      {{"--table-speed", "0.08"},
       "de_DE.UTF-8",
       1,
       "--table-speed: '0.08' is not a number (the decimal separator is ',')\n"},
      {{"--acquisition-pitch", "1", "--acquisition-rotation-time", "0,5",
        "--acquisition-beam-width", "40", "--spacing", "0,5", "--centre"},
       "de_DE.UTF-8",
       0,
       ""},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = {"import", probe};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const ProcessResult r = Calc(arguments, c.locale);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_EQ(r.err, c.err);
  }
  const ProcessResult readouts =
      Calc({"draw", "--import", probe, "--table-speed", "80", "--spacing", "0.5", "--centre",
            "--slice-width", "0.625", "--slice-number", "64", "--readouts"});
  EXPECT_EQ(readouts.status, 0) << readouts.err;
  // With --centre the 120 mm scan runs from -60 to 60 mm.
  EXPECT_NE(readouts.out.find("measured.range_start\t-60\n"), std::string::npos) << readouts.out;
  // The nominal beam width is slice width times slice number: 0.625 x 64 = 40.
  EXPECT_NE(readouts.out.find("measured.nominal_beam_width\t40\n"), std::string::npos);
}

TEST(QuorvaneCalcImport, FilesThatCannotBeReadAndStandardInput) {
  const TempFolder folder;
  // Under the C locale the error is the program's own text, without a line naming the file.
  const ProcessResult missing = Calc({"import", folder.PathOf("missing.csv")});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "ファイルが見つかりません.\n");
  const ProcessResult folder_given = Calc({"draw", "--import", folder.path().string()});
  EXPECT_EQ(folder_given.err, "I/O エラー (21)\n");
  // The folder "missing" does not exist, so opening the output fails and the error ends in the
  // system's text for that.
  const std::string unwritable = folder.PathOf("missing/profile.txt");
  const ProcessResult not_written =
      Calc({"import", Fixture("image_tool_xy.csv"), "-o", unwritable});
  EXPECT_EQ(not_written.status, 1);
  EXPECT_EQ(not_written.out, "");
  EXPECT_EQ(not_written.err,
            "quorvane-calc: cannot write '" + unwritable + "': No such file or directory\n");
  // "-" reads standard input; the "x,y" row is taken as a header, and the two data rows come out
  // tab-separated.
  const ProcessResult input = Calc({"import", "-"}, "C", "x,y\n0,1.5\n1,2.5\n");
  EXPECT_EQ(input.status, 0) << input.err;
  EXPECT_EQ(input.out, "0\t1.5\n1\t2.5\n");
}

// The import's dose unit declares what the table holds, so the readouts
// carry its units; --quantity, given, wins.
TEST(QuorvaneCalcImport, TheDoseUnitDeclaresTheReadoutsQuantity) {
  const std::string gray = Fixture("image_tool_distance_gray.csv");
  // Returns the text between the key and the next quote, the unit of measured.peak. Without the
  // key it returns "(no unit)", so a failing EXPECT_EQ prints a readable value.
  const auto peak_unit = [](const ProcessResult& r) {
    const std::string key = "\"units\":{\"measured\":{\"peak\":\"";
    const std::size_t at = r.out.find(key);
    if (at == std::string::npos) return std::string("(no unit)");
    const std::size_t start = at + key.size();
    return r.out.substr(start, r.out.find('"', start) - start);
  };
  // The gray fixture's dose unit makes the table relative, and --quantity dose replaces that with
  // mGy.
  EXPECT_EQ(peak_unit(Calc({"draw", "--import", gray, "--json"})), "relative");
  EXPECT_EQ(peak_unit(Calc({"draw", "--import", gray, "--json", "--quantity", "dose"})), "mGy");
  EXPECT_EQ(peak_unit(Calc({"draw", "--import", Fixture("latin1_micro.csv"), "--json"})), "mGy/s");
  // A rotation time turns rates into doses, so a table declared relative by its import is refused
  // with status 1.
  const ProcessResult no_rate =
      Calc({"draw", "--import", gray, "--readouts", "--rotation-time", "0.5"});
  EXPECT_EQ(no_rate.status, 1);
  EXPECT_EQ(no_rate.err,
            "--rotation-time applies to a dose-rate profile only, and the imported profile holds "
            "relative values.\n");
}

}  // namespace
}  // namespace quorvane
