// The import on any bytes, with options picked by the first byte: it ends
// with a profile or with one of the project's errors. An accepted import
// must give a profile that the actions can take and that a profile file
// carries exactly:
// - 2 to 1025 rows; each text reads back (number(t), the workspace's format)
//   to its double within the 15 digits of the number text; the positions run
//   one way, never repeating;
// - the table filled from it, saved as a profile file (headed by "5", "4",
//   or without a header line, where the first dose allows) and read back by
//   "Load", holds the same rows, so the same doubles, and "draw" gives the
//   same results on both.
// Input layout: byte 0 picks the decimal separator of the workspace (".",
// "," or U+066B, by its value mod 3), then in its bits 2 to 7: centring, a
// spacing (byte 1 x 0.05 mm, byte 1 then taken), a header line in the saved
// file, ";" as delimiter, "," as decimal mark, positions in ms at 80 mm/s.
// The rest is the file.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/draw_measured_profile.h"
#include "errors/error.h"
#include "fuzz_input_fields.h"
#include "fuzz_input_file.h"
#include "import/import_profile.h"
#include "import/imported_table.h"
#include "numbers/number_parse.h"
#include "profile_io/header_line.h"
#include "profile_io/load_profile_file.h"
#include "profile_io/save_profile_table.h"
#include "workspace/memory_workspace.h"
#include "workspace/profile_table.h"

namespace {

using quorvane::Field;
using quorvane::ImportedProfile;
using quorvane::MemoryWorkspace;
using quorvane::NumberFormat;
using quorvane::fuzzing::Require;

struct FuzzChoices {
  NumberFormat format;
  quorvane::ImportOptions options;
  bool header = false;
};

FuzzChoices TakeChoices(std::string_view& input) {
  static const char* const kSeparators[] = {".", ",", "\xD9\xAB"};
  const auto first = static_cast<unsigned char>(input.front());
  input.remove_prefix(1);
  FuzzChoices choices;
  choices.format = NumberFormat::FromLocaleSetting(kSeparators[first % 3]);
  choices.options.centre = (first & 4) != 0;
  if ((first & 8) != 0 && !input.empty()) {
    choices.options.spacing_mm = (static_cast<unsigned char>(input.front()) + 1) * 0.05;
    input.remove_prefix(1);
  }
  choices.header = (first & 16) != 0;
  if ((first & 32) != 0) choices.options.delimiter = quorvane::Delimiter::kSemicolon;
  if ((first & 64) != 0) choices.options.decimal_mark = ',';
  if ((first & 128) != 0) {
    choices.options.position_unit = quorvane::PositionUnit::kMillisecond;
    choices.options.table_speed.table_speed_mm_per_s = 80;
  }
  return choices;
}

// The text reads back to the double it was written from, to 15 digits.
void CheckReadsBack(const std::string& text, double value, const NumberFormat& format) {
  double read = 0;
  try {
    read = quorvane::ParseStoredNumber(text, format);
  } catch (const quorvane::Error&) {
    std::abort();  // a number text that does not read back
  }
  Require(std::fabs(read - value) <= std::fmax(1e-14 * std::fabs(value), 4 * DBL_TRUE_MIN));
}

void CheckProfile(const ImportedProfile& imported, const NumberFormat& format) {
  const std::size_t points = imported.rows.size();
  Require(points >= 2 && points <= 1025);
  Require(imported.positions.size() == points && imported.values.size() == points);
  Require(imported.report.points == points);
  for (std::size_t i = 0; i < points; ++i) {
    CheckReadsBack(imported.rows[i].position, imported.positions[i], format);
    CheckReadsBack(imported.rows[i].value, imported.values[i], format);
  }
  const bool ascending = imported.positions[1] > imported.positions[0];
  for (std::size_t i = 1; i < points; ++i) {
    Require(ascending ? imported.positions[i] > imported.positions[i - 1]
                      : imported.positions[i] < imported.positions[i - 1]);
  }
}

// "draw"'s fields, or its error's message.
std::string Drawn(MemoryWorkspace& workspace) {
  try {
    quorvane::DrawMeasuredProfile(workspace);
  } catch (const quorvane::Error& error) {
    return "error: " + error.message();
  }
  return workspace.FieldText(Field::kEditMax) + "\t" + workspace.FieldText(Field::kEditFWHM);
}

void CheckLoadsBack(const ImportedProfile& imported, const FuzzChoices& choices) {
  MemoryWorkspace filled(choices.format);
  if (choices.header) {
    filled.SetFieldText(Field::kEditSW, "5");
    filled.SetFieldText(Field::kEditSN, "4");
  }
  quorvane::FillTableWithImport(filled, imported, "import");
  std::string text;
  try {
    text = quorvane::ProfileTableFileText(filled);
  } catch (const quorvane::Error& error) {
    // Only a first dose that "Load" would take for a header line is refused.
    Require(!choices.header && quorvane::IsHeaderLine(imported.rows.front().value, choices.format));
    return;
  }
  MemoryWorkspace loaded(choices.format);
  try {
    quorvane::LoadProfileFile(loaded, quorvane::fuzzing::WriteScratchFile(text));
  } catch (const quorvane::Error&) {
    // draw's error, compared below; the rows are loaded by then
  }
  Require(loaded.RowCount() == filled.RowCount());
  for (std::int32_t row = 1; row + 1 < filled.RowCount(); ++row) {
    for (const int column : {quorvane::kPositionColumn, quorvane::kDoseRateColumn}) {
      Require(loaded.CellText(column, row) == filled.CellText(column, row));
    }
  }
  if (choices.header) Require(loaded.FieldText(Field::kEditSN) == "4");
  Require(Drawn(loaded) == Drawn(filled));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const FuzzChoices choices = TakeChoices(input);
  ImportedProfile imported;
  try {
    imported = quorvane::ImportProfile(input, choices.options, choices.format);
  } catch (const quorvane::Error& error) {
    Require(!error.message().empty());
    return 0;
  }
  CheckProfile(imported, choices.format);
  CheckLoadsBack(imported, choices);
  return 0;
}
