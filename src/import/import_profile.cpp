/*
 * Runs the import steps in order, from the file's bytes to number-text rows, filling the report
 * along the way. The lines are views into the decoded text, which stays alive in this function
 * while they are used. The layout is detected from a sample of table lines only. The rest works on
 * all lines: the table start, the columns, their units, a table speed only for time positions, the
 * samples and the shaping. The shaped geometry gives the rows and the doubles of the result, and
 * its remaining fields go to the report.
 */
#include "import/import_profile.h"

#include "import/column_choice.h"
#include "import/column_units.h"
#include "import/line_kinds.h"
#include "import/sample_reading.h"
#include "import/table_layout.h"
#include "import/table_speed.h"
#include "import/table_start.h"
#include "import/text_encoding.h"
#include "import/text_lines.h"
#include "numbers/number_text.h"

namespace quorvane {
namespace {

// Enough lines to tell the layout, few enough to stay quick on a long
// recording.
constexpr std::size_t kLayoutSampleLines = 200;

// Keeps, in file order, up to the first 200 lines that IsTableLine accepts.
std::vector<std::string_view> LayoutSample(const std::vector<std::string_view>& lines) {
  std::vector<std::string_view> sample;
  for (const std::string_view line : lines) {
    if (!IsTableLine(line, false)) continue;
    sample.push_back(line);
    if (sample.size() == kLayoutSampleLines) break;
  }
  return sample;
}

// The report counts columns from 1, as the user sees them.
void ReportTable(const TableStart& start, const ChosenColumns& columns, ImportReport& report) {
  report.header_rows = start.header_lines.size();
  report.columns = start.first_data_fields.size();
  report.position_column = columns.position + 1;
  report.position_column_name = start.ColumnName(columns.position);
  report.dose_column = columns.dose + 1;
  report.dose_column_name = start.ColumnName(columns.dose);
}

std::vector<ImportedRow> RowTexts(const ProfileGeometry& geometry, const NumberFormat& format) {
  std::vector<ImportedRow> rows;
  rows.reserve(geometry.positions.size());
  for (std::size_t i = 0; i < geometry.positions.size(); ++i) {
    rows.push_back(
        {NumberText(geometry.positions[i], format), NumberText(geometry.values[i], format)});
  }
  return rows;
}

}  // namespace

ImportedProfile ImportProfile(std::string_view bytes, const ImportOptions& options,
                              const NumberFormat& format) {
  ImportedProfile imported;
  ImportReport& report = imported.report;
  const DecodedText decoded = DecodeText(bytes);
  report.encoding = decoded.encoding;
  // Each view points into decoded.text, so decoded has to outlive `lines`.
  const std::vector<std::string_view> lines = SplitLines(decoded.text);
  report.lines = lines.size();

  const TableLayout layout =
      DetectTableLayout(LayoutSample(lines), options.delimiter, options.decimal_mark);
  report.delimiter = layout.delimiter;
  // The "_given" flags tell the report whether an option set the value or the file's detection
  // did.
  report.delimiter_given = options.delimiter.has_value();
  report.decimal_mark = layout.decimal_mark;
  report.decimal_mark_given = options.decimal_mark.has_value();

  const TableStart start = FindTableStart(lines, layout);
  const ChosenColumns columns = ChooseColumns(start, layout.decimal_mark, options.columns);
  ReportTable(start, columns, report);
  // header_cells is indexed by the 0-based column, while ResolveColumnUnits takes the column
  // counted from 1 for its messages.
  report.units = ResolveColumnUnits(start.header_cells[columns.position], columns.position + 1,
                                    start.header_cells[columns.dose], columns.dose + 1,
                                    options.position_unit, options.dose_unit);

  // The table speed stays 0 unless the positions are times, which must be turned into mm.
  SampleConversion conversion{report.units.position, report.units.dose, 0};
  if (IsTimeUnit(report.units.position)) {
    conversion.table_speed_mm_per_s = TableSpeed(options.table_speed);
    report.table_speed_mm_per_s = conversion.table_speed_mm_per_s;
    // Marked as coming from acquisition exactly when no explicit speed was given in the options.
    report.table_speed_from_acquisition = !options.table_speed.table_speed_mm_per_s.has_value();
  }
  const MeasuredSamples samples =
      ReadSamples(lines, start.first_data_line, layout, columns, conversion);
  report.samples = samples.positions.size();
  // The table start counts lines from 0, while the report counts them from 1. last_data_line is 0
  // when no sample was read.
  report.first_data_line = start.first_data_line + 1;
  report.last_data_line = samples.lines.empty() ? 0 : samples.lines.back();
  // Lines that are neither header rows nor samples: 10 lines, 1 header row and 7 samples give 2
  // skipped.
  report.skipped_lines = report.lines - report.header_rows - report.samples;

  ProfileGeometry geometry = ShapeProfile(samples, {options.spacing_mm, options.centre}, format);
  // The rows are written before the vectors are moved out of the geometry.
  imported.rows = RowTexts(geometry, format);
  imported.positions = std::move(geometry.positions);
  imported.values = std::move(geometry.values);
  // A moved-from vector has an unspecified state, so clearing it leaves the report's geometry with
  // known empty samples.
  geometry.positions.clear();
  geometry.values.clear();
  report.geometry = std::move(geometry);
  // Counts the rows after shaping, which may differ from the number of samples read.
  report.points = imported.rows.size();
  return imported;
}

}  // namespace quorvane
