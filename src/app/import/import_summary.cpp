/*
 * Turns an import report into labelled rows of text for the import dialog. The fixed rows come
 * first: encoding, delimiter, decimal mark, lines, position and dose. Then come an optional table
 * speed, the samples, the resampling, an optional centre and the profile. Small helpers write
 * numbers in the given NumberFormat and say where each value came from. Every word goes through
 * the one translation context ImportSummary, so the rows and the resampling sentence share their
 * translations.
 */
#include "app/import/import_summary.h"

#include <QCoreApplication>

#include "app/common/utf8_text.h"
#include "app/readouts/quantity_captions.h"
#include "numbers/number_text.h"

namespace quorvane {
namespace {

// The summary's words, under one context for the translations.
class ImportSummaryTexts {
  // Gives tr() the context ImportSummary; only its static tr() is used below, and the class is
  // never made.
  Q_DECLARE_TR_FUNCTIONS(ImportSummary)
};

// NumberText's bytes are decoded as UTF-8 into the QString the rows hold.
QString Number(double value, const NumberFormat& format) {
  return DecodeUtf8(NumberText(value, format));
}

QString Text(std::string_view text) { return DecodeUtf8(text); }

// True when the user set the value, which shows "chosen"; false when the import found it, which
// shows "detected".
QString Given(bool given) {
  return given ? ImportSummaryTexts::tr("chosen") : ImportSummaryTexts::tr("detected");
}

QString SourceText(UnitSource source) {
  switch (source) {
    case UnitSource::kOption:
      return ImportSummaryTexts::tr("chosen");
    case UnitSource::kHeader:
      return ImportSummaryTexts::tr("from the header");
    case UnitSource::kColumnName:
      return ImportSummaryTexts::tr("from the column name");
    case UnitSource::kAssumed:
      return ImportSummaryTexts::tr("assumed");
  }
  // Reached only for a value outside the four enumerators, and gives an empty text.
  return QString();
}

// TAB and runs of spaces get translated words; semicolon and comma fall through to DelimiterName,
// which the summary shows as the character itself.
QString DelimiterText(Delimiter delimiter) {
  switch (delimiter) {
    case Delimiter::kTab:
      return ImportSummaryTexts::tr("TAB");
    case Delimiter::kSpaces:
      return ImportSummaryTexts::tr("spaces");
    case Delimiter::kSemicolon:
    case Delimiter::kComma:
      break;
  }
  return Text(DelimiterName(delimiter));
}

// `column 2 "Dose (uGy/s)"`, or `column 2` without header rows.
QString ColumnText(std::size_t column, const std::string& name) {
  const QString number = ImportSummaryTexts::tr("column %1").arg(column);
  // An empty name means no header row named the column, so the text is the number alone.
  if (name.empty()) return number;
  return QStringLiteral("%1 \"%2\"").arg(number, Text(name));
}

QString LinesText(const ImportReport& report) {
  return ImportSummaryTexts::tr("%1 in all; header rows: %2; data from line %3 to %4; skipped: %5")
      .arg(report.lines)
      .arg(report.header_rows)
      .arg(report.first_data_line)
      .arg(report.last_data_line)
      .arg(report.skipped_lines);
}

QString SamplesText(const ImportReport& report, const NumberFormat& format) {
  const ProfileGeometry& geometry = report.geometry;
  // Equal steps state the step and unequal ones the median step; both read the same field.
  const QString steps =
      geometry.equal_steps
          ? ImportSummaryTexts::tr("equal steps of %1 mm").arg(Number(geometry.median_step, format))
          : ImportSummaryTexts::tr("unequal steps, the median %1 mm")
                .arg(Number(geometry.median_step, format));
  // After %1 takes the count, the four-string arg fills %2 to %5 in one pass, so a number text
  // holding a % sign is never taken for a marker.
  return ImportSummaryTexts::tr("%1 from %2 to %3 mm, %4, %5")
      .arg(report.samples)
      .arg(Number(geometry.range_start, format), Number(geometry.range_end, format),
           geometry.descending ? ImportSummaryTexts::tr("descending")
                               : ImportSummaryTexts::tr("ascending"),
           steps);
}

}  // namespace

// Serves the Resampling row and the line under the preview. The spacing text is made once, though
// only interpolation and mean show it.
QString ResamplingStatement(const ImportReport& report, const NumberFormat& format) {
  const ProfileGeometry& geometry = report.geometry;
  const QString spacing = Number(geometry.spacing, format);
  switch (geometry.resampling) {
    case Resampling::kNone:
      return ImportSummaryTexts::tr("none: the samples are the profile");
    case Resampling::kInterpolation:
      return ImportSummaryTexts::tr("linear interpolation onto steps of %1 mm").arg(spacing);
    case Resampling::kMean:
      return ImportSummaryTexts::tr(
                 "the mean of the samples in each step of %1 mm (%2 steps without a sample "
                 "interpolated)")
          .arg(spacing)
          .arg(geometry.interpolated_steps);
  }
  return QString();
}

std::vector<SummaryRow> ImportSummary(const ImportReport& report, const NumberFormat& format) {
  const ColumnUnits& units = report.units;
  // The six fixed rows in order; the decimal mark is a single character shown through Latin-1.
  std::vector<SummaryRow> rows = {
      {ImportSummaryTexts::tr("Encoding"), Text(EncodingName(report.encoding))},
      {ImportSummaryTexts::tr("Delimiter"),
       QStringLiteral("%1 (%2)").arg(DelimiterText(report.delimiter),
                                     Given(report.delimiter_given))},
      {ImportSummaryTexts::tr("Decimal mark"),
       QStringLiteral("%1 (%2)").arg(QChar::fromLatin1(report.decimal_mark),
                                     Given(report.decimal_mark_given))},
      {ImportSummaryTexts::tr("Lines"), LinesText(report)},
      {ImportSummaryTexts::tr("Position"),
       ImportSummaryTexts::tr("%1, in %2 (%3)")
           .arg(ColumnText(report.position_column, report.position_column_name),
                Text(PositionUnitName(units.position)), SourceText(units.position_source))},
      {ImportSummaryTexts::tr("Dose"),
       ImportSummaryTexts::tr("%1, in %2 (%3): %4")
           .arg(ColumnText(report.dose_column, report.dose_column_name), Text(units.dose.name),
                SourceText(units.dose_source), QuantityChoiceText(units.dose.quantity))},
  };
  // Only a time-based recording has a table speed. When it was computed from the acquisition, the
  // row credits pitch x beam width / rotation time: pitch 1, beam width 40 mm and rotation time
  // 0.5 s give 80 mm/s.
  if (report.table_speed_mm_per_s.has_value()) {
    rows.push_back({ImportSummaryTexts::tr("Table speed"),
                    ImportSummaryTexts::tr("%1 mm/s (%2)")
                        .arg(Number(*report.table_speed_mm_per_s, format),
                             report.table_speed_from_acquisition
                                 ? ImportSummaryTexts::tr("pitch x beam width / rotation time")
                                 : ImportSummaryTexts::tr("as given"))});
  }
  // Samples and Resampling follow whether or not a speed row was added.
  rows.push_back({ImportSummaryTexts::tr("Samples"), SamplesText(report, format)});
  rows.push_back({ImportSummaryTexts::tr("Resampling"), ResamplingStatement(report, format)});
  // The Centre row appears only when the report holds a centre, with the shift applied to every
  // position.
  if (report.geometry.centre.has_value()) {
    rows.push_back(
        {ImportSummaryTexts::tr("Centre"),
         ImportSummaryTexts::tr("half maximum centred at %1 mm, every position shifted by %2 mm")
             .arg(Number(*report.geometry.centre, format), Number(report.geometry.shift, format))});
  }
  // Comes last and gives the point count the profile holds, a field apart from the samples read.
  rows.push_back(
      {ImportSummaryTexts::tr("Profile"), ImportSummaryTexts::tr("%1 points, %2 mm apart")
                                              .arg(report.points)
                                              .arg(Number(report.geometry.spacing, format))});
  return rows;
}

}  // namespace quorvane
