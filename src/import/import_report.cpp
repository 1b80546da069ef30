/*
 * Turns an ImportReport into a flat list of key and value entries. The entries appear in a fixed
 * order: the table, then the units, then the geometry. Entries builds them. A text entry has no
 * number, while counts and numbers carry both a text and their double, the numbers as text in the
 * workspace's format. Some keys appear only when they apply. The table speed appears only when it
 * is set, interpolated_steps only for mean resampling, and centre and shift only for a centred
 * import.
 */
#include "import/import_report.h"

#include "numbers/integer_text.h"
#include "numbers/number_text.h"
#include "workspace/profile_quantity.h"

namespace quorvane {
namespace {

// Holds a reference to the format, so the format has to outlive the Entries object, as the
// parameter of ReportEntries does.
class Entries {
 public:
  explicit Entries(const NumberFormat& format) : format_(format) {}

  void Text(std::string_view key, std::string_view text) {
    entries_.push_back({std::string(key), std::string(text), std::nullopt});
  }
  void Count(std::string_view key, std::size_t count) {
    // Goes through int64 so that IntegerText and the double get the same value.
    const auto value = static_cast<std::int64_t>(count);
    entries_.push_back({std::string(key), IntegerText(value), static_cast<double>(value)});
  }
  void Number(std::string_view key, double value) {
    entries_.push_back({std::string(key), NumberText(value, format_), value});
  }
  // Moves the list out, leaving it in a moved-from state, so Take is called once, last.
  std::vector<ReportEntry> Take() { return std::move(entries_); }

 private:
  const NumberFormat& format_;
  std::vector<ReportEntry> entries_;
};

// "option" when the user gave the value, else "detected".
std::string_view From(bool given) { return given ? "option" : "detected"; }

void AddTable(const ImportReport& report, Entries& entries) {
  entries.Text("encoding", EncodingName(report.encoding));
  entries.Text("delimiter", DelimiterName(report.delimiter));
  entries.Text("delimiter_from", From(report.delimiter_given));
  // A one-character text, "." or ",".
  entries.Text("decimal_mark", std::string(1, report.decimal_mark));
  entries.Text("decimal_mark_from", From(report.decimal_mark_given));
  entries.Count("lines", report.lines);
  entries.Count("skipped_lines", report.skipped_lines);
  entries.Count("header_rows", report.header_rows);
  // Already counted from 1 by ImportProfile.
  entries.Count("first_data_line", report.first_data_line);
  entries.Count("last_data_line", report.last_data_line);
  entries.Count("columns", report.columns);
  entries.Count("position_column", report.position_column);
  entries.Text("position_column_name", report.position_column_name);
  entries.Count("dose_column", report.dose_column);
  entries.Text("dose_column_name", report.dose_column_name);
}

void AddUnits(const ImportReport& report, Entries& entries) {
  entries.Text("position_unit", PositionUnitName(report.units.position));
  entries.Text("position_unit_from", UnitSourceName(report.units.position_source));
  entries.Text("dose_unit", report.units.dose.name);
  entries.Text("dose_unit_from", UnitSourceName(report.units.dose_source));
  // The quantity word follows from the dose unit, not from the column.
  entries.Text("quantity", QuantityWord(report.units.dose.quantity));
  // ImportProfile sets it only for positions in time units, so other imports leave out both keys.
  if (report.table_speed_mm_per_s) {
    entries.Number("table_speed_mm_per_s", *report.table_speed_mm_per_s);
    entries.Text("table_speed_from", report.table_speed_from_acquisition
                                         ? "acquisition (pitch x beam width / rotation time)"
                                         : "option");
  }
}

void AddGeometry(const ImportReport& report, Entries& entries) {
  const ProfileGeometry& geometry = report.geometry;
  entries.Count("samples", report.samples);
  entries.Text("order", geometry.descending ? "descending" : "ascending");
  entries.Number("range_start_mm", geometry.range_start);
  entries.Number("range_end_mm", geometry.range_end);
  entries.Number("median_step_mm", geometry.median_step);
  entries.Text("steps", geometry.equal_steps ? "equal" : "unequal");
  entries.Text("resampling", ResamplingName(geometry.resampling));
  entries.Number("spacing_mm", geometry.spacing);
  // interpolated_steps is reported only with mean resampling.
  if (geometry.resampling == Resampling::kMean) {
    entries.Count("interpolated_steps", geometry.interpolated_steps);
  }
  // The shift is reported only together with the centre it moves to.
  if (geometry.centre) {
    entries.Number("centre_mm", *geometry.centre);
    entries.Number("shift_mm", geometry.shift);
  }
  entries.Count("points", report.points);
}

}  // namespace

// The order of these three calls fixes the order of the entries.
std::vector<ReportEntry> ReportEntries(const ImportReport& report, const NumberFormat& format) {
  Entries entries(format);
  AddTable(report, entries);
  AddUnits(report, entries);
  AddGeometry(report, entries);
  return entries.Take();
}

}  // namespace quorvane
