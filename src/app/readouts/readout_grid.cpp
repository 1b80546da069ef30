/*
 * Builds the readouts panel's grid from two optional readout tables: one row per readout row, each
 * with a measured and an accumulated cell. When a rotation time is given, a heading row and a
 * second set of rows follow. They hold the rate tables turned into doses for that time, their keys
 * prefixed so they stay apart from the rate keys. FindRow looks a row up by its key.
 */
#include "app/readouts/readout_grid.h"

#include <QCoreApplication>
#include <algorithm>
#include <span>

#include "app/common/utf8_text.h"
#include "app/common/window_language.h"
#include "app/readouts/readout_rows.h"
#include "numbers/number_text.h"
#include "numbers/short_number_text.h"
#include "readouts/dose_readouts.h"

namespace quorvane {
namespace {

QString KeyQString(std::string_view key) {
  return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

// A cell shows the short number text and keeps the full one for its tooltip. A readout without a
// value leaves both empty but still gets its note.
GridCell CellOf(const Readout& readout, const NumberFormat& format) {
  GridCell cell;
  if (readout.value.has_value()) {
    cell.shown = DecodeUtf8(ShortNumberText(*readout.value, format));
    cell.full = DecodeUtf8(NumberText(*readout.value, format));
  }
  cell.note = DecodeUtf8(NoteText(readout, TranslatedLanguage()));
  return cell;
}

// One row per entry of `rows`, its cells from the two tables; the unit from
// whichever table has the key.
void AppendRows(std::span<const ReadoutRow> rows, const QString& key_prefix,
                const std::optional<ReadoutTable>& measured,
                const std::optional<ReadoutTable>& accumulated, const NumberFormat& format,
                std::vector<GridRow>& grid) {
  for (const ReadoutRow& row : rows) {
    GridRow& shown = grid.emplace_back();
    shown.key = key_prefix + KeyQString(row.key);
    shown.name = ReadoutRowName(row.key);
    // Pairs each table with the cell it fills, so both columns go through one loop; a missing
    // table, or a key that table lacks, leaves that cell as it was made.
    const std::pair<const std::optional<ReadoutTable>*, GridCell*> columns[] = {
        {&measured, &shown.measured}, {&accumulated, &shown.accumulated}};
    for (const auto& [table, cell] : columns) {
      if (!table->has_value()) continue;
      const Readout* readout = (*table)->Find(row.key);
      if (readout == nullptr) continue;
      *cell = CellOf(*readout, format);
      // The unit comes from the first table that has the key, the measured one before the
      // accumulated one.
      if (shown.unit.isEmpty()) shown.unit = DecodeUtf8(readout->unit);
    }
  }
}

// Missing rates give no doses, so that column of the dose rows stays empty.
std::optional<ReadoutTable> DosesOf(const std::optional<ReadoutTable>& rates, double seconds) {
  if (!rates.has_value()) return std::nullopt;
  return DoseReadouts(*rates, seconds);
}

}  // namespace

QString GridCell::ToolTip() const {
  // The tooltip is the full number, the note, or both on two lines.
  if (full.isEmpty()) return note;
  return note.isEmpty() ? full : full + QLatin1Char('\n') + note;
}

std::vector<GridRow> BuildReadoutGrid(const GridSource& source, const NumberFormat& format) {
  std::vector<GridRow> grid;
  AppendRows(ReadoutRows(), QString(), source.measured, source.accumulated, format, grid);
  // Without a rotation time the grid ends after the rate rows, with no heading.
  if (!source.rotation_time.has_value()) return grid;
  const double seconds = *source.rotation_time;
  GridRow& heading = grid.emplace_back();
  heading.heading = true;
  heading.name = QCoreApplication::translate("Quorvane", "Dose per rotation (rates \u00d7 %1 s)")
                     .arg(DecodeUtf8(NumberText(seconds, format)));
  AppendRows(DoseRows(), QString::fromLatin1(kDoseKeyPrefix), DosesOf(source.measured, seconds),
             DosesOf(source.accumulated, seconds), format, grid);
  return grid;
}

const GridRow* FindRow(const std::vector<GridRow>& rows, const QString& key) {
  const auto found =
      std::find_if(rows.begin(), rows.end(), [&key](const GridRow& row) { return row.key == key; });
  return found == rows.end() ? nullptr : &*found;
}

GridRow* FindRow(std::vector<GridRow>& rows, const QString& key) {
  // Reuses the const lookup on the same vector, which the caller holds as non-const.
  return const_cast<GridRow*>(FindRow(std::as_const(rows), key));
}

}  // namespace quorvane
