// The readouts panel's table as Qt's views see it: the model owns the rows
// (ReadoutGrid: names, both columns' values as short and full number texts,
// notes, units, the dose section's heading), the view only shows them, and
// the report and Copy read them from here.
//
//   column   0 Quantity   1 Measured   2 Accumulated   3 Unit
//   display  the name     short text   short text      the unit
//   tooltip  name (key)   full text, then the note on a line of its own
//   kFullTextRole         the text Copy gives: the full number text
//
// A heading row ("Dose per rotation (rates × 0.5 s)") has its text in
// column 0, bold on grey, and nothing in the others; the view spans it over
// the row. A flagged value (a band speaks of it) is orange, a noted one
// pale yellow.
//
// SetRows keeps what the views know: rows that stay are reported changed,
// rows beyond them inserted or removed, so a selection survives a new
// readout.
#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <vector>

#include "app/readouts/readout_grid.h"

namespace quorvane {

class ReadoutsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { kQuantityColumn, kMeasuredColumn, kAccumulatedColumn, kUnitColumn, kColumns };
  // The text Copy gives of a cell.
  static constexpr int kFullTextRole = Qt::UserRole;

  explicit ReadoutsModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  void SetRows(std::vector<GridRow> rows);
  // The font of the view: a heading is this font in bold.
  void SetFont(const QFont& font) {
    heading_font_ = font;
    heading_font_.setBold(true);
  }
  const std::vector<GridRow>& rows() const { return rows_; }
  // The row of a key ("ctdi100", "dose.ctdi100"), or null.
  const GridRow* Find(const QString& key) const { return FindRow(rows_, key); }
  // The row number of a key, or -1.
  int RowOf(const QString& key) const;

  // The text a cell shows, and the one Copy gives.
  static QString ShownText(const GridRow& row, int column);
  static QString FullText(const GridRow& row, int column);

 private:
  std::vector<GridRow> rows_;
  QFont heading_font_;
};

}  // namespace quorvane
