/*
 * Renders readout tables as tab-separated lines or as one JSON object. Sections and DoseSections
 * list only the tables that are present, in a fixed order; NamedSections flattens them into dotted
 * names for the lines and the notes, while SectionsJson nests the dose tables under "dose". In
 * each row a non-empty text wins over the number, and a row with neither is empty in the lines and
 * null in JSON.
 */
#include "cli/readout_output.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "cli/json_text.h"
#include "numbers/number_text.h"

namespace quorvane::cli {
namespace {

using Json = nlohmann::ordered_json;  // keys in table order

struct Section {
  const char* name;
  const ReadoutTable* table;
};

std::vector<Section> Sections(const ReadoutTables& tables) {
  std::vector<Section> sections = {{"measured", &tables.measured}};
  // The section pointers point into `tables`, so a section list is usable only while `tables`
  // lives.
  if (tables.accumulated) sections.push_back({"accumulated", &*tables.accumulated});
  return sections;
}

// The dose section's two parts, named within "dose".
std::vector<Section> DoseSections(const ReadoutTables& tables) {
  std::vector<Section> sections;
  if (tables.dose_measured) sections.push_back({"measured", &*tables.dose_measured});
  if (tables.dose_accumulated) sections.push_back({"accumulated", &*tables.dose_accumulated});
  return sections;
}

// Every section with its full name: "measured", "accumulated",
// "dose.measured", "dose.accumulated".
std::vector<std::pair<std::string, const ReadoutTable*>> NamedSections(
    const ReadoutTables& tables) {
  std::vector<std::pair<std::string, const ReadoutTable*>> named;
  for (const Section& section : Sections(tables)) named.emplace_back(section.name, section.table);
  for (const Section& section : DoseSections(tables)) {
    named.emplace_back(std::string("dose.") + section.name, section.table);
  }
  return named;
}

// "measured.ctdi100: interval clipped to the measured range", ...
std::vector<std::string> Notes(const ReadoutTables& tables, Language language) {
  std::vector<std::string> notes;
  for (const auto& [name, table] : NamedSections(tables)) {
    // Each note is prefixed with its section's full name and a dot, so a note in dose.measured
    // starts with "dose.measured.".
    for (const std::string& note : table->Notes(language)) notes.push_back(name + "." + note);
  }
  return notes;
}

std::string ValueText(const Readout& row, const NumberFormat& format) {
  // A non-empty text, such as the action row's, is shown in place of any number.
  if (!row.text.empty()) return row.text;
  return row.value ? NumberText(*row.value, format) : "";
}

Json ValueJson(const Readout& row) {
  if (!row.text.empty()) return row.text;
  return row.value ? Json(*row.value) : Json(nullptr);
}

Json SectionJson(const ReadoutTable& table) {
  Json values = Json::object();
  // ordered_json keeps keys in first-insertion order, so the JSON follows the table's row order; a
  // repeated key overwrites its earlier value in place.
  for (const Readout& row : table.rows) values[row.key] = ValueJson(row);
  return values;
}

// {"peak": "mGy/s", ...}: every row with a unit (not the action row).
Json UnitsJson(const ReadoutTable& table) {
  Json units = Json::object();
  for (const Readout& row : table.rows) {
    if (!row.unit.empty()) units[row.key] = row.unit;
  }
  return units;
}

// The values (or units) of every section, the dose sections within "dose".
Json SectionsJson(const ReadoutTables& tables, Json (*of)(const ReadoutTable&)) {
  Json object = Json::object();
  // The table builder is passed as a function pointer, so values and units share one section
  // layout.
  for (const Section& section : Sections(tables)) object[section.name] = of(*section.table);
  const std::vector<Section> dose = DoseSections(tables);
  if (!dose.empty()) {
    Json doses = Json::object();
    for (const Section& section : dose) doses[section.name] = of(*section.table);
    object["dose"] = std::move(doses);
  }
  return object;
}

}  // namespace

std::string ReadoutLines(const ReadoutTables& tables, const NumberFormat& format,
                         Language language) {
  std::string lines;
  for (const auto& [name, table] : NamedSections(tables)) {
    for (const Readout& row : table->rows) {
      lines += name + "." + row.key + "\t" + ValueText(row, format) + "\n";
    }
  }
  for (const std::string& note : Notes(tables, language)) lines += "note\t" + note + "\n";
  return lines;
}

std::string ReadoutJson(const std::string& file, const ReadoutTables& tables) {
  Json object = Json::object();
  object["file"] = file;
  // update adds the section keys after "file", which was inserted first and so stays first.
  object.update(SectionsJson(tables, SectionJson));
  object["units"] = SectionsJson(tables, UnitsJson);
  object["notes"] = Notes(tables, Language::kAsAlways);
  // JsonText writes the whole object on one line; the newline ends the record.
  return JsonText(object) + "\n";
}

}  // namespace quorvane::cli
