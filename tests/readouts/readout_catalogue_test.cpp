/*
 * Checks the readout catalogue, whose entries each give a section, a key, a unit kind, and a name
 * and definition in English and Japanese, against everything that must agree with it. Each key
 * must round-trip through its text, and each unit kind must print per profile quantity. The tables
 * computed by MeasuredReadouts and the two accumulation actions must hold the catalogue's keys in
 * its order and with its units. The README table and the man page must list exactly the lines
 * derived from the catalogue, dose keys included.
 */
#include "readouts/readout_catalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "accumulation/scan_actions.h"
#include "readouts/accumulated_readouts.h"
#include "readouts/measured_readouts.h"
#include "support/profile_fixture.h"
#include "support/temp_folder.h"
#include "workspace/memory_workspace.h"

namespace quorvane {
namespace {

// "measured.ctdi100", its unit for a dose-rate profile and its definition:
// one line of every key list the tool documents.
struct KeyLine {
  std::string key;
  std::string unit;
  std::string definition;
  // Defaulted equality lets whole vectors of lines be compared with EXPECT_EQ.
  bool operator==(const KeyLine&) const = default;
};

// gtest uses this printer when two line vectors differ.
void PrintTo(const KeyLine& line, std::ostream* out) {
  *out << line.key << " (" << line.unit << ") " << line.definition;
}

std::string FullKey(const ReadoutEntry& entry) {
  return std::string(SectionText(entry.section)) + "." + std::string(KeyText(entry.key));
}

// The catalogue's lines, then the dose section's: every rate readout again.
std::vector<KeyLine> CatalogueLines() {
  // Units are printed as for a dose-rate profile, the quantity both documents list.
  std::vector<KeyLine> lines;
  for (const ReadoutEntry& entry : ReadoutCatalogue()) {
    lines.push_back({FullKey(entry), UnitText(entry.unit, ProfileQuantity::kDoseRate),
                     std::string(entry.definition)});
  }
  for (const ReadoutEntry& entry : ReadoutCatalogue()) {
    // Only value and value·mm readouts have a per-rotation form, the same rows DoseReadouts keeps.
    // The definition is composed literally, so both documents must read "<key> x rotation time".
    if (entry.unit != ReadoutUnit::kValue && entry.unit != ReadoutUnit::kValueMm) continue;
    lines.push_back({"dose." + FullKey(entry),
                     UnitText(entry.unit, ProfileQuantity::kDosePerRotation),
                     FullKey(entry) + " x rotation time"});
  }
  return lines;
}

std::string SourceText(const char* path) {
  // A missing file leaves the text empty, so no lines are parsed and the comparison with the
  // catalogue fails.
  std::ifstream in(test_support::SourceFolder() / path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// README's key table: "| `measured.peak` | mGy/s | the peak ... |", "\|"
// standing for "|" inside a cell.
std::vector<KeyLine> ReadmeLines() {
  std::vector<KeyLine> lines;
  std::istringstream readme(SourceText("README.md"));
  // Group 1 is the key, group 2 the unit (no "|" inside), and group 3 the definition up to the
  // closing " |"; lines in any other form are skipped.
  const std::regex row(
      R"(^\| `((?:measured|accumulated|dose)\.[a-z0-9_.]+)` \| ([^|]*) \| (.*) \|$)");
  for (std::string line; std::getline(readme, line);) {
    std::smatch match;
    if (std::regex_match(line, match, row)) {
      lines.push_back(
          {match[1], match[2], std::regex_replace(match[3].str(), std::regex(R"(\\\|)"), "|")});
    }
  }
  return lines;
}

// The man page's list: "*measured.peak* (mGy/s)", then TAB, the definition.
std::vector<KeyLine> ManPageLines() {
  std::vector<KeyLine> lines;
  std::istringstream page(SourceText("packaging/quorvane-calc.1.scd"));
  // The parenthesized unit is optional; when it is absent, match[2] converts to an empty string,
  // matching a readout with no unit.
  const std::regex head(R"(^\*((?:measured|accumulated|dose)\.[a-z0-9_.]+)\*(?: \((.*)\))?$)");
  std::string line;
  while (std::getline(page, line)) {
    std::smatch match;
    if (!std::regex_match(line, match, head)) continue;
    std::string definition;
    // The definition is the line right after the head, with its leading tabs removed.
    std::getline(page, definition);
    lines.push_back({match[1], match[2], definition.substr(definition.find_first_not_of('\t'))});
  }
  return lines;
}

TEST(ReadoutCatalogue, EveryKeyHasOneTextAndName) {
  std::set<std::string> texts;
  for (const ReadoutEntry& entry : ReadoutCatalogue()) {
    const std::string_view text = KeyText(entry.key);
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(KeyFromText(text), entry.key) << text;
    EXPECT_FALSE(entry.name.empty()) << text;
    EXPECT_EQ(entry.name, ReadoutName(entry.key));
    EXPECT_FALSE(entry.definition.empty()) << text;
    // Address equality: EntryOf must return this very entry, not another with the same key.
    EXPECT_EQ(&EntryOf(entry.section, entry.key), &entry) << "one entry per key and section";
    texts.insert(std::string(SectionText(entry.section)) + "." + std::string(text));
  }
  // Equal sizes show that no two entries share a section.key text.
  EXPECT_EQ(texts.size(), ReadoutCatalogue().size());
  EXPECT_EQ(KeyFromText("no_such_key"), std::nullopt);
}

TEST(ReadoutCatalogue, UnitsFollowTheQuantity) {
  const struct {
    ReadoutUnit unit;
    ProfileQuantity quantity;
    std::string text;
  } cases[] = {
      {ReadoutUnit::kValue, ProfileQuantity::kDoseRate, "mGy/s"},
      {ReadoutUnit::kValueMm, ProfileQuantity::kDoseRate, "mGy/s·mm"},
      {ReadoutUnit::kValue, ProfileQuantity::kDosePerRotation, "mGy"},
      {ReadoutUnit::kValueMm, ProfileQuantity::kRelative, "relative"},
      {ReadoutUnit::kMillimetre, ProfileQuantity::kRelative, "mm"},
      {ReadoutUnit::kOne, ProfileQuantity::kDoseRate, "1"},
      {ReadoutUnit::kPercent, ProfileQuantity::kDoseRate, "%"},
      {ReadoutUnit::kSamples, ProfileQuantity::kDoseRate, "samples"},
      {ReadoutUnit::kNone, ProfileQuantity::kDoseRate, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(UnitText(c.unit, c.quantity), c.text);
}

// The tables the core computes hold the catalogue's keys in its order, with
// its units: a readout added to one and not the other fails here.
TEST(ReadoutCatalogue, TheCoresTablesFollowIt) {
  MemoryWorkspace workspace;
  test_support::FillProfile(workspace, test_support::Rows({0, 1, 2, 3, 4}, {1, 2, 4, 2, 1}));
  test_support::SetScanFields(workspace, "1", "2", "1", "2");
  // Pairs of section.key and unit, in the order the tables produce them.
  std::vector<std::pair<std::string, std::string>> computed;
  const auto add = [&](const char* section, const ReadoutTable& table) {
    for (const Readout& row : table.rows) {
      computed.emplace_back(std::string(section) + "." + row.key, row.unit);
    }
  };
  // {} is the default NumberFormat.
  add("measured", MeasuredReadouts({{0, 1, 2, 3, 4}, {1, 2, 4, 2, 1}}, "1", "2", "1", {}));
  // Both actions read the workspace filled above.
  add("accumulated", AccumulatedReadouts(RunMultipleScanAction(workspace)));
  add("accumulated", AccumulatedReadouts(RunHelicalScanAction(workspace)));
  std::vector<std::pair<std::string, std::string>> catalogued;
  for (const ReadoutEntry& entry : ReadoutCatalogue()) {
    catalogued.emplace_back(FullKey(entry), UnitText(entry.unit, ProfileQuantity::kDoseRate));
  }
  // Each computed row in catalogue order: an accumulation gives the keys of
  // its action only (table_increment or feed_per_rotation and total_feed).
  std::size_t next = 0;
  for (const auto& row : computed) {
    // The rows of each table must form an increasing subsequence of the catalogue, unit included;
    // a row found only earlier drives next past the end.
    if (row.first == "accumulated.action") next = 0;  // the next table starts again
    while (next < catalogued.size() && catalogued[next] != row) ++next;
    EXPECT_LT(next, catalogued.size()) << row.first << " (" << row.second << ") out of order";
  }
  std::set<std::string> computed_keys;
  for (const auto& row : computed) computed_keys.insert(row.first);
  // Every catalogued key must also come from at least one table.
  for (const auto& entry : catalogued) EXPECT_TRUE(computed_keys.count(entry.first)) << entry.first;
}

TEST(ReadoutCatalogue, ReadmeAndManPageListEveryKeyAsItIs) {
  // Exact equality: the same lines, in the same order, with none extra.
  EXPECT_EQ(ReadmeLines(), CatalogueLines());
  EXPECT_EQ(ManPageLines(), CatalogueLines());
}

// Every readout is named and defined in Japanese too; the key, the unit and
// the designed captions in its words stay as they are.
TEST(ReadoutCatalogue, EveryNameAndDefinitionInJapaneseToo) {
  for (const ReadoutEntry& entry : ReadoutCatalogue()) {
    const std::string key = FullKey(entry);
    EXPECT_FALSE(entry.japanese_name.empty()) << key;
    EXPECT_FALSE(entry.japanese_definition.empty()) << key;
    EXPECT_EQ(ReadoutName(entry.key, Language::kJapanese), entry.japanese_name) << key;
    EXPECT_EQ(ReadoutName(entry.key, Language::kEnglish), entry.name) << key;
    EXPECT_EQ(ReadoutDefinition(entry, Language::kJapanese), entry.japanese_definition) << key;
    // kAsAlways gives the English definition.
    EXPECT_EQ(ReadoutDefinition(entry, Language::kAsAlways), entry.definition) << key;
    // These captions are kept verbatim in both languages, so each must appear in both definitions
    // or in neither.
    for (const char* caption : {"PeakValue", "FWHM(mm)", "EditMax", "EditFWHM", "CalMS"}) {
      EXPECT_EQ(entry.definition.find(caption) != std::string_view::npos,
                entry.japanese_definition.find(caption) != std::string_view::npos)
          << key << ": " << caption;
    }
  }
}

}  // namespace
}  // namespace quorvane
