// The readouts panel follows the window: the measured column every draw and
// Load and every edit of the slice and pitch fields, the accumulated column
// every CalMS and CalHS that reaches its output, each cleared with the
// reason when its action fails. The oracle is the core: the same actions on
// a workspace in memory, their readouts written as number text.
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "accumulation/profile_text.h"
#include "accumulation/scan_actions.h"
#include "analysis/draw_measured_profile.h"
#include "app/common/utf8_text.h"
#include "app/readouts/column_headings.h"
#include "app/readouts/readout_rows.h"
#include "errors/capacities.h"
#include "errors/error.h"
#include "errors/messages.h"
#include "numbers/number_text.h"
#include "numbers/short_number_text.h"
#include "profile_io/load_profile_file.h"
#include "readouts/accumulated_readouts.h"
#include "readouts/dose_readouts.h"
#include "readouts/equilibrium_approach.h"
#include "readouts/measured_readouts.h"
#include "window/window_fixture.h"
#include "workspace/memory_workspace.h"

using quorvane::Field;
using quorvane::MemoryWorkspace;
using quorvane::ReadoutsPanel;
using quorvane::ReadoutTable;
using quorvane::test_support::ExamplePath;
using quorvane::test_support::WindowFixture;

namespace {

// The example profile that most tests load: peak 24.6, slice width 5 and number 4 (a nominal beam
// width of 20 mm), and samples 0.25 mm apart.
const QString kAxial = QStringLiteral("axial_4x5mm_header.txt");

// Turns a path into the bytes of the local file name encoding, so that the core loader opens the
// same file as the window.
std::string PathBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Every row of the table in the column shows the short number text of its
// value and gives the full number text (Copy, the tooltip), and every row
// the table lacks stays empty. `prefix`: "dose." for the dose section.
void ExpectColumn(const ReadoutsPanel& panel, ReadoutsPanel::Column column,
                  const ReadoutTable& expected, std::span<const quorvane::ReadoutRow> rows,
                  const std::string& prefix) {
  for (const quorvane::ReadoutRow& row : rows) {
    const quorvane::Readout* readout = expected.Find(row.key);
    QString full;
    QString shown;
    // A row that the table lacks, or whose readout has no value, expects empty shown and full
    // texts.
    if (readout != nullptr && readout->value.has_value()) {
      full = quorvane::DecodeUtf8(quorvane::NumberText(*readout->value, quorvane::NumberFormat()));
      shown = quorvane::DecodeUtf8(
          quorvane::ShortNumberText(*readout->value, quorvane::NumberFormat()));
    }
    const std::string key = prefix + std::string(row.key);
    QVERIFY2(panel.CellText(key, column) == full,
             qPrintable(QString::fromStdString(key) + ": " + panel.CellText(key, column) +
                        " != " + full));
    QVERIFY2(panel.ShownText(key, column) == shown,
             qPrintable(QString::fromStdString(key) + ": " + panel.ShownText(key, column) +
                        " != " + shown));
    // Only the start of the tooltip is checked, because a note may follow the full text on a line
    // of its own.
    QVERIFY2(panel.CellToolTip(key, column).startsWith(full), key.c_str());
  }
}

// The readout rows without a prefix; the dose section is checked through the longer overload.
void ExpectColumn(const ReadoutsPanel& panel, ReadoutsPanel::Column column,
                  const ReadoutTable& expected) {
  ExpectColumn(panel, column, expected, quorvane::ReadoutRows(), std::string());
}

// Adds a cell to the view's selection, as a click with Ctrl does.
void Select(QTableView& table, int row, int column) {
  // The Select flag adds the cell to the selection without clearing what is already selected.
  table.selectionModel()->select(table.model()->index(row, column), QItemSelectionModel::Select);
}

// What the window's measured column must show for the fields of `memory`.
ReadoutTable MeasuredOf(const MemoryWorkspace& memory, const quorvane::MeasuredProfile& profile) {
  // The oracle reads the slice width, slice number and pitch texts of the workspace in memory, so
  // the test must mirror every edit of the window's fields into `memory` before it asks.
  return quorvane::MeasuredReadouts(profile, memory.FieldText(Field::kEditSW),
                                    memory.FieldText(Field::kEditSN),
                                    memory.FieldText(Field::kEditBP), memory.number_format());
}

}  // namespace

class ReadoutsPanelTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt's checks of a model watch the panel's model through every test.
  void init() {
    // A new window for each test, so no field, heading or setting carries over from one test to
    // the next.
    fixture_ = std::make_unique<WindowFixture>();
    tester_ = std::make_unique<QAbstractItemModelTester>(
        &fixture_->window().readouts_panel().model(),
        QAbstractItemModelTester::FailureReportingMode::QtTest);
  }
  void cleanup() {
    // The tester is dropped first, while the model it watches still exists.
    tester_.reset();
    fixture_.reset();
  }

  void panelLiesRightOfTheDesignedArea();
  void panelWidensWithTheWindow();
  void everyReadoutHasARow();
  void measuredColumnFollowsLoadDrawAndFields();
  void accumulatedColumnFollowsCalMSAndCalHS_data();
  void accumulatedColumnFollowsCalMSAndCalHS();
  void columnsDescribeTheChart_data();
  void columnsDescribeTheChart();
  void failedLoadKeepsItsSliceFieldsOut();
  void headingsNameWhatFailed_data();
  void headingsNameWhatFailed();
  void headerlessLoadMarksTheSliceFields();
  void snappedPitchIsFlagged();
  void approachChartMarksLevelAndEquilibriumLength();
  void cellsCopyAsText();
  void cellsShowSixDigitsAndGiveAllInTheirToolTipAndCopy();
  void quantityChoiceSetsTheUnits_data();
  void quantityChoiceSetsTheUnits();
  void quantityChangeKeepsARefusedLoadsSliceFieldsOut();
  void rotationTimeAddsTheDoseSection();
  void rotationTimeThatIsNoPositiveNumberShowsANote_data();
  void rotationTimeThatIsNoPositiveNumberShowsANote();
  void quantityAndRotationTimeAreRemembered();
  void unequallySpacedPositionsShowABand();
  void pitchBandOnlyWhereTheStepWasSnapped_data();
  void pitchBandOnlyWhereTheStepWasSnapped();

 private:
  // The panel inside the current fixture's window; it changes whenever `fixture_` is replaced.
  ReadoutsPanel& panel() { return fixture_->window().readouts_panel(); }
  quorvane::TForm1& form() { return fixture_->form(); }

  // Replaced in init and inside quantityAndRotationTimeAreRemembered; dropped in cleanup.
  std::unique_ptr<WindowFixture> fixture_;
  // Attached to the panel's model in init; checks every signal the model sends while it exists.
  std::unique_ptr<QAbstractItemModelTester> tester_;
};

void ReadoutsPanelTest::panelLiesRightOfTheDesignedArea() {
  // The window has to be shown before mapTo and the sizes reflect the real layout.
  QVERIFY(fixture_->ShowAndActivate());
  // The form's area in the window's coordinates; the panel's area on the next line uses the same
  // origin.
  const QRect area(form().mapTo(&fixture_->window(), QPoint(0, 0)), form().size());
  const QRect panel_area(panel().mapTo(&fixture_->window(), QPoint(0, 0)), panel().size());
  // Beyond the splitter's handle.
  QCOMPARE(panel_area.left(), area.right() + 1 + fixture_->window().splitter().handleWidth());
  QCOMPARE(panel_area.top(), area.top());
  // The panel starts at the form's top and ends no lower than the form's bottom.
  QVERIFY(panel_area.bottom() <= area.bottom());
  QVERIFY(fixture_->window().width() >= area.width() + panel_area.width());
}

// The panel takes every pixel the window gains, and its columns are as wide
// as their texts: no name is cut.
void ReadoutsPanelTest::panelWidensWithTheWindow() {
  // A Load followed by CalHS fills both value columns, so the widest texts are the ones measured.
  fixture_->form_fixture().Load(ExamplePath(kAxial));
  form().ButtonCalHS->click();
  QVERIFY(fixture_->ShowAndActivate());
  quorvane::MainWindow& window = fixture_->window();
  const int panel_width = panel().width();
  window.resize(window.width() + 300, window.height());
  // QTRY_COMPARE waits for the layout to follow the resize; all 300 pixels go to the panel and
  // none to the form.
  QTRY_COMPARE(panel().width(), panel_width + 300);
  QCOMPARE(form().size(), QSize(quorvane::TForm1::kClientWidth, quorvane::TForm1::kClientHeight));

  const QTableView& table = panel().table();
  const QAbstractItemModel& model = *table.model();
  const QFontMetrics metrics(table.font());
  for (int row = 0; row < model.rowCount(); ++row) {
    for (const int column : {ReadoutsPanel::kQuantityColumn, ReadoutsPanel::kMeasuredColumn,
                             ReadoutsPanel::kAccumulatedColumn}) {
      const QString text = model.index(row, column).data().toString();
      // Strictly narrower than its column, since the view does not elide (checked below) and a cut
      // text would go unseen.
      QVERIFY2(metrics.horizontalAdvance(text) < table.columnWidth(column), qPrintable(text));
    }
  }
  QCOMPARE(table.textElideMode(), Qt::ElideNone);
}

// No key of either table goes without a row: CalMS and CalHS have different
// keys.
void ReadoutsPanelTest::everyReadoutHasARow() {
  MemoryWorkspace memory;
  // The loaded profile and the workspace that the CalMS and CalHS oracles below read.
  const auto profile = quorvane::LoadProfileFile(memory, PathBytes(ExamplePath(kAxial)));
  std::vector<ReadoutTable> tables = {MeasuredOf(memory, *profile)};
  tables.push_back(quorvane::AccumulatedReadouts(quorvane::RunMultipleScanAction(memory)));
  tables.push_back(quorvane::AccumulatedReadouts(quorvane::RunHelicalScanAction(memory)));
  for (const ReadoutTable& table : tables) {
    for (const quorvane::Readout& readout : table.rows) {
      // The "action" key has no row of its own and is skipped.
      if (readout.key == "action") continue;
      bool found = false;
      for (const quorvane::ReadoutRow& row : quorvane::ReadoutRows())
        found |= row.key == readout.key;
      QVERIFY2(found, readout.key.c_str());
    }
  }
}

void ReadoutsPanelTest::measuredColumnFollowsLoadDrawAndFields() {
  const QString path = ExamplePath(kAxial);
  // Before any Load the heading says that nothing has been drawn yet.
  QCOMPARE(panel().measured_heading(), QStringLiteral("Measured: no profile drawn yet"));
  fixture_->form_fixture().Load(path);
  // A workspace in memory loaded with the same file is the oracle; each later edit of the window
  // is repeated on it.
  MemoryWorkspace memory;
  const quorvane::MeasuredProfile profile = *quorvane::LoadProfileFile(memory, PathBytes(path));
  QCOMPARE(panel().measured_heading(), QStringLiteral("Measured: ") + kAxial);
  ExpectColumn(panel(), ReadoutsPanel::kMeasuredColumn, MeasuredOf(memory, profile));
  QCOMPARE(panel().CellText("peak", ReadoutsPanel::kMeasuredColumn), QStringLiteral("24.6"));

  // Each edit of a field that the readouts read.
  const std::pair<Field, QString> edits[] = {{Field::kEditBP, QStringLiteral("2")},
                                             {Field::kEditSW, QStringLiteral("")},
                                             {Field::kEditSN, QStringLiteral("8")},
                                             {Field::kEditSW, QStringLiteral("2.5")}};
  for (const auto& [field, text] : edits) {
    // The window's field is found by the name the core gives that field, and its text is set as a
    // user's edit would set it.
    form().findChild<QLineEdit*>(quorvane::DecodeUtf8(quorvane::FieldName(field)))->setText(text);
    // The same edit in the oracle's workspace, in UTF-8.
    memory.SetFieldText(field, quorvane::EncodeUtf8(text));
    ExpectColumn(panel(), ReadoutsPanel::kMeasuredColumn, MeasuredOf(memory, profile));
  }
  QCOMPARE(panel().CellText("nominal_beam_width", ReadoutsPanel::kMeasuredColumn),
           QStringLiteral("20"));
  QCOMPARE(panel().CellText("pitch", ReadoutsPanel::kMeasuredColumn), QStringLiteral("2"));

  // draw reads a table edited since.
  form().SetCellText(quorvane::kDoseRateColumn, 121, "100");
  memory.SetCellText(quorvane::kDoseRateColumn, 121, "100");
  form().ButtonDraw->click();
  ExpectColumn(panel(), ReadoutsPanel::kMeasuredColumn,
               MeasuredOf(memory, quorvane::DrawMeasuredProfile(memory)));
  QCOMPARE(panel().CellText("peak", ReadoutsPanel::kMeasuredColumn), QStringLiteral("100"));
}

void ReadoutsPanelTest::accumulatedColumnFollowsCalMSAndCalHS_data() {
  QTest::addColumn<QString>("action");
  QTest::newRow("CalMS") << "CalMS";
  QTest::newRow("CalHS") << "CalHS";
}

void ReadoutsPanelTest::accumulatedColumnFollowsCalMSAndCalHS() {
  QFETCH(QString, action);
  const QString path = ExamplePath(kAxial);
  fixture_->form_fixture().Load(path);
  MemoryWorkspace memory;
  // The return value is not needed: CalMS and CalHS read the profile from the workspace.
  quorvane::LoadProfileFile(memory, PathBytes(path));
  QCOMPARE(panel().accumulated_heading(), QStringLiteral("Accumulated: no CalMS or CalHS yet"));

  const bool multiple = action == QStringLiteral("CalMS");
  (multiple ? form().ButtonCalMS : form().ButtonCalHS)->click();
  const quorvane::AccumulationRecord record =
      multiple ? quorvane::RunMultipleScanAction(memory) : quorvane::RunHelicalScanAction(memory);

  // The action must succeed without a shown error, or the column would not show its result.
  QVERIFY(fixture_->shown_errors().empty());
  QCOMPARE(panel().accumulated_heading(),
           QStringLiteral("Accumulated: %1 on %2").arg(action, kAxial));
  ExpectColumn(panel(), ReadoutsPanel::kAccumulatedColumn, quorvane::AccumulatedReadouts(record));
  // What the result fields show, the same text.
  QCOMPARE(panel().CellText("peak", ReadoutsPanel::kAccumulatedColumn), form().EditMax->text());
  QCOMPARE(panel().CellText("fwhm", ReadoutsPanel::kAccumulatedColumn), form().EditFWHM->text());
  // The pitch of 1 is a whole number of samples: nothing to flag.
  QCOMPARE(panel().CellText("effective_pitch", ReadoutsPanel::kAccumulatedColumn),
           QStringLiteral("1"));
  QCOMPARE(panel().pitch_warning(), QString());
}

void ReadoutsPanelTest::columnsDescribeTheChart_data() {
  QTest::addColumn<QString>("step");
  QTest::addColumn<QString>("measured_heading");
  QTest::addColumn<QString>("accumulated_heading");
  const QString measured = QStringLiteral("Measured: ") + kAxial;
  const QString calms = QStringLiteral("Accumulated: CalMS on ") + kAxial;
  // CalHS is refused before it touches its curve, so the column keeps the earlier CalMS and its
  // heading adds the reason.
  QTest::newRow("CalHS fails before its curve")
      << "CalHS refused" << measured
      << QStringLiteral(
             "Accumulated: from the previous CalMS on %1 (the last CalHS failed: 'x' "
             "は浮動小数点数ではありません.)")
             .arg(kAxial);
  // CalHS draws its curve and only the clipboard fails, so the column shows CalHS and the heading
  // adds the clipboard's reason.
  QTest::newRow("CalHS draws its curve, the clipboard fails")
      << "CalHS without clipboard" << measured
      << QStringLiteral(
             "Accumulated: CalHS on %1 (its curve is drawn, but copying it to the "
             "clipboard failed: クリップボードを開くことができません.)")
             .arg(kAxial);
  // Rows 1 to 3 are read before the bad row 4, so the heading adds that the red curve shows them.
  QTest::newRow("draw fails at row 4")
      << "draw refused"
      << QStringLiteral(
             "Measured: none (the last draw failed: 'abc' は浮動小数点数ではありません.) The red "
             "curve shows the rows read before the error.")
      << calms;
  // The first row is already bad, so no rows were read and the heading has no sentence about the
  // red curve.
  QTest::newRow("draw fails at row 1")
      << "draw refused at once"
      << QStringLiteral(
             "Measured: none (the last draw failed: 'abc' は浮動小数点数ではありません.)")
      << calms;
  // The Load reads the file and then fails in its draw, so the measured column is emptied; the
  // accumulated column keeps CalMS.
  QTest::newRow("Load fails in its draw")
      << "Load bad.txt"
      << QStringLiteral(
             "Measured: none (the last Load of bad.txt failed: 'x' "
             "は浮動小数点数ではありません.) The red curve shows the rows read before the "
             "error.")
      << calms;
  // A missing file fails before the draw, so the measured column keeps the previous Load's
  // numbers.
  QTest::newRow("Load fails before its draw")
      << "Load a missing file"
      << QStringLiteral(
             "Measured: from the previous Load of %1 (the last Load of "
             "no_such_profile.txt failed: ファイルが見つかりません.)")
             .arg(kAxial)
      << calms;
}

// After each way an action can fail, every column says what the chart shows:
// the numbers of the curve on the chart, under a heading that says which
// action made them and what failed since; an emptied curve, an empty column.
// "Save accumulated profile" saves exactly the curve Series2 shows.
void ReadoutsPanelTest::columnsDescribeTheChart() {
  QFETCH(QString, step);
  QFETCH(QString, measured_heading);
  QFETCH(QString, accumulated_heading);
  const QString path = ExamplePath(kAxial);
  // Load and CalMS first, so both columns hold an earlier result that each way of failing either
  // keeps or empties.
  fixture_->form_fixture().Load(path);
  form().ButtonCalMS->click();
  MemoryWorkspace memory;
  const quorvane::MeasuredProfile profile = *quorvane::LoadProfileFile(memory, PathBytes(path));
  ReadoutTable accumulated = quorvane::AccumulatedReadouts(quorvane::RunMultipleScanAction(memory));
  // What CalMS copied; used to check that a failed clipboard write leaves it unchanged.
  const QString calms_text = QGuiApplication::clipboard()->text();
  // Which action the accumulated column is expected to name; only the clipboard case changes it to
  // CalHS.
  QString accumulated_action = QStringLiteral("CalMS");
  bool measured_kept = true;
  QTemporaryDir folder;

  if (step == QStringLiteral("CalHS refused")) {
    // Types "x" as the slice width so that CalHS refuses it; the oracle gets the same text
    // afterwards, since the measured column reads the field too.
    form().EditSW->selectAll();
    QTest::keyClicks(form().EditSW, QStringLiteral("x"));
    form().ButtonCalHS->click();
    memory.SetFieldText(Field::kEditSW, "x");
  } else if (step == QStringLiteral("CalHS without clipboard")) {
    // Every clipboard write now throws the clipboard-open error, while CalHS still computes and
    // draws its curve.
    form().set_clipboard_writer([](const QString&) {
      throw quorvane::InputOutputError(std::string(quorvane::messages::kClipboardOpen));
    });
    form().ButtonCalHS->click();
    accumulated = quorvane::AccumulatedReadouts(quorvane::RunHelicalScanAction(memory));
    accumulated_action = QStringLiteral("CalHS");
    // The clipboard keeps what it held; the result fields show the CalHS.
    QCOMPARE(QGuiApplication::clipboard()->text(), calms_text);
    QCOMPARE(form().EditMax->text(), quorvane::DecodeUtf8(memory.FieldText(Field::kEditMax)));
    QCOMPARE(form().results_action(), QStringLiteral("CalHS"));
  } else if (step.startsWith(QStringLiteral("draw refused"))) {
    // Row 4 for the ordinary case and row 1 for "at once"; the position column gets "abc" there.
    const std::int32_t row = step.endsWith(QStringLiteral("at once")) ? 1 : 4;
    form().SetCellText(quorvane::kPositionColumn, row, "abc");
    form().ButtonDraw->click();
    // Series1 keeps the rows read before the error: 3 points for row 4, none for row 1.
    QCOMPARE(form().Series1->count(), row - 1);
    measured_kept = false;
  } else if (step == QStringLiteral("Load bad.txt")) {
    QFile bad(folder.filePath(QStringLiteral("bad.txt")));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    // The second line holds "x" where a number is expected, so the draw inside the Load fails.
    bad.write("0\t3\n1\tx\n");
    bad.close();
    fixture_->form_fixture().Load(bad.fileName());
    measured_kept = false;
  } else {
    // The missing file: nothing is read, and the measured column is kept.
    fixture_->form_fixture().Load(ExamplePath(QStringLiteral("no_such_profile.txt")));
  }
  // Each way of failing shows exactly one error.
  QCOMPARE(fixture_->shown_errors().size(), std::size_t{1});
  QCOMPARE(panel().measured_heading(), measured_heading);
  QCOMPARE(panel().accumulated_heading(), accumulated_heading);

  if (measured_kept) {
    ExpectColumn(panel(), ReadoutsPanel::kMeasuredColumn, MeasuredOf(memory, profile));
    QVERIFY(panel().approach_chart().curve().count() > 0);
  } else {
    // An emptied measured curve gives an empty column, and the approach chart has no points
    // either.
    ExpectColumn(panel(), ReadoutsPanel::kMeasuredColumn, ReadoutTable{});
    QCOMPARE(panel().approach_chart().curve().count(), 0);
  }
  ExpectColumn(panel(), ReadoutsPanel::kAccumulatedColumn, accumulated);
  // The column's peak is the top of the green curve.
  double top = 0;
  // The largest dose on the green curve, so the accumulated peak can be compared with what the
  // chart shows.
  for (const QPointF& point : form().Series2->points()) top = std::max(top, point.y());
  QCOMPARE(panel().CellText("peak", ReadoutsPanel::kAccumulatedColumn),
           quorvane::DecodeUtf8(quorvane::NumberText(top, quorvane::NumberFormat())));

  // The save holds the profile text of the curve on the chart, and its name
  // says which action made it.
  std::vector<double> positions;
  std::vector<double> doses;
  // The green curve's points, in order, are what the save must write.
  for (const QPointF& point : form().Series2->points()) {
    positions.push_back(point.x());
    doses.push_back(point.y());
  }
  const QString saved = folder.filePath(QStringLiteral("saved.txt"));
  // The fixture answers the save dialog with this path instead of showing it.
  fixture_->AnswerSaveDialogWith(saved);
  fixture_->window().save_accumulated_action()->trigger();
  // The name suggested to the dialog is built from the profile's file name and the action that
  // made the curve.
  QCOMPARE(QFileInfo(fixture_->save_requests().back().start_name).fileName(),
           QStringLiteral("axial_4x5mm_header_%1_accumulated.txt").arg(accumulated_action));
  QFile file(saved);
  QVERIFY(file.open(QIODevice::ReadOnly));
  // The saved bytes equal the core's profile text for the curve's points.
  QCOMPARE(file.readAll().toStdString(),
           quorvane::FormatProfileText(positions, doses, quorvane::NumberFormat()));

  // An accumulation afterwards names the table's profile, not the file a
  // Load failed to read.
  if (step == QStringLiteral("Load a missing file")) {
    // The failed Load left the table as it was, so CalHS names the file it came from.
    form().ButtonCalHS->click();
    QCOMPARE(panel().accumulated_heading(), QStringLiteral("Accumulated: CalHS on ") + kAxial);
  }
}

// A Load whose header line set the slice fields and which then failed
// leaves the table and Series1 as they were: the measured column keeps its
// numbers, made with the slice fields before, and reads the new ones only
// after a draw; CTDI100 never mixes the old profile with the refused file's
// slice width.
void ReadoutsPanelTest::failedLoadKeepsItsSliceFieldsOut() {
  const QString path = ExamplePath(kAxial);
  fixture_->form_fixture().Load(path);
  MemoryWorkspace memory;
  const quorvane::MeasuredProfile profile = *quorvane::LoadProfileFile(memory, PathBytes(path));
  const ReadoutTable before = MeasuredOf(memory, profile);

  QTemporaryDir folder;
  QFile refused(folder.filePath(QStringLiteral("refused.txt")));
  QVERIFY(refused.open(QIODevice::WriteOnly));
  // A header line that sets slice width 2 and slice number 4 is followed by kMaxDataLines + 1 data
  // lines (i runs from 0 to kMaxDataLines inclusive), one more than allowed, so the Load fails
  // after the header has written the fields.
  refused.write("2\t8\n");
  for (int i = 0; i <= quorvane::kMaxDataLines; ++i) refused.write(QByteArray::number(i) + "\t1\n");
  refused.close();
  fixture_->form_fixture().Load(refused.fileName());

  QCOMPARE(fixture_->shown_errors().size(), std::size_t{1});
  // The refused file's values stay in the fields, but the column below still uses 5 and 4.
  QCOMPARE(form().EditSW->text(), QStringLiteral("2"));
  QCOMPARE(form().EditSN->text(), QStringLiteral("8"));
  QCOMPARE(panel().measured_heading(),
           QStringLiteral("Measured: from the previous Load of %1 (the last Load of refused.txt "
                          "failed: データ行が上限の 1025 行を超えています.) The slice width and "
                          "number a failed Load set are used from the next draw on.")
               .arg(kAxial));
  ExpectColumn(panel(), ReadoutsPanel::kMeasuredColumn, before);
  // The nominal beam width is still 5 × 4 = 20, not the refused 2 × 8.
  QCOMPARE(panel().CellText("nominal_beam_width", ReadoutsPanel::kMeasuredColumn),
           QStringLiteral("20"));
  // Typing a pitch does not bring the refused slice fields in.
  form().EditBP->selectAll();
  QTest::keyClicks(form().EditBP, QStringLiteral("2"));
  ExpectColumn(panel(), ReadoutsPanel::kMeasuredColumn, before);

  // A draw takes the fields as they are, 2 and 8; the oracle is given the same three values, so
  // the nominal beam width becomes 2 × 8 = 16.
  form().ButtonDraw->click();
  memory.SetFieldText(Field::kEditSW, "2");
  memory.SetFieldText(Field::kEditSN, "8");
  memory.SetFieldText(Field::kEditBP, "2");
  ExpectColumn(panel(), ReadoutsPanel::kMeasuredColumn, MeasuredOf(memory, profile));
  QCOMPARE(panel().measured_heading(), QStringLiteral("Measured: ") + kAxial);
  QCOMPARE(panel().CellText("nominal_beam_width", ReadoutsPanel::kMeasuredColumn),
           QStringLiteral("16"));
}

void ReadoutsPanelTest::headingsNameWhatFailed_data() {
  QTest::addColumn<QString>("heading");
  QTest::addColumn<QString>("expected");
  using quorvane::ActionFailure;
  using quorvane::PanelColumn;
  // A CalHS failure with no file name and reason "R."; its last value false means the curve was
  // not emptied, while true gives the "after emptying its curve" wording below.
  const ActionFailure calhs{QStringLiteral("CalHS"), QString(), QStringLiteral("R."), false};
  // With no accumulation and no failure, the heading says only that there has been no CalMS or
  // CalHS.
  QTest::newRow("nothing yet") << quorvane::EmptyHeading(PanelColumn::kAccumulated, std::nullopt,
                                                         false)
                               << "Accumulated: no CalMS or CalHS yet";
  QTest::newRow("failed before any accumulation")
      << quorvane::EmptyHeading(PanelColumn::kAccumulated, calhs, false)
      << "Accumulated: no CalMS or CalHS yet (the last CalHS failed: R.)";
  QTest::newRow("failed after emptying its curve")
      << quorvane::EmptyHeading(PanelColumn::kAccumulated, calhs, true)
      << "Accumulated: none (the last CalHS failed after emptying its curve: R.)";
  QTest::newRow("Load failed before any draw")
      << quorvane::EmptyHeading(PanelColumn::kMeasured,
                                ActionFailure{QStringLiteral("Load"), QStringLiteral("b.txt"),
                                              QStringLiteral("R."), false},
                                false)
      << "Measured: no profile drawn yet (the last Load of b.txt failed: R.)";
  // A kept heading names the action and source of the numbers it keeps and then the failure since.
  QTest::newRow("kept after a draw of an edited table")
      << quorvane::KeptHeading(PanelColumn::kMeasured,
                               {QStringLiteral("draw"), QStringLiteral("a.txt (edited)")}, calhs)
      << "Measured: from the previous draw on a.txt (edited) (the last CalHS failed: R.)";
  // A slice width of three million digits read from a header line, refused
  // by CalMS: the heading shows the start of the reason, and the panel does
  // not spend seconds laying out a label of megabytes on every change.
  const QString reason =
      QStringLiteral("'") + QString(3000000, QLatin1Char('7')) + QStringLiteral("' is too long.");
  // The reason is cut to its first 200 characters followed by an ellipsis inside the closing
  // parenthesis.
  QTest::newRow("a long reason shows its start")
      << quorvane::KeptHeading(PanelColumn::kAccumulated,
                               {QStringLiteral("CalMS"), QStringLiteral("a.txt")},
                               {QStringLiteral("CalMS"), QString(), reason, false})
      << QStringLiteral("Accumulated: from the previous CalMS on a.txt (the last CalMS failed: ") +
             reason.left(200) + QStringLiteral("\u2026)");
}

void ReadoutsPanelTest::headingsNameWhatFailed() {
  QFETCH(QString, heading);
  QFETCH(QString, expected);
  // Every row goes through the accumulated heading's setter, whichever column its text names.
  panel().SetAccumulatedHeading(heading);
  QCOMPARE(panel().accumulated_heading(), expected);
}

// A Load whose first line is data keeps the slice fields' texts: both are
// marked, and the panel says so, until the user types into a field or a
// Load with a header line writes them.
void ReadoutsPanelTest::headerlessLoadMarksTheSliceFields() {
  // The window's record of which slice fields were carried over from before a Load.
  const quorvane::CarriedOverFields& marks = fixture_->window().carried_over_fields();
  // The field's base colour before any Load, to tell a marked field from an unmarked one.
  const QColor designed = form().EditSW->palette().color(QPalette::Base);
  fixture_->form_fixture().Load(ExamplePath(kAxial));
  // A Load with a header line writes both fields, so neither is marked and there is no note.
  QVERIFY(!marks.IsMarked(*form().EditSW) && !marks.IsMarked(*form().EditSN));
  QCOMPARE(panel().slice_fields_note(), QString());

  const QString helical = QStringLiteral("helical_16x0.625mm_noheader.txt");
  // This file starts with data, so the fields keep their texts and both are marked.
  fixture_->form_fixture().Load(ExamplePath(helical));
  QVERIFY(marks.IsMarked(*form().EditSW) && marks.IsMarked(*form().EditSN));
  // The designed texts stay; the look and the tooltip say where they come from.
  QCOMPARE(form().EditSW->text(), QStringLiteral("5"));
  QCOMPARE(form().EditSN->text(), QStringLiteral("4"));
  for (QLineEdit* field :
       {static_cast<QLineEdit*>(form().EditSW), static_cast<QLineEdit*>(form().EditSN)}) {
    QVERIFY(field->palette().color(QPalette::Base) != designed);
    QVERIFY2(field->toolTip().contains(QStringLiteral("was not in %1").arg(helical)),
             qPrintable(field->toolTip()));
  }
  // The note for both fields names the file that lacked them.
  const QString both = QStringLiteral(
                           "slice width and number were not in %1: the values from before are "
                           "used")
                           .arg(helical);
  QCOMPARE(panel().slice_fields_note(), both);
  QVERIFY(panel().Notes().contains(both));
  QVERIFY(panel().notes_text().contains(both));

  // An action writing the fields does not count; the user typing does.
  form().ButtonDraw->click();
  QCOMPARE(panel().slice_fields_note(), both);
  form().EditSN->selectAll();
  // Typing in the slice number unmarks only that field: its colour and tooltip return, and the
  // note narrows to the slice width.
  QTest::keyClicks(form().EditSN, QStringLiteral("16"));
  QVERIFY(marks.IsMarked(*form().EditSW) && !marks.IsMarked(*form().EditSN));
  QCOMPARE(form().EditSN->palette().color(QPalette::Base), designed);
  QCOMPARE(form().EditSN->toolTip(), QString());
  QCOMPARE(panel().slice_fields_note(),
           QStringLiteral("slice width was not in %1: the value from before is used").arg(helical));

  // A load that fails before its table changes leaves the marks; a Load
  // with a header line clears them.
  fixture_->form_fixture().Load(ExamplePath(QStringLiteral("no_such_profile.txt")));
  QVERIFY(marks.IsMarked(*form().EditSW));
  // A Load with a header line writes both fields and clears every mark and the note.
  fixture_->form_fixture().Load(ExamplePath(kAxial));
  QVERIFY(!marks.IsMarked(*form().EditSW) && !marks.IsMarked(*form().EditSN));
  QCOMPARE(form().EditSW->palette().color(QPalette::Base), designed);
  QCOMPARE(panel().slice_fields_note(), QString());
  QVERIFY(!panel().Notes().join(QLatin1Char('\n')).contains(QStringLiteral("were not in")));
}

void ReadoutsPanelTest::snappedPitchIsFlagged() {
  const QString path = ExamplePath(kAxial);
  fixture_->form_fixture().Load(path);
  // 0.95657 x 20 mm / 0.25 mm = 76.5 samples: the feed becomes whole.
  form().EditBP->setText(QStringLiteral("0.95657"));
  form().ButtonCalHS->click();
  MemoryWorkspace memory;
  quorvane::LoadProfileFile(memory, PathBytes(path));
  memory.SetFieldText(Field::kEditBP, "0.95657");
  // The oracle's effective pitch after the step is snapped to whole samples.
  const ReadoutTable expected =
      quorvane::AccumulatedReadouts(quorvane::RunHelicalScanAction(memory));
  const QString effective = quorvane::DecodeUtf8(
      quorvane::NumberText(*expected.Find("effective_pitch")->value, quorvane::NumberFormat()));
  // The snapped pitch must differ from what was typed, or there would be nothing to flag.
  QVERIFY(effective != QStringLiteral("0.95657"));
  QCOMPARE(panel().CellText("effective_pitch", ReadoutsPanel::kAccumulatedColumn), effective);
  QCOMPARE(panel().pitch_warning(),
           QStringLiteral("Effective pitch %1 \u2260 typed pitch 0.95657: the step was snapped "
                          "to whole samples")
               .arg(effective));
  // Typed again as a whole number of samples, the band goes.
  form().EditBP->setText(QStringLiteral("1.5"));
  form().ButtonCalHS->click();
  QCOMPARE(panel().pitch_warning(), QString());
}

void ReadoutsPanelTest::approachChartMarksLevelAndEquilibriumLength() {
  const QString path = ExamplePath(kAxial);
  fixture_->form_fixture().Load(path);
  MemoryWorkspace memory;
  const quorvane::MeasuredProfile profile = *quorvane::LoadProfileFile(memory, PathBytes(path));
  // The core's limits for the loaded profile; both are needed for the marks checked below.
  const quorvane::ApproachLimits limits = quorvane::EquilibriumApproachLimits(profile);
  QVERIFY(limits.max_length_mm.has_value() && limits.equilibrium_length_98_mm.has_value());

  const quorvane::ApproachChart& chart = panel().approach_chart();
  // The curve always has the chart's fixed number of points and runs from length 0 to the maximum
  // length.
  QCOMPARE(chart.curve().count(), quorvane::ApproachChart::kCurvePoints);
  QCOMPARE(chart.curve().at(0).x(), 0.0);
  QCOMPARE(chart.curve().points().back().x(), *limits.max_length_mm);
  // The level line lies at 0.98, and the mark at the length where that level is reached.
  QCOMPARE(chart.level().at(0).y(), 0.98);
  QCOMPARE(chart.equilibrium_mark().at(0).x(), *limits.equilibrium_length_98_mm);
  // The length axis ends at the maximum length, where the curve ends.
  QCOMPARE(chart.length_axis().max(), *limits.max_length_mm);
  // The mark is the readout equilibrium_length_98.
  QCOMPARE(panel().CellText("equilibrium_length_98", ReadoutsPanel::kMeasuredColumn),
           quorvane::DecodeUtf8(
               quorvane::NumberText(*limits.equilibrium_length_98_mm, quorvane::NumberFormat())));
}

void ReadoutsPanelTest::cellsCopyAsText() {
  fixture_->form_fixture().Load(ExamplePath(kAxial));
  QTableView& table = panel().table();
  table.clearSelection();
  // Row 0's measured and unit cells and row 1's measured cell; row 0's accumulated cell is left
  // out.
  Select(table, 0, ReadoutsPanel::kMeasuredColumn);
  Select(table, 0, ReadoutsPanel::kUnitColumn);
  Select(table, 1, ReadoutsPanel::kMeasuredColumn);
  // Cells of a row are joined by tabs and unselected cells are skipped: "24.6\tmGy/s" for row 0
  // and "20" for row 1, each line ending in a newline.
  QCOMPARE(panel().CopyText(false), QStringLiteral("24.6\tmGy/s\n20\n"));

  // Ctrl+C reaches the table only once the window is shown and the table has focus.
  QVERIFY(fixture_->ShowAndActivate());
  table.setFocus(Qt::MouseFocusReason);
  QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("24.6\tmGy/s\n20\n"));

  // Copying the whole table starts with the column headings; the empty accumulated cell leaves two
  // tabs in a row.
  const QStringList whole = panel().CopyText(true).split(QLatin1Char('\n'));
  QCOMPARE(whole[0], QStringLiteral("Quantity\tMeasured\tAccumulated\tUnit"));
  QCOMPARE(whole[1], QStringLiteral("Peak\t24.6\t\tmGy/s"));
}

// A value of more digits than the eye needs shows 6 of them; its tooltip,
// Copy and the report's key column keep them all.
void ReadoutsPanelTest::cellsShowSixDigitsAndGiveAllInTheirToolTipAndCopy() {
  const QString path = ExamplePath(kAxial);
  fixture_->form_fixture().Load(path);
  MemoryWorkspace memory;
  const quorvane::MeasuredProfile profile = *quorvane::LoadProfileFile(memory, PathBytes(path));
  // Full text of 15 significant digits, against the six that the cell shows.
  QCOMPARE(panel().CellText("fwhm_interpolated", ReadoutsPanel::kMeasuredColumn),
           QStringLiteral("20.0587793555434"));
  QCOMPARE(panel().ShownText("fwhm_interpolated", ReadoutsPanel::kMeasuredColumn),
           QStringLiteral("20.0588"));
  QCOMPARE(panel().CellToolTip("fwhm_interpolated", ReadoutsPanel::kMeasuredColumn),
           QStringLiteral("20.0587793555434"));
  // A noted value: the full text, then the note.
  const quorvane::Readout ctdi = *MeasuredOf(memory, profile).Find("ctdi100");
  QVERIFY(!ctdi.note.empty());
  QCOMPARE(panel().CellToolTip("ctdi100", ReadoutsPanel::kMeasuredColumn),
           panel().CellText("ctdi100", ReadoutsPanel::kMeasuredColumn) + QLatin1Char('\n') +
               quorvane::DecodeUtf8(ctdi.note));

  QTableView& table = panel().table();
  table.clearSelection();
  // The row index is the key's position in ReadoutRows, the order in which the model lays out its
  // rows.
  const int row = static_cast<int>(
      std::find_if(quorvane::ReadoutRows().begin(), quorvane::ReadoutRows().end(),
                   [](const quorvane::ReadoutRow& r) { return r.key == "fwhm_interpolated"; }) -
      quorvane::ReadoutRows().begin());
  QCOMPARE(table.model()->index(row, ReadoutsPanel::kMeasuredColumn).data().toString(),
           QStringLiteral("20.0588"));
  Select(table, row, ReadoutsPanel::kMeasuredColumn);
  // Copy takes the full text even though the cell shows six digits.
  QCOMPARE(panel().CopyText(false), QStringLiteral("20.0587793555434\n"));

  const quorvane::ReportTable report = panel().AsReportTable();
  // A report row holds the label, the key, the shown text, the empty accumulated cell and the
  // unit.
  QCOMPARE(report.rows[static_cast<std::size_t>(row)],
           (QStringList{QStringLiteral("FWHM, interpolated"), QStringLiteral("fwhm_interpolated"),
                        QStringLiteral("20.0588"), QString(), QStringLiteral("mm")}));
}

void ReadoutsPanelTest::quantityChoiceSetsTheUnits_data() {
  QTest::addColumn<int>("quantity");
  QTest::addColumn<QString>("value_unit");
  QTest::addColumn<QString>("integral_unit");
  QTest::addColumn<QString>("dose_axis");
  QTest::newRow("dose rate") << int(quorvane::ProfileQuantity::kDoseRate) << "mGy/s"
                             << "mGy/s\u00b7mm"
                             << "Dose rate (mGy/s)";
  QTest::newRow("dose per rotation") << int(quorvane::ProfileQuantity::kDosePerRotation) << "mGy"
                                     << "mGy\u00b7mm"
                                     << "Dose (mGy)";
  QTest::newRow("relative") << int(quorvane::ProfileQuantity::kRelative) << "relative"
                            << "relative"
                            << "Relative dose";
}

// The choice in the panel declares what the profile holds: both columns,
// Copy and the exported chart's dose axis take its units at once; the
// rotation time is only for a dose rate.
void ReadoutsPanelTest::quantityChoiceSetsTheUnits() {
  QFETCH(int, quantity);
  QFETCH(QString, value_unit);
  QFETCH(QString, integral_unit);
  QFETCH(QString, dose_axis);
  const auto declared = static_cast<quorvane::ProfileQuantity>(quantity);
  const QString path = ExamplePath(kAxial);
  fixture_->form_fixture().Load(path);
  // CalHS fills the accumulated column, so both columns can be checked in the new units.
  form().ButtonCalHS->click();
  MemoryWorkspace memory;
  const quorvane::MeasuredProfile profile = *quorvane::LoadProfileFile(memory, PathBytes(path));
  const quorvane::AccumulationRecord record = quorvane::RunHelicalScanAction(memory);

  QComboBox& choice = panel().quantity_choice();
  // The choice starts at dose rate.
  QCOMPARE(choice.currentText(), QStringLiteral("Dose rate (mGy/s)"));
  // The items carry the quantity's enum value as their data, so findData finds the item for the
  // row's quantity.
  choice.setCurrentIndex(choice.findData(quantity));
  QCOMPARE(panel().quantity(), declared);

  // The oracles are given the declared quantity, so values and units are computed as the choice
  // now says.
  ExpectColumn(panel(), ReadoutsPanel::kMeasuredColumn,
               quorvane::MeasuredReadouts(
                   profile, memory.FieldText(Field::kEditSW), memory.FieldText(Field::kEditSN),
                   memory.FieldText(Field::kEditBP), memory.number_format(), declared));
  ExpectColumn(panel(), ReadoutsPanel::kAccumulatedColumn,
               quorvane::AccumulatedReadouts(record, declared));
  for (const char* key : {"peak", "ctdi100", "equilibrium_dose", "central_average"}) {
    QCOMPARE(panel().CellText(key, ReadoutsPanel::kUnitColumn), value_unit);
  }
  QCOMPARE(panel().CellText("integral", ReadoutsPanel::kUnitColumn), integral_unit);
  QCOMPARE(panel().CellText("fwhm", ReadoutsPanel::kUnitColumn), QStringLiteral("mm"));
  // In the whole-table copy, the row before the integral ends in mm, and the integral's line ends
  // in the integral unit.
  QVERIFY(panel().CopyText(true).contains(QStringLiteral("\tmm\nIntegral of the profile\t")));
  QVERIFY(panel().CopyText(true).contains(QLatin1Char('\t') + integral_unit + QLatin1Char('\n')));
  QCOMPARE(fixture_->window().ExportedChartTitles().dose_axis, dose_axis);
  QCOMPARE(fixture_->window().ReportNow().chart_titles.dose_axis, dose_axis);
  // The rotation time field is enabled only for a dose rate.
  QCOMPARE(panel().rotation_time_field().isEnabled(),
           declared == quorvane::ProfileQuantity::kDoseRate);
  // The next actions keep the choice.
  form().ButtonCalMS->click();
  QCOMPARE(panel().CellText("central_average", ReadoutsPanel::kUnitColumn), value_unit);
  form().ButtonDraw->click();
  QCOMPARE(panel().CellText("ctdi100", ReadoutsPanel::kUnitColumn), value_unit);
}

// The measured column after a Load that set the slice fields and failed
// keeps the fields it was made with, also in another quantity's units.
void ReadoutsPanelTest::quantityChangeKeepsARefusedLoadsSliceFieldsOut() {
  const QString path = ExamplePath(kAxial);
  fixture_->form_fixture().Load(path);
  MemoryWorkspace memory;
  const quorvane::MeasuredProfile profile = *quorvane::LoadProfileFile(memory, PathBytes(path));
  QTemporaryDir folder;
  QFile refused(folder.filePath(QStringLiteral("refused.txt")));
  QVERIFY(refused.open(QIODevice::WriteOnly));
  // The same refused file as in failedLoadKeepsItsSliceFieldsOut: its header sets 2 and 8, and its
  // data lines go over the limit.
  refused.write("2\t8\n");
  for (int i = 0; i <= quorvane::kMaxDataLines; ++i) refused.write(QByteArray::number(i) + "\t1\n");
  refused.close();
  fixture_->form_fixture().Load(refused.fileName());
  QCOMPARE(form().EditSW->text(), QStringLiteral("2"));

  panel().SetQuantity(quorvane::ProfileQuantity::kDosePerRotation);
  // Recomputed in the new units with 5 and 4, the fields from before the refused Load, not the 2
  // and 8 now shown in the form.
  ExpectColumn(panel(), ReadoutsPanel::kMeasuredColumn,
               quorvane::MeasuredReadouts(profile, "5", "4", memory.FieldText(Field::kEditBP),
                                          memory.number_format(),
                                          quorvane::ProfileQuantity::kDosePerRotation));
  QCOMPARE(panel().CellText("nominal_beam_width", ReadoutsPanel::kMeasuredColumn),
           QStringLiteral("20"));
  // For a dose per rotation the value unit becomes mGy.
  QCOMPARE(panel().CellText("ctdi100", ReadoutsPanel::kUnitColumn), QStringLiteral("mGy"));
}

// A positive rotation time turns every rate readout of both columns into
// the dose of one rotation, in rows of their own below the readouts.
void ReadoutsPanelTest::rotationTimeAddsTheDoseSection() {
  const QString path = ExamplePath(kAxial);
  fixture_->form_fixture().Load(path);
  form().ButtonCalMS->click();
  MemoryWorkspace memory;
  const quorvane::MeasuredProfile profile = *quorvane::LoadProfileFile(memory, PathBytes(path));
  const ReadoutTable measured = MeasuredOf(memory, profile);
  const ReadoutTable accumulated =
      quorvane::AccumulatedReadouts(quorvane::RunMultipleScanAction(memory));
  // Without a rotation time there are only the readout rows.
  QCOMPARE(panel().table().model()->rowCount(), int(quorvane::ReadoutRows().size()));

  // The text is typed into the focused field, as a user would, so the window must be shown first.
  QVERIFY(fixture_->ShowAndActivate());
  panel().rotation_time_field().setFocus(Qt::MouseFocusReason);
  QTest::keyClicks(&panel().rotation_time_field(), QStringLiteral("0.5"));
  QCOMPARE(panel().rotation_time(), std::optional<double>(0.5));
  // The heading plus the dose rows come after the readout rows.
  QCOMPARE(panel().table().model()->rowCount(),
           int(quorvane::ReadoutRows().size() + 1 + quorvane::DoseRows().size()));
  ExpectColumn(panel(), ReadoutsPanel::kMeasuredColumn, quorvane::DoseReadouts(measured, 0.5),
               quorvane::DoseRows(), "dose.");
  ExpectColumn(panel(), ReadoutsPanel::kAccumulatedColumn, quorvane::DoseReadouts(accumulated, 0.5),
               quorvane::DoseRows(), "dose.");
  // The peak of 24.6 mGy/s for half a second.
  QCOMPARE(panel().CellText("dose.peak", ReadoutsPanel::kMeasuredColumn), QStringLiteral("12.3"));
  // The dose rows take the rates' units without the "/s": mGy and mGy·mm.
  QCOMPARE(panel().CellText("dose.ctdi100", ReadoutsPanel::kUnitColumn), QStringLiteral("mGy"));
  QCOMPARE(panel().CellText("dose.integral", ReadoutsPanel::kUnitColumn),
           QStringLiteral("mGy\u00b7mm"));
  // The rate rows stay as they were.
  ExpectColumn(panel(), ReadoutsPanel::kMeasuredColumn, measured);
  QCOMPARE(panel().rotation_time_note(), QString());

  // The heading spans its row, in the table, Copy and the report.
  const int heading = int(quorvane::ReadoutRows().size());
  const QString heading_text = QStringLiteral("Dose per rotation (rates \u00d7 0.5 s)");
  QCOMPARE(
      panel().table().model()->index(heading, ReadoutsPanel::kQuantityColumn).data().toString(),
      heading_text);
  // The heading spans all four columns.
  QCOMPARE(panel().table().columnSpan(heading, ReadoutsPanel::kQuantityColumn), 4);
  const QStringList copied = panel().CopyText(true).split(QLatin1Char('\n'));
  QCOMPARE(copied[heading + 1], heading_text);
  QCOMPARE(copied[heading + 2].split(QLatin1Char('\t')),
           (QStringList{QStringLiteral("Peak"), QStringLiteral("12.3"),
                        panel().CellText("dose.peak", ReadoutsPanel::kAccumulatedColumn),
                        QStringLiteral("mGy")}));
  const quorvane::ReportTable report = panel().AsReportTable();
  // In the report the heading is a row of a single cell; the dose row after it gives its prefixed
  // key and shown value.
  QCOMPARE(report.rows[std::size_t(heading)], QStringList{heading_text});
  QCOMPARE(report.rows[std::size_t(heading) + 1][1], QStringLiteral("dose.peak"));
  QCOMPARE(report.rows[std::size_t(heading) + 1][2], QStringLiteral("12.3"));

  // A new accumulation brings its doses along; no rotation time, no section.
  form().ButtonCalHS->click();
  ExpectColumn(panel(), ReadoutsPanel::kAccumulatedColumn,
               quorvane::DoseReadouts(
                   quorvane::AccumulatedReadouts(quorvane::RunHelicalScanAction(memory)), 0.5),
               quorvane::DoseRows(), "dose.");
  // An empty rotation time removes the section and, unlike a bad text, shows no note.
  panel().rotation_time_field().clear();
  QCOMPARE(panel().table().model()->rowCount(), int(quorvane::ReadoutRows().size()));
  QCOMPARE(panel().CellText("dose.peak", ReadoutsPanel::kMeasuredColumn), QString());
  QCOMPARE(panel().rotation_time_note(), QString());
}

void ReadoutsPanelTest::rotationTimeThatIsNoPositiveNumberShowsANote_data() {
  QTest::addColumn<QString>("text");
  QTest::newRow("not a number") << "abc";
  QTest::newRow("zero") << "0";
  QTest::newRow("negative") << "-1";
  // A comma as the decimal mark is not read as a number here.
  QTest::newRow("a comma in a point locale") << "0,5";
  // A value that overflows a double counts as no number.
  QTest::newRow("beyond the doubles") << "1e400";
}

// Never stale: a rotation time that is no positive number removes the dose
// section it had given, and says why.
void ReadoutsPanelTest::rotationTimeThatIsNoPositiveNumberShowsANote() {
  QFETCH(QString, text);
  fixture_->form_fixture().Load(ExamplePath(kAxial));
  // A valid time first, so that there is a dose section for the bad text to remove.
  panel().SetRotationTimeText(QStringLiteral("0.5"));
  QVERIFY(!panel().CellText("dose.peak", ReadoutsPanel::kMeasuredColumn).isEmpty());
  panel().SetRotationTimeText(text);
  QCOMPARE(panel().rotation_time(), std::nullopt);
  QCOMPARE(panel().CellText("dose.peak", ReadoutsPanel::kMeasuredColumn), QString());
  QCOMPARE(panel().table().model()->rowCount(), int(quorvane::ReadoutRows().size()));
  const QString note = QStringLiteral(
                           "Rotation time \"%1\" is not a positive number of seconds: no dose per "
                           "rotation is shown")
                           .arg(text);
  QCOMPARE(panel().rotation_time_note(), note);
  QVERIFY(panel().Notes().contains(note));
  // A profile of doses or relative values has no rotation time to read.
  panel().SetQuantity(quorvane::ProfileQuantity::kDosePerRotation);
  QCOMPARE(panel().rotation_time_note(), QString());
  QVERIFY(!panel().rotation_time_field().isEnabled());
  panel().SetRotationTimeText(QStringLiteral("0.5"));
  QCOMPARE(panel().CellText("dose.peak", ReadoutsPanel::kMeasuredColumn), QString());
}

void ReadoutsPanelTest::quantityAndRotationTimeAreRemembered() {
  QTemporaryDir folder;
  const QString settings = folder.filePath(QStringLiteral("quorvane.ini"));
  // The fixture reads and writes the given settings file; replacing the fixture below builds a new
  // window that reads what the old one saved.
  fixture_ = std::make_unique<WindowFixture>(settings);
  panel().SetQuantity(quorvane::ProfileQuantity::kRelative);
  panel().SetRotationTimeText(QStringLiteral("0.4"));
  fixture_ = std::make_unique<WindowFixture>(settings);
  QCOMPARE(panel().quantity(), quorvane::ProfileQuantity::kRelative);
  QCOMPARE(panel().rotation_time_text(), QStringLiteral("0.4"));
  // The rotation time set while the quantity was relative is kept and read as 0.4 once dose rate
  // is chosen again.
  panel().SetQuantity(quorvane::ProfileQuantity::kDoseRate);
  fixture_ = std::make_unique<WindowFixture>(settings);
  QCOMPARE(panel().quantity(), quorvane::ProfileQuantity::kDoseRate);
  QCOMPARE(panel().rotation_time(), std::optional<double>(0.4));
}

// Positions with a wider step past row 4: the band names the rows, for the
// measured profile and for the table an accumulation read, until a profile
// of equal steps replaces each.
void ReadoutsPanelTest::unequallySpacedPositionsShowABand() {
  QTemporaryDir folder;
  QFile uneven(folder.filePath(QStringLiteral("uneven.txt")));
  QVERIFY(uneven.open(QIODevice::WriteOnly));
  // A header line, then positions 0, 0.5, 1, 1.5, 2.1, 2.6: row 5 - row 4 = 2.1 - 1.5 = 0.6 mm
  // while row 2 - row 1 = 0.5 mm.
  uneven.write("5\t4\n0\t1\n0.5\t2\n1\t4\n1.5\t2\n2.1\t1\n2.6\t0\n");
  uneven.close();
  const QString rows = QStringLiteral(
      "positions not equally spaced: row 5 - row 4 is 0.6 mm, row 2 - row 1 is 0.5 mm");
  const QString tail =
      QStringLiteral("\nCalMS and CalHS take row 2 - row 1 as the step of the whole profile.");
  fixture_->form_fixture().Load(uneven.fileName());
  QCOMPARE(panel().spacing_warning(), QStringLiteral("Measured profile: ") + rows + tail);
  // The sample spacing is row 2 - row 1, 0.5, and its tooltip repeats the spacing warning.
  QCOMPARE(panel().ShownText("sample_spacing", ReadoutsPanel::kMeasuredColumn),
           QStringLiteral("0.5"));
  QVERIFY(panel()
              .CellToolTip("sample_spacing", ReadoutsPanel::kMeasuredColumn)
              .contains(QStringLiteral("not equally spaced")));

  // CalMS reads the same uneven table, so the band names both profiles.
  form().ButtonCalMS->click();
  QCOMPARE(panel().spacing_warning(),
           QStringLiteral("Measured and accumulated profile: ") + rows + tail);
  // The even profile replaces the measured one; the accumulation's table is still the uneven one
  // until the next CalMS.
  fixture_->form_fixture().Load(ExamplePath(kAxial));
  QCOMPARE(panel().spacing_warning(), QStringLiteral("Table of the accumulation: ") + rows + tail);
  form().ButtonCalMS->click();
  QCOMPARE(panel().spacing_warning(), QString());
}

void ReadoutsPanelTest::pitchBandOnlyWhereTheStepWasSnapped_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("slice_width");
  QTest::addColumn<QString>("slice_number");
  QTest::addColumn<QString>("pitch");
  QTest::addColumn<QString>("action");
  QTest::addColumn<bool>("band");
  const QString helical = QStringLiteral("helical_16x0.625mm_noheader.txt");
  // 10 mm on 0.1 mm samples: 10 / 0.1 lies just off 100 in binary.
  QTest::newRow("1.0 on 0.1 mm, CalHS") << helical << "0.625"
                                        << "16"
                                        << "1.0"
                                        << "CalHS" << false;
  QTest::newRow("1.2 on 0.1 mm, CalHS") << helical << "0.625"
                                        << "16"
                                        << "1.2"
                                        << "CalHS" << false;
  QTest::newRow("0.6 on 0.1 mm, CalHS") << helical << "0.625"
                                        << "16"
                                        << "0.6"
                                        << "CalHS" << false;
  QTest::newRow("1.5 on 0.1 mm, CalMS") << helical << "0.625"
                                        << "16"
                                        << "1.5"
                                        << "CalMS" << false;
  // 1.23456 × 10 mm = 12.3456 mm, which is 123.456 samples: the step is snapped and the band is
  // shown.
  QTest::newRow("1.23456 on 0.1 mm, CalHS") << helical << "0.625"
                                            << "16"
                                            << "1.23456"
                                            << "CalHS" << true;
  // 0.95657 × 20 mm / 0.25 mm = 76.5 samples, which is snapped.
  QTest::newRow("0.95657 on 0.25 mm, CalMS") << kAxial << "5"
                                             << "4"
                                             << "0.95657"
                                             << "CalMS" << true;
  // 1.5 × 20 mm / 0.25 mm = 120 samples, a whole number.
  QTest::newRow("1.5 on 0.25 mm, CalHS") << kAxial << "5"
                                         << "4"
                                         << "1.5"
                                         << "CalHS" << false;
}

void ReadoutsPanelTest::pitchBandOnlyWhereTheStepWasSnapped() {
  QFETCH(QString, file);
  QFETCH(QString, slice_width);
  QFETCH(QString, slice_number);
  QFETCH(QString, pitch);
  QFETCH(QString, action);
  QFETCH(bool, band);
  fixture_->form_fixture().Load(ExamplePath(file));
  // The fields are set after the Load so that they override whatever the Load kept or wrote.
  form().EditSW->setText(slice_width);
  form().EditSN->setText(slice_number);
  form().EditBP->setText(pitch);
  (action == QStringLiteral("CalMS") ? form().ButtonCalMS : form().ButtonCalHS)->click();
  QVERIFY(fixture_->shown_errors().empty());
  const QString effective = panel().CellText("effective_pitch", ReadoutsPanel::kAccumulatedColumn);
  // The action must have produced an effective pitch, whether or not a band follows.
  QVERIFY(!effective.isEmpty());
  if (band) {
    QCOMPARE(panel().pitch_warning(),
             QStringLiteral("Effective pitch %1 \u2260 typed pitch %2: the step was snapped to "
                            "whole samples")
                 .arg(effective, pitch));
  } else {
    QCOMPARE(panel().pitch_warning(), QString());
  }
}

QTEST_MAIN(ReadoutsPanelTest)
#include "readouts_panel_test.moc"
