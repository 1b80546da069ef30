/*
 * Serves the grid rows to Qt's views. data answers each role from the row through small helpers
 * that pick a cell by column, and SetRows swaps in new rows while telling the views which rows
 * changed, went or came. Only the measured and accumulated columns have a GridCell: CellOf gives
 * null for the others, and the helpers use that null to tell value columns from the name and unit
 * ones. A heading row has only a name, so each helper checks for a heading first.
 */
#include "app/readouts/readouts_model.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <algorithm>
#include <utility>

namespace quorvane {
namespace {

const QColor kNotedCell(255, 244, 214);
const QColor kFlaggedCell(255, 196, 120);
const QColor kHeadingRow(232, 232, 232);

const GridCell* CellOf(const GridRow& row, int column) {
  switch (column) {
    case ReadoutsModel::kMeasuredColumn:
      return &row.measured;
    case ReadoutsModel::kAccumulatedColumn:
      return &row.accumulated;
    default:
      return nullptr;
  }
}

// Asks with an empty row, so the answer depends on the column alone: true for 1 and 2 only.
bool IsValueColumn(int column) { return CellOf(GridRow(), column) != nullptr; }

QVariant Background(const GridRow& row, int column) {
  if (row.heading) return QBrush(kHeadingRow);
  const GridCell* cell = CellOf(row, column);
  if (cell == nullptr) return QVariant();
  // The flag is checked before the note, so a flagged cell that also has a note is orange, not
  // pale yellow; a cell with neither keeps the view's default.
  if (cell->flagged) return QBrush(kFlaggedCell);
  if (!cell->note.isEmpty()) return QBrush(kNotedCell);
  return QVariant();
}

QVariant ToolTip(const GridRow& row, int column) {
  if (row.heading) return column == ReadoutsModel::kQuantityColumn ? row.name : QString();
  if (column == ReadoutsModel::kQuantityColumn) {
    return row.name + QStringLiteral(" (") + row.key + QLatin1Char(')');
  }
  const GridCell* cell = CellOf(row, column);
  return cell == nullptr ? QString() : cell->ToolTip();
}

}  // namespace

ReadoutsModel::ReadoutsModel(QObject* parent) : QAbstractTableModel(parent) {
  heading_font_.setBold(true);
}

int ReadoutsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ReadoutsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumns;
}

QString ReadoutsModel::ShownText(const GridRow& row, int column) {
  if (column == kQuantityColumn) return row.name;
  if (row.heading) return QString();
  if (column == kUnitColumn) return row.unit;
  // Columns 0 and 3 returned above, so only a value column reaches this line.
  return CellOf(row, column)->shown;
}

QString ReadoutsModel::FullText(const GridRow& row, int column) {
  // A heading, the name and the unit have no full text of their own and give what they show; a
  // value cell gives its 15-digit text, which is empty when it has no value.
  const GridCell* cell = row.heading ? nullptr : CellOf(row, column);
  return cell == nullptr ? ShownText(row, column) : cell->full;
}

QVariant ReadoutsModel::data(const QModelIndex& index, int role) const {
  // Rejects an invalid index, or one outside rowCount and columnCount, before rows_ is indexed.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return QVariant();
  const GridRow& row = rows_[static_cast<std::size_t>(index.row())];
  const int column = index.column();
  switch (role) {
    case Qt::DisplayRole:
      return ShownText(row, column);
    case kFullTextRole:
      return FullText(row, column);
    case Qt::ToolTipRole:
      return ToolTip(row, column);
    case Qt::BackgroundRole:
      return Background(row, column);
    case Qt::TextAlignmentRole:
      if (!row.heading && IsValueColumn(column)) {
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
      }
      return QVariant();
    case Qt::FontRole:
      return row.heading ? QVariant(heading_font_) : QVariant();
    default:
      return QVariant();
  }
}

QVariant ReadoutsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  switch (section) {
    case kQuantityColumn:
      return QCoreApplication::translate("Quorvane", "Quantity");
    case kMeasuredColumn:
      return QCoreApplication::translate("Quorvane", "Measured");
    case kAccumulatedColumn:
      return QCoreApplication::translate("Quorvane", "Accumulated");
    case kUnitColumn:
      return QCoreApplication::translate("Quorvane", "Unit");
    default:
      return QVariant();
  }
}

Qt::ItemFlags ReadoutsModel::flags(const QModelIndex& index) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void ReadoutsModel::SetRows(std::vector<GridRow> rows) {
  // Example: 12 rows held, 20 given: rows 0–11 are overwritten and reported changed, then 12–19
  // are inserted. 20 held, 12 given: 12–19 are removed first, then 0–11 are overwritten.
  const int old_count = rowCount();
  const int new_count = static_cast<int>(rows.size());
  if (new_count < old_count) {
    beginRemoveRows(QModelIndex(), new_count, old_count - 1);
    // The shrink happens between begin and end, so the views never see a count the vector does not
    // have.
    rows_.resize(rows.size());
    endRemoveRows();
  }
  const int kept = std::min(old_count, new_count);
  std::move(rows.begin(), rows.begin() + kept, rows_.begin());
  // One signal covers all kept rows and all columns, since any text, colour or tooltip in them may
  // have changed.
  if (kept > 0) emit dataChanged(index(0, 0), index(kept - 1, kColumns - 1));
  if (new_count > old_count) {
    beginInsertRows(QModelIndex(), old_count, new_count - 1);
    rows_.insert(rows_.end(), std::make_move_iterator(rows.begin() + kept),
                 std::make_move_iterator(rows.end()));
    endInsertRows();
  }
}

int ReadoutsModel::RowOf(const QString& key) const {
  const GridRow* row = Find(key);
  // Find points into rows_, so its distance from the vector's start is the row number.
  return row == nullptr ? -1 : static_cast<int>(row - rows_.data());
}

}  // namespace quorvane
