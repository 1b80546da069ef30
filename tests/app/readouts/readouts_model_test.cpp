// The readouts panel's model: what each role of a cell gives (the short
// text shown, the full text Copy takes, the tooltip, the tints), and how a
// new set of rows reaches the views (the rows that stay changed, the dose
// section's rows inserted and removed at the end), under Qt's own checks of
// a model.
#include <QAbstractItemModelTester>
#include <QBrush>
#include <QFont>
#include <QSignalSpy>
#include <QTest>
#include <optional>

#include "app/readouts/readout_grid.h"
#include "app/readouts/readout_rows.h"
#include "app/readouts/readouts_model.h"
#include "numbers/number_format.h"
#include "readouts/readout.h"

using quorvane::GridRow;
using quorvane::ReadoutsModel;
using quorvane::ReadoutTable;

namespace {

// A measured table of three readouts: a plain value, a noted one, and one
// that could not be formed.
ReadoutTable Measured() {
  // The ctdi100 value has more significant digits than a cell shows, so its shown text (25.0982)
  // and its full text (25.09823625) differ; its note tints the cell and follows the full text in
  // the tooltip, as the "noted value" row below expects.
  ReadoutTable table;
  table.rows.push_back({"peak", 24.6, "mGy/s", "", ""});
  table.rows.push_back(
      {"ctdi100", 25.09823625, "mGy/s", "interval clipped to the measured range", ""});
  // A readout with no value but a note: its cell shows nothing and gives nothing to Copy, yet it
  // is still tinted and its tooltip is the note alone.
  table.rows.push_back({"equilibrium_dose", std::nullopt, "mGy/s", "beam pitch unavailable", ""});
  return table;
}

// Builds the panel's rows from the measured table only; a rotation time adds the dose section
// after the readout rows, and std::nullopt leaves it out, as newRowsReachTheViews counts.
std::vector<GridRow> Grid(std::optional<double> rotation_time) {
  const std::optional<ReadoutTable> measured = Measured();
  // An empty accumulated table, so every cell of the Accumulated column is empty.
  const std::optional<ReadoutTable> accumulated;
  return quorvane::BuildReadoutGrid({measured, accumulated, rotation_time},
                                    quorvane::NumberFormat());
}

}  // namespace

class ReadoutsModelTest : public QObject {
  Q_OBJECT

 private slots:
  void rolesOfACell_data();
  void rolesOfACell();
  void headingSpansItsRowInBold();
  void newRowsReachTheViews();
};

void ReadoutsModelTest::rolesOfACell_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<int>("column");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<QString>("full");
  QTest::addColumn<QString>("tooltip");
  QTest::addColumn<bool>("tinted");
  // The quantity column shows the readout's label, and its tooltip adds the key in parentheses.
  QTest::newRow("name") << "ctdi100" << int(ReadoutsModel::kQuantityColumn) << "CTDI100"
                        << "CTDI100"
                        << "CTDI100 (ctdi100)" << false;
  QTest::newRow("plain value") << "peak" << int(ReadoutsModel::kMeasuredColumn) << "24.6"
                               << "24.6"
                               << "24.6" << false;
  // Six significant digits are shown, all of them are given to Copy, and the tooltip puts the note
  // on a line after the full text.
  QTest::newRow("noted value") << "ctdi100" << int(ReadoutsModel::kMeasuredColumn) << "25.0982"
                               << "25.09823625"
                               << "25.09823625\ninterval clipped to the measured range" << true;
  QTest::newRow("no value") << "equilibrium_dose" << int(ReadoutsModel::kMeasuredColumn) << ""
                            << ""
                            << "beam pitch unavailable" << true;
  // Empty because Grid passes no accumulated table: no text, no tooltip, no tint.
  QTest::newRow("empty column") << "peak" << int(ReadoutsModel::kAccumulatedColumn) << ""
                                << ""
                                << "" << false;
  QTest::newRow("unit") << "peak" << int(ReadoutsModel::kUnitColumn) << "mGy/s"
                        << "mGy/s"
                        << "" << false;
  // The dose row is the rate times the rotation time: 25.09823625 × 0.5 = 12.549118125, shown as
  // 12.5491, and it carries the rate's note and tint along.
  QTest::newRow("dose") << "dose.ctdi100" << int(ReadoutsModel::kMeasuredColumn) << "12.5491"
                        << "12.549118125"
                        << "12.549118125\ninterval clipped to the measured range" << true;
}

void ReadoutsModelTest::rolesOfACell() {
  QFETCH(QString, key);
  QFETCH(int, column);
  QFETCH(QString, shown);
  QFETCH(QString, full);
  QFETCH(QString, tooltip);
  QFETCH(bool, tinted);
  ReadoutsModel model;
  // A rotation time of 0.5 so that the dose row asked for by the "dose" case exists; RowOf finds a
  // row by its key.
  model.SetRows(Grid(0.5));
  const QModelIndex cell = model.index(model.RowOf(key), column);
  QVERIFY(cell.isValid());
  QCOMPARE(cell.data(Qt::DisplayRole).toString(), shown);
  QCOMPARE(cell.data(ReadoutsModel::kFullTextRole).toString(), full);
  QCOMPARE(cell.data(Qt::ToolTipRole).toString(), tooltip);
  // The background role holds a value only for a tinted cell, so its validity is what the column
  // compares.
  QCOMPARE(cell.data(Qt::BackgroundRole).isValid(), tinted);
  const bool value_column =
      column == ReadoutsModel::kMeasuredColumn || column == ReadoutsModel::kAccumulatedColumn;
  // Only the two value columns give an alignment; the quantity and unit columns leave it to the
  // view.
  QCOMPARE(cell.data(Qt::TextAlignmentRole).isValid(), value_column);
  // Every cell has the same flags, whatever its column: it can be selected but not edited.
  QCOMPARE(model.flags(cell), Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren);
}

void ReadoutsModelTest::headingSpansItsRowInBold() {
  ReadoutsModel model;
  QFont font;
  // SetFont comes before SetRows; the heading's font role is this font made bold, so its pixel
  // size of 11 must come back unchanged.
  font.setPixelSize(11);
  model.SetFont(font);
  model.SetRows(Grid(0.5));
  // The heading sits right after the readout rows, at the index equal to their count.
  const int heading = static_cast<int>(quorvane::ReadoutRows().size());
  QVERIFY(model.rows()[static_cast<std::size_t>(heading)].heading);
  const QModelIndex name = model.index(heading, ReadoutsModel::kQuantityColumn);
  QCOMPARE(name.data().toString(), QStringLiteral("Dose per rotation (rates \u00d7 0.5 s)"));
  const QFont shown = name.data(Qt::FontRole).value<QFont>();
  QVERIFY(shown.bold());
  QCOMPARE(shown.pixelSize(), 11);
  // The heading spans its row, so every column after the quantity column gives empty text.
  for (int column = ReadoutsModel::kMeasuredColumn; column < ReadoutsModel::kColumns; ++column) {
    QCOMPARE(model.index(heading, column).data().toString(), QString());
  }
  QCOMPARE(model.headerData(ReadoutsModel::kAccumulatedColumn, Qt::Horizontal).toString(),
           QStringLiteral("Accumulated"));
}

// The rows that stay are changed in place and the dose section comes and
// goes at the end, so a view keeps its selection; Qt's tester checks every
// step.
void ReadoutsModelTest::newRowsReachTheViews() {
  ReadoutsModel model;
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
  QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
  QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  const int readouts = static_cast<int>(quorvane::ReadoutRows().size());
  const int doses = static_cast<int>(quorvane::DoseRows().size());

  // From an empty model, all readout rows arrive in a single rowsInserted; nothing existed before,
  // so there is no dataChanged.
  model.SetRows(Grid(std::nullopt));
  QCOMPARE(model.rowCount(), readouts);
  QCOMPARE(inserted.size(), 1);
  QCOMPARE(changed.size(), 0);

  // Adding the dose section inserts the heading and the dose rows at the end: the first new row is
  // `readouts` and the last is readouts + doses, so 1 + doses rows in all.
  model.SetRows(Grid(0.5));
  QCOMPARE(model.rowCount(), readouts + 1 + doses);
  QCOMPARE(inserted.size(), 2);
  QCOMPARE(inserted[1][1].toInt(), readouts);
  QCOMPARE(inserted[1][2].toInt(), readouts + doses);
  // The rows already present are updated with a single dataChanged instead of being removed and
  // inserted again; its bottom-right cell lies in the last readout row, readouts - 1.
  QCOMPARE(changed.size(), 1);
  QCOMPARE(changed[0][1].value<QModelIndex>().row(), readouts - 1);

  // With a rotation time of 2, dose.peak becomes 24.6 × 2 = 49.2; the section is already there, so
  // its rows change in place and no insert follows.
  model.SetRows(Grid(2));
  QCOMPARE(model.index(model.RowOf(QStringLiteral("dose.peak")), ReadoutsModel::kMeasuredColumn)
               .data()
               .toString(),
           QStringLiteral("49.2"));
  QCOMPARE(inserted.size(), 2);

  // Without a rotation time the section is removed in one rowsRemoved that starts at the heading's
  // row, `readouts`.
  model.SetRows(Grid(std::nullopt));
  QCOMPARE(model.rowCount(), readouts);
  QCOMPARE(removed.size(), 1);
  QCOMPARE(removed[0][1].toInt(), readouts);
  QCOMPARE(model.RowOf(QStringLiteral("dose.peak")), -1);

  // An empty set of rows removes everything that is left in a second rowsRemoved.
  model.SetRows({});
  QCOMPARE(model.rowCount(), 0);
  QCOMPARE(removed.size(), 2);
}

QTEST_MAIN(ReadoutsModelTest)
#include "readouts_model_test.moc"
