// quorvane-calc --readouts and --json, run as a script would: every value
// the program prints is the core's readout, in number text for the lines
// and as the same double in JSON.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "accumulation/scan_actions.h"
#include "analysis/measured_profile.h"
#include "cli/process.h"
#include "numbers/number_format.h"
#include "numbers/number_text.h"
#include "profile_io/load_profile_file.h"
#include "readouts/accumulated_readouts.h"
#include "readouts/dose_readouts.h"
#include "readouts/measured_readouts.h"
#include "support/temp_folder.h"
#include "workspace/memory_workspace.h"

namespace quorvane {
namespace {

using Json = nlohmann::ordered_json;
using test_support::ProcessResult;
using test_support::TempFolder;

// Runs the program with no standard input under LC_ALL set to the locale; "C" gives '.' as the
// decimal separator.
ProcessResult Calc(const std::vector<std::string>& arguments, const std::string& locale = "C") {
  return test_support::RunProcess(QUORVANE_CALC_PATH, arguments, "", {{"LC_ALL", locale}});
}

std::string Example(const char* name) {
  return (test_support::SourceFolder() / "examples" / name).string();
}

// Which action CoreTables runs: none, the one behind ms, or the one behind hs.
enum class Action { kDraw, kMultipleScans, kHelicalScan };

// The core's tables for a file, as a fresh window gives them after Load,
// the typed texts and the action.
struct CoreReadouts {
  // Filled for every action; accumulated is set only when an action ran, which also decides
  // whether JSON has an "accumulated" section.
  ReadoutTable measured;
  std::optional<ReadoutTable> accumulated;
};

// Computes in-process what the program should print, through a MemoryWorkspace using the same
// number format.
CoreReadouts CoreTables(const std::string& file, Action action,
                        const std::vector<std::pair<Field, std::string>>& texts = {},
                        const NumberFormat& format = NumberFormat()) {
  MemoryWorkspace window(format);
  // value() throws when the file cannot be loaded, which fails the test rather than comparing
  // against nothing.
  MeasuredProfile measured = LoadProfileFile(window, file).value();
  // The texts are set after Load, so they replace whatever Load put in those fields, as options
  // typed on the command line do.
  for (const auto& [field, text] : texts) window.SetFieldText(field, text);
  CoreReadouts core;
  if (action == Action::kMultipleScans)
    core.accumulated = AccumulatedReadouts(RunMultipleScanAction(window));
  if (action == Action::kHelicalScan)
    core.accumulated = AccumulatedReadouts(RunHelicalScanAction(window));
  // The measured table is made after the action, from the field texts of SW, SN and BP as they
  // stand then.
  core.measured =
      MeasuredReadouts(measured, window.FieldText(Field::kEditSW), window.FieldText(Field::kEditSN),
                       window.FieldText(Field::kEditBP), format);
  return core;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines the core's tables should give: "section.key<TAB>number text".
std::vector<std::string> ExpectedLines(const CoreReadouts& core, const NumberFormat& format) {
  std::vector<std::string> lines;
  std::vector<std::string> notes;
  auto add = [&](const char* section, const ReadoutTable& table) {
    for (const Readout& row : table.rows) {
      // A row's text wins over its number; a row with neither prints as an empty value after the
      // tab.
      const std::string value = !row.text.empty() ? row.text
                                : row.value       ? NumberText(*row.value, format)
                                                  : "";
      lines.push_back(std::string(section) + "." + row.key + "\t" + value);
    }
    // Each note becomes "note<TAB>section.note", and all notes follow all rows of both sections.
    for (const std::string& note : table.Notes())
      notes.push_back("note\t" + std::string(section) + "." + note);
  };
  add("measured", core.measured);
  if (core.accumulated) add("accumulated", *core.accumulated);
  lines.insert(lines.end(), notes.begin(), notes.end());
  return lines;
}

// A JSON section holds the table's keys in order, each number the same
// double as the core's readout, null where there is none.
void ExpectSection(const Json& section, const ReadoutTable& table, const std::string& name) {
  // The size check comes first, so the member iterator walked with the rows never passes the end.
  ASSERT_TRUE(section.is_object()) << name;
  ASSERT_EQ(section.size(), table.rows.size()) << name;
  auto member = section.begin();
  for (const Readout& row : table.rows) {
    EXPECT_EQ(member.key(), row.key) << name;
    if (!row.text.empty()) {
      EXPECT_EQ(member.value(), row.text) << name << "." << row.key;
    } else if (row.value) {
      ASSERT_TRUE(member.value().is_number()) << name << "." << row.key;
      // Compared exactly, not within a tolerance: the JSON number must parse back to the very
      // double the core computed.
      EXPECT_EQ(member.value().get<double>(), *row.value) << name << "." << row.key;
    } else {
      EXPECT_TRUE(member.value().is_null()) << name << "." << row.key;
    }
    ++member;
  }
}

std::vector<std::string> AllNotes(const CoreReadouts& core) {
  std::vector<std::string> notes;
  for (const std::string& note : core.measured.Notes()) notes.push_back("measured." + note);
  if (core.accumulated) {
    for (const std::string& note : core.accumulated->Notes())
      notes.push_back("accumulated." + note);
  }
  return notes;
}

void ExpectJson(const std::string& line, const std::string& file, const CoreReadouts& core) {
  const Json object = Json::parse(line);
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  // Json is ordered_json, so the keys come back in the printed order and the order itself is
  // checked.
  const std::vector<std::string> expected_keys =
      core.accumulated
          ? std::vector<std::string>{"file", "measured", "accumulated", "units", "notes"}
          : std::vector<std::string>{"file", "measured", "units", "notes"};
  EXPECT_EQ(keys, expected_keys);
  EXPECT_EQ(object["file"], file);
  ExpectSection(object["measured"], core.measured, "measured");
  if (core.accumulated) ExpectSection(object["accumulated"], *core.accumulated, "accumulated");
  for (const Readout& row : core.measured.rows) {
    // value() with a default of "" makes a missing unit match only a row whose unit is empty.
    EXPECT_EQ(object["units"]["measured"].value(row.key, ""), row.unit) << row.key;
  }
  EXPECT_EQ(object["notes"].get<std::vector<std::string>>(), AllNotes(core));
}

TEST(QuorvaneCalcReadouts, LinesAreTheCoresReadoutsInNumberText) {
  const std::string axial = Example("axial_4x5mm_header.txt");
  const std::string helical = Example("helical_16x0.625mm_noheader.txt");
  const struct {
    std::vector<std::string> arguments;
    Action action;
    std::vector<std::pair<Field, std::string>> texts;
  } cases[] = {
      {{"draw", axial, "--readouts"}, Action::kDraw, {}},
      {{"draw", helical, "--readouts"}, Action::kDraw, {}},  // no width: empty values, notes
      {{"ms", axial, "--readouts", "--pitch", "1.5"},
       Action::kMultipleScans,
       {{Field::kEditBP, "1.5"}}},
      {{"hs", helical, "--slice-width", "0.625", "--slice-number", "16", "--pitch", "1.5",
        "--readouts"},
       Action::kHelicalScan,
       {{Field::kEditSW, "0.625"}, {Field::kEditSN, "16"}, {Field::kEditBP, "1.5"}}},
  };
  for (const auto& c : cases) {
    const ProcessResult r = Calc(c.arguments);
    ASSERT_EQ(r.status, 0) << r.err;
    // The program's output must equal the lines built from the core's tables for the same file,
    // action and typed texts.
    EXPECT_EQ(Lines(r.out),
              ExpectedLines(CoreTables(c.arguments[1], c.action, c.texts), NumberFormat()))
        << c.arguments[0] << " " << c.arguments[1];
  }
  // A few values by hand: the example's header gives 4 x 5 mm.
  const std::vector<std::string> lines = Lines(Calc({"draw", axial, "--readouts"}).out);
  // From the header: 4 x 5 mm gives a nominal beam width of 20; the pitch is 1 when none is given.
  EXPECT_EQ(lines[0], "measured.peak\t24.6");
  EXPECT_EQ(lines[1], "measured.fwhm\t20");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "measured.nominal_beam_width\t20"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "measured.pitch\t1"), lines.end());
}

TEST(QuorvaneCalcReadouts, JsonNumbersAreTheCoresDoubles) {
  const std::string axial = Example("axial_4x5mm_header.txt");
  const std::string helical = Example("helical_16x0.625mm_noheader.txt");
  const ProcessResult draw = Calc({"draw", axial, "--json"});
  ASSERT_EQ(draw.status, 0) << draw.err;
  ExpectJson(draw.out, axial, CoreTables(axial, Action::kDraw));
  const ProcessResult ms = Calc({"ms", axial, "--readouts", "--json", "--rotations", "12"});
  ASSERT_EQ(ms.status, 0) << ms.err;
  // --rotations 12 corresponds to setting Field::kEditnRot to "12".
  ExpectJson(ms.out, axial, CoreTables(axial, Action::kMultipleScans, {{Field::kEditnRot, "12"}}));
  const ProcessResult hs =
      Calc({"hs", helical, "--json", "--slice-width=0.625", "--slice-number=16", "--pitch=1.5"});
  ASSERT_EQ(hs.status, 0) << hs.err;
  ExpectJson(
      hs.out, helical,
      CoreTables(helical, Action::kHelicalScan,
                 {{Field::kEditSW, "0.625"}, {Field::kEditSN, "16"}, {Field::kEditBP, "1.5"}}));
  // The whole result is one JSON line ending in a newline.
  EXPECT_EQ(std::count(hs.out.begin(), hs.out.end(), '\n'), 1);
  EXPECT_TRUE(hs.out.ends_with("\n"));
}

// The typed texts, not the header's, give W and p; a comma locale writes
// the lines with commas and leaves JSON alone.
TEST(QuorvaneCalcReadouts, TypedTextsAndTheLocale) {
  const TempFolder folder;
  // The header line "0,5<TAB>4" is written with a comma; the typed width 1,5 replaces its 0,5, and
  // the nominal beam width becomes 1.5 x 4 = 6.
  const std::string comma = folder.Write("comma.txt", "0,5\t4\n0\t1\n0,5\t2\n1\t1\n");
  const std::vector<std::pair<Field, std::string>> texts = {{Field::kEditSW, "1,5"},
                                                            {Field::kEditBP, "0,75"}};
  const NumberFormat comma_format = NumberFormat::FromLocaleSetting(",");
  const ProcessResult lines =
      Calc({"draw", comma, "--slice-width", "1,5", "--pitch", "0,75", "--readouts"}, "de_DE.UTF-8");
  ASSERT_EQ(lines.status, 0) << lines.err;
  EXPECT_EQ(Lines(lines.out),
            ExpectedLines(CoreTables(comma, Action::kDraw, texts, comma_format), comma_format));
  const std::vector<std::string> out = Lines(lines.out);
  EXPECT_NE(std::find(out.begin(), out.end(), "measured.nominal_beam_width\t6"), out.end());
  EXPECT_NE(std::find(out.begin(), out.end(), "measured.pitch\t0,75"), out.end());
  const ProcessResult json =
      Calc({"draw", comma, "--slice-width", "1,5", "--pitch", "0,75", "--json"}, "de_DE.UTF-8");
  const Json object = Json::parse(json.out);
  // JSON writes the pitch with a decimal point whatever the locale.
  EXPECT_EQ(object["measured"]["pitch"].get<double>(), 0.75);
  EXPECT_NE(json.out.find("\"pitch\":0.75"), std::string::npos) << json.out;
}

// One JSON line per good file, each with its path; readouts blocks headed by
// the file's line; the bad file named on standard error.
TEST(QuorvaneCalcReadouts, SeveralFilesAsJsonLinesAndBlocks) {
  const TempFolder folder;
  const std::string axial = Example("axial_4x5mm_header.txt");
  const std::string wide = Example("wide_64x0.5mm_crlf.txt");
  const std::string bad = folder.Write("bad.txt", "1\t1\n0\tx\n");
  // The bad file between two good ones makes the status 1 and is named on standard error, but the
  // files after it are still processed, giving two lines.
  const ProcessResult json = Calc({"ms", axial, bad, wide, "--json"});
  EXPECT_EQ(json.status, 1);
  EXPECT_EQ(json.err, bad + ": 'x' は浮動小数点数ではありません.\n");
  const std::vector<std::string> lines = Lines(json.out);
  ASSERT_EQ(lines.size(), 2u);
  ExpectJson(lines[0], axial, CoreTables(axial, Action::kMultipleScans));
  ExpectJson(lines[1], wide, CoreTables(wide, Action::kMultipleScans));

  const ProcessResult blocks = Calc({"draw", axial, wide, "--readouts"});
  EXPECT_EQ(blocks.status, 0) << blocks.err;
  // With several files each block is a "file<TAB>path" line followed by exactly what a run on that
  // file alone prints.
  EXPECT_EQ(blocks.out, "file\t" + axial + "\n" + Calc({"draw", axial, "--readouts"}).out +
                            "file\t" + wide + "\n" + Calc({"draw", wide, "--readouts"}).out);
}

// --help names every key the tables hold, each on a line of its own with
// its unit, and no other.
TEST(QuorvaneCalcReadouts, RotationTimeGivesTheDosePerRotation) {
  const std::string axial = Example("axial_4x5mm_header.txt");
  const ProcessResult r = Calc({"ms", axial, "--readouts", "--rotation-time", "0.5"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::map<std::string, std::string> values;
  for (const std::string& line : Lines(r.out)) {
    // Key is the text before the first tab, value the rest.
    values[line.substr(0, line.find('\t'))] = line.substr(line.find('\t') + 1);
  }
  // By hand: 24.6 mGy/s x 0.5 s, 25.09823625 mGy/s x 0.5 s, 25.5224 x 0.5.
  EXPECT_EQ(values["dose.measured.peak"], "12.3");
  EXPECT_EQ(values["dose.measured.ctdi100"], "12.549118125");
  EXPECT_EQ(values["dose.accumulated.peak"], "12.7612");
  // Exactly the readouts in mGy/s or mGy/s·mm have a dose line.
  const CoreReadouts core = CoreTables(axial, Action::kMultipleScans);
  std::vector<std::string> rate_keys;
  // Only rows whose unit is a rate, mGy/s or mGy/s·mm, get a dose line. The keys are sorted
  // because std::map below yields its keys in sorted order.
  for (const auto& [name, table] :
       {std::pair{"measured", &core.measured}, std::pair{"accumulated", &*core.accumulated}}) {
    for (const Readout& row : table->rows) {
      if (row.unit == "mGy/s" || row.unit == "mGy/s·mm") {
        rate_keys.push_back("dose." + std::string(name) + "." + row.key);
      }
    }
  }
  std::vector<std::string> dose_keys;
  for (const auto& [key, value] : values) {
    if (key.starts_with("dose.")) dose_keys.push_back(key);
  }
  std::sort(rate_keys.begin(), rate_keys.end());
  EXPECT_EQ(dose_keys, rate_keys);
  // Without a rotation time, no dose section.
  EXPECT_EQ(Calc({"ms", axial, "--readouts"}).out.find("dose."), std::string::npos);
}

TEST(QuorvaneCalcReadouts, DoseSectionInJsonInTheLocalesSeparator) {
  // The example with "," for ".", as a German spreadsheet would write it.
  std::ifstream example(Example("axial_4x5mm_header.txt"), std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(example)), std::istreambuf_iterator<char>());
  // Every '.' in the file becomes ',', in the header line as well as in the rows.
  std::replace(text.begin(), text.end(), '.', ',');
  const TempFolder folder;
  const ProcessResult r =
      Calc({"draw", folder.Write("axial_comma.txt", text), "--json", "--rotation-time", "0,5"},
           "de_DE.UTF-8");
  ASSERT_EQ(r.status, 0) << r.err;
  const Json object = Json::parse(r.out);
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  // With a rotation time the JSON gains a "dose" section between "measured" and "units".
  EXPECT_EQ(keys, (std::vector<std::string>{"file", "measured", "dose", "units", "notes"}));
  EXPECT_EQ(object["dose"]["measured"]["ctdi100"].get<double>(), 12.549118125);
  EXPECT_EQ(object["units"]["dose"]["measured"]["ctdi100"], "mGy");
  // Dose units drop the "/s": mGy for values and mGy·mm for the integral.
  EXPECT_EQ(object["units"]["dose"]["measured"]["integral"], "mGy·mm");
}

TEST(QuorvaneCalcReadouts, DeclaredQuantityGivesTheUnits) {
  const std::string axial = Example("axial_4x5mm_header.txt");
  const struct {
    const char* quantity;
    const char* value_unit;
    const char* integral_unit;
    bool rate_note;
  } cases[] = {{"rate", "mGy/s", "mGy/s·mm", true},
               {"dose", "mGy", "mGy·mm", false},
               {"relative", "relative", "relative", false}};
  for (const auto& c : cases) {
    const ProcessResult r = Calc({"ms", axial, "--json", "--quantity", c.quantity});
    ASSERT_EQ(r.status, 0) << r.err;
    const Json object = Json::parse(r.out);
    EXPECT_EQ(object["units"]["measured"]["ctdi100"], c.value_unit) << c.quantity;
    EXPECT_EQ(object["units"]["measured"]["integral"], c.integral_unit) << c.quantity;
    EXPECT_EQ(object["units"]["accumulated"]["central_average"], c.value_unit) << c.quantity;
    // The values do not change with the declaration.
    EXPECT_EQ(object["measured"]["ctdi100"].get<double>(), 25.09823625);
    // Only the rate declaration adds the note about multiplying by the rotation time.
    const std::string notes = object["notes"].dump();
    EXPECT_EQ(notes.find("times the rotation time") != std::string::npos, c.rate_note)
        << c.quantity;
  }
}

TEST(QuorvaneCalcReadouts, RotationTimeThatIsNoPositiveNumberIsAUsageError) {
  const std::string axial = Example("axial_4x5mm_header.txt");
  const struct {
    const char* text;
    const char* locale;
  } cases[] = {{"0", "C"}, {"-0.5", "C"}, {"0,5", "C"}, {"0.5", "de_DE.UTF-8"}, {"", "C"}};
  for (const auto& c : cases) {
    const ProcessResult r =
        Calc({"draw", axial, "--readouts", "--rotation-time", c.text}, c.locale);
    EXPECT_EQ(r.status, 2) << c.text;
    EXPECT_TRUE(r.out.empty());
    EXPECT_TRUE(
        r.err.starts_with("quorvane-calc: --rotation-time takes a positive number of "
                          "seconds, not '" +
                          std::string(c.text) + "'\n"))
        << r.err;
  }
}

TEST(QuorvaneCalcReadouts, HelpListsEveryKeyWithItsUnit) {
  const std::string axial = Example("axial_4x5mm_header.txt");
  // Built from the core: measured rows, accumulated rows of both ms and hs, and their dose rows.
  // DoseReadouts is called with 1 because only the keys and units are used here.
  std::map<std::string, std::string> units;  // "section.key" -> unit
  const CoreReadouts ms = CoreTables(axial, Action::kMultipleScans);
  const CoreReadouts hs = CoreTables(axial, Action::kHelicalScan);
  for (const Readout& row : ms.measured.rows) units["measured." + row.key] = row.unit;
  for (const ReadoutTable* table : {&*ms.accumulated, &*hs.accumulated}) {
    for (const Readout& row : table->rows) units["accumulated." + row.key] = row.unit;
  }
  for (const Readout& row : DoseReadouts(ms.measured, 1).rows) {
    units["dose.measured." + row.key] = row.unit;
  }
  for (const ReadoutTable* table : {&*ms.accumulated, &*hs.accumulated}) {
    for (const Readout& row : DoseReadouts(*table, 1).rows) {
      units["dose.accumulated." + row.key] = row.unit;
    }
  }
  std::map<std::string, std::string> listed;
  for (const std::string& line : Lines(Calc({"--help"}).out)) {
    std::istringstream words(line);
    std::string key;
    std::string unit;
    words >> key;
    // Lines that do not start with a readout key are option or other help text and are skipped.
    if (!key.starts_with("measured.") && !key.starts_with("accumulated.") &&
        !key.starts_with("dose.")) {
      continue;
    }
    // A key whose unit is empty has no unit word, and the next word would be the start of its
    // definition.
    if (units.count(key) && units[key].empty()) {
      listed[key] = "";
      continue;
    }
    words >> unit;
    listed[key] = unit;
  }
  // Equality of the maps checks both ways: every key is listed with its unit, and no listed key is
  // missing from the tables.
  EXPECT_EQ(listed, units);
}

}  // namespace
}  // namespace quorvane
