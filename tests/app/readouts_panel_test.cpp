// The readouts panel follows the window: the measured column every draw and
// Load and every edit of the slice and pitch fields, the accumulated column
// every CalMS and CalHS that reaches its output, each cleared with the
// reason when its action fails. The oracle is the core: the same actions on
// a workspace in memory, their readouts written as number text.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "accumulation/profile_text.h"
#include "accumulation/scan_actions.h"
#include "analysis/draw_measured_profile.h"
#include "app/column_headings.h"
#include "app/readout_rows.h"
#include "app/utf8_text.h"
#include "errors/capacities.h"
#include "errors/error.h"
#include "errors/messages.h"
#include "numbers/number_text.h"
#include "profile_io/load_profile_file.h"
#include "readouts/accumulated_readouts.h"
#include "readouts/equilibrium_approach.h"
#include "readouts/measured_readouts.h"
#include "window_fixture.h"
#include "workspace/memory_workspace.h"

using quorvane::Field;
using quorvane::MemoryWorkspace;
using quorvane::ReadoutsPanel;
using quorvane::ReadoutTable;
using quorvane::test_support::ExamplePath;
using quorvane::test_support::WindowFixture;

namespace {

const QString kAxial = QStringLiteral("axial_4x5mm_header.txt");

std::string PathBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Every row of the table in the column shows the number text of its value,
// and every row the table lacks stays empty.
void ExpectColumn(const ReadoutsPanel& panel, ReadoutsPanel::Column column,
                  const ReadoutTable& expected) {
  for (const quorvane::ReadoutRow& row : quorvane::ReadoutRows()) {
    const quorvane::Readout* readout = expected.Find(row.key);
    QString text;
    if (readout != nullptr && readout->value.has_value()) {
      text = quorvane::DecodeUtf8(quorvane::NumberText(*readout->value, quorvane::NumberFormat()));
    }
    QVERIFY2(panel.CellText(row.key, column) == text,
             qPrintable(QString::fromUtf8(row.key.data(), qsizetype(row.key.size())) + ": " +
                        panel.CellText(row.key, column) + " != " + text));
  }
}

// What the window's measured column must show for the fields of `memory`.
ReadoutTable MeasuredOf(const MemoryWorkspace& memory, const quorvane::MeasuredProfile& profile) {
  return quorvane::MeasuredReadouts(profile, memory.FieldText(Field::kEditSW),
                                    memory.FieldText(Field::kEditSN),
                                    memory.FieldText(Field::kEditBP), memory.number_format());
}

}  // namespace

class ReadoutsPanelTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { fixture_ = std::make_unique<WindowFixture>(); }
  void cleanup() { fixture_.reset(); }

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

 private:
  ReadoutsPanel& panel() { return fixture_->window().readouts_panel(); }
  quorvane::TForm1& form() { return fixture_->form(); }

  std::unique_ptr<WindowFixture> fixture_;
};

void ReadoutsPanelTest::panelLiesRightOfTheDesignedArea() {
  QVERIFY(fixture_->ShowAndActivate());
  const QRect area(form().mapTo(&fixture_->window(), QPoint(0, 0)), form().size());
  const QRect panel_area(panel().mapTo(&fixture_->window(), QPoint(0, 0)), panel().size());
  // Beyond the splitter's handle.
  QCOMPARE(panel_area.left(), area.right() + 1 + fixture_->window().splitter().handleWidth());
  QCOMPARE(panel_area.top(), area.top());
  QVERIFY(panel_area.bottom() <= area.bottom());
  QVERIFY(fixture_->window().width() >= area.width() + panel_area.width());
}

// The panel takes every pixel the window gains, and its columns are as wide
// as their texts: no name is cut.
void ReadoutsPanelTest::panelWidensWithTheWindow() {
  fixture_->form_fixture().Load(ExamplePath(kAxial));
  form().ButtonCalHS->click();
  QVERIFY(fixture_->ShowAndActivate());
  quorvane::MainWindow& window = fixture_->window();
  const int panel_width = panel().width();
  window.resize(window.width() + 300, window.height());
  QTRY_COMPARE(panel().width(), panel_width + 300);
  QCOMPARE(form().size(), QSize(quorvane::TForm1::kClientWidth, quorvane::TForm1::kClientHeight));

  const QTableWidget& table = panel().table();
  const QFontMetrics metrics(table.font());
  for (int row = 0; row < table.rowCount(); ++row) {
    for (const int column : {ReadoutsPanel::kQuantityColumn, ReadoutsPanel::kMeasuredColumn,
                             ReadoutsPanel::kAccumulatedColumn}) {
      const QString text = table.item(row, column)->text();
      QVERIFY2(metrics.horizontalAdvance(text) < table.columnWidth(column), qPrintable(text));
    }
  }
  QCOMPARE(table.textElideMode(), Qt::ElideNone);
}

// No key of either table goes without a row: CalMS and CalHS have different
// keys.
void ReadoutsPanelTest::everyReadoutHasARow() {
  MemoryWorkspace memory;
  const auto profile = quorvane::LoadProfileFile(memory, PathBytes(ExamplePath(kAxial)));
  std::vector<ReadoutTable> tables = {MeasuredOf(memory, *profile)};
  tables.push_back(quorvane::AccumulatedReadouts(quorvane::RunMultipleScanAction(memory)));
  tables.push_back(quorvane::AccumulatedReadouts(quorvane::RunHelicalScanAction(memory)));
  for (const ReadoutTable& table : tables) {
    for (const quorvane::Readout& readout : table.rows) {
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
  QCOMPARE(panel().measured_heading(), QStringLiteral("Measured: no profile drawn yet"));
  fixture_->form_fixture().Load(path);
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
    form().findChild<QLineEdit*>(quorvane::DecodeUtf8(quorvane::FieldName(field)))->setText(text);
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
  quorvane::LoadProfileFile(memory, PathBytes(path));
  QCOMPARE(panel().accumulated_heading(), QStringLiteral("Accumulated: no CalMS or CalHS yet"));

  const bool multiple = action == QStringLiteral("CalMS");
  (multiple ? form().ButtonCalMS : form().ButtonCalHS)->click();
  const quorvane::AccumulationRecord record =
      multiple ? quorvane::RunMultipleScanAction(memory) : quorvane::RunHelicalScanAction(memory);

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
  QTest::newRow("CalHS fails before its curve")
      << "CalHS refused" << measured
      << QStringLiteral(
             "Accumulated: from the previous CalMS on %1 (the last CalHS failed: 'x' "
             "は浮動小数点数ではありません.)")
             .arg(kAxial);
  QTest::newRow("CalHS draws its curve, the clipboard fails")
      << "CalHS without clipboard" << measured
      << QStringLiteral(
             "Accumulated: CalHS on %1 (its curve is drawn, but copying it to the "
             "clipboard failed: クリップボードを開くことができません.)")
             .arg(kAxial);
  QTest::newRow("draw fails at row 4")
      << "draw refused"
      << QStringLiteral(
             "Measured: none (the last draw failed: 'abc' は浮動小数点数ではありません.) The red "
             "curve shows the rows read before the error.")
      << calms;
  QTest::newRow("draw fails at row 1")
      << "draw refused at once"
      << QStringLiteral(
             "Measured: none (the last draw failed: 'abc' は浮動小数点数ではありません.)")
      << calms;
  QTest::newRow("Load fails in its draw")
      << "Load bad.txt"
      << QStringLiteral(
             "Measured: none (the last Load of bad.txt failed: 'x' "
             "は浮動小数点数ではありません.) The red curve shows the rows read before the "
             "error.")
      << calms;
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
  fixture_->form_fixture().Load(path);
  form().ButtonCalMS->click();
  MemoryWorkspace memory;
  const quorvane::MeasuredProfile profile = *quorvane::LoadProfileFile(memory, PathBytes(path));
  ReadoutTable accumulated = quorvane::AccumulatedReadouts(quorvane::RunMultipleScanAction(memory));
  const QString calms_text = QGuiApplication::clipboard()->text();
  QString accumulated_action = QStringLiteral("CalMS");
  bool measured_kept = true;
  QTemporaryDir folder;

  if (step == QStringLiteral("CalHS refused")) {
    form().EditSW->selectAll();
    QTest::keyClicks(form().EditSW, QStringLiteral("x"));
    form().ButtonCalHS->click();
    memory.SetFieldText(Field::kEditSW, "x");
  } else if (step == QStringLiteral("CalHS without clipboard")) {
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
    const std::int32_t row = step.endsWith(QStringLiteral("at once")) ? 1 : 4;
    form().SetCellText(quorvane::kPositionColumn, row, "abc");
    form().ButtonDraw->click();
    QCOMPARE(form().Series1->count(), row - 1);
    measured_kept = false;
  } else if (step == QStringLiteral("Load bad.txt")) {
    QFile bad(folder.filePath(QStringLiteral("bad.txt")));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("0\t3\n1\tx\n");
    bad.close();
    fixture_->form_fixture().Load(bad.fileName());
    measured_kept = false;
  } else {
    fixture_->form_fixture().Load(ExamplePath(QStringLiteral("no_such_profile.txt")));
  }
  QCOMPARE(fixture_->shown_errors().size(), std::size_t{1});
  QCOMPARE(panel().measured_heading(), measured_heading);
  QCOMPARE(panel().accumulated_heading(), accumulated_heading);

  if (measured_kept) {
    ExpectColumn(panel(), ReadoutsPanel::kMeasuredColumn, MeasuredOf(memory, profile));
    QVERIFY(panel().approach_chart().curve().count() > 0);
  } else {
    ExpectColumn(panel(), ReadoutsPanel::kMeasuredColumn, ReadoutTable{});
    QCOMPARE(panel().approach_chart().curve().count(), 0);
  }
  ExpectColumn(panel(), ReadoutsPanel::kAccumulatedColumn, accumulated);
  // The column's peak is the top of the green curve.
  double top = 0;
  for (const QPointF& point : form().Series2->points()) top = std::max(top, point.y());
  QCOMPARE(panel().CellText("peak", ReadoutsPanel::kAccumulatedColumn),
           quorvane::DecodeUtf8(quorvane::NumberText(top, quorvane::NumberFormat())));

  // The save holds the profile text of the curve on the chart, and its name
  // says which action made it.
  std::vector<double> positions;
  std::vector<double> doses;
  for (const QPointF& point : form().Series2->points()) {
    positions.push_back(point.x());
    doses.push_back(point.y());
  }
  const QString saved = folder.filePath(QStringLiteral("saved.txt"));
  fixture_->AnswerSaveDialogWith(saved);
  fixture_->window().save_accumulated_action()->trigger();
  QCOMPARE(QFileInfo(fixture_->save_requests().back().start_name).fileName(),
           QStringLiteral("axial_4x5mm_header_%1_accumulated.txt").arg(accumulated_action));
  QFile file(saved);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.readAll().toStdString(),
           quorvane::FormatProfileText(positions, doses, quorvane::NumberFormat()));

  // An accumulation afterwards names the table's profile, not the file a
  // Load failed to read.
  if (step == QStringLiteral("Load a missing file")) {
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
  refused.write("2\t8\n");
  for (int i = 0; i <= quorvane::kMaxDataLines; ++i) refused.write(QByteArray::number(i) + "\t1\n");
  refused.close();
  fixture_->form_fixture().Load(refused.fileName());

  QCOMPARE(fixture_->shown_errors().size(), std::size_t{1});
  QCOMPARE(form().EditSW->text(), QStringLiteral("2"));
  QCOMPARE(form().EditSN->text(), QStringLiteral("8"));
  QCOMPARE(panel().measured_heading(),
           QStringLiteral("Measured: from the previous Load of %1 (the last Load of refused.txt "
                          "failed: データ行が上限の 1025 行を超えています.) The slice width and "
                          "number a failed Load set are used from the next draw on.")
               .arg(kAxial));
  ExpectColumn(panel(), ReadoutsPanel::kMeasuredColumn, before);
  QCOMPARE(panel().CellText("nominal_beam_width", ReadoutsPanel::kMeasuredColumn),
           QStringLiteral("20"));
  // Typing a pitch does not bring the refused slice fields in.
  form().EditBP->selectAll();
  QTest::keyClicks(form().EditBP, QStringLiteral("2"));
  ExpectColumn(panel(), ReadoutsPanel::kMeasuredColumn, before);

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
  const ActionFailure calhs{QStringLiteral("CalHS"), QString(), QStringLiteral("R."), false};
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
  QTest::newRow("kept after a draw of an edited table")
      << quorvane::KeptHeading(PanelColumn::kMeasured,
                               {QStringLiteral("draw"), QStringLiteral("a.txt (edited)")}, calhs)
      << "Measured: from the previous draw on a.txt (edited) (the last CalHS failed: R.)";
  // A slice width of three million digits read from a header line, refused
  // by CalMS: the heading shows the start of the reason, and the panel does
  // not spend seconds laying out a label of megabytes on every change.
  const QString reason =
      QStringLiteral("'") + QString(3000000, QLatin1Char('7')) + QStringLiteral("' is too long.");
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
  panel().SetAccumulatedHeading(heading);
  QCOMPARE(panel().accumulated_heading(), expected);
}

// A Load whose first line is data keeps the slice fields' texts: both are
// marked, and the panel says so, until the user types into a field or a
// Load with a header line writes them.
void ReadoutsPanelTest::headerlessLoadMarksTheSliceFields() {
  const quorvane::CarriedOverFields& marks = fixture_->window().carried_over_fields();
  const QColor designed = form().EditSW->palette().color(QPalette::Base);
  fixture_->form_fixture().Load(ExamplePath(kAxial));
  QVERIFY(!marks.IsMarked(*form().EditSW) && !marks.IsMarked(*form().EditSN));
  QCOMPARE(panel().slice_fields_note(), QString());

  const QString helical = QStringLiteral("helical_16x0.625mm_noheader.txt");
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
  const ReadoutTable expected =
      quorvane::AccumulatedReadouts(quorvane::RunHelicalScanAction(memory));
  const QString effective = quorvane::DecodeUtf8(
      quorvane::NumberText(*expected.Find("effective_pitch")->value, quorvane::NumberFormat()));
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
  const quorvane::ApproachLimits limits = quorvane::EquilibriumApproachLimits(profile);
  QVERIFY(limits.max_length_mm.has_value() && limits.equilibrium_length_98_mm.has_value());

  const quorvane::ApproachChart& chart = panel().approach_chart();
  QCOMPARE(chart.curve().count(), quorvane::ApproachChart::kCurvePoints);
  QCOMPARE(chart.curve().at(0).x(), 0.0);
  QCOMPARE(chart.curve().points().back().x(), *limits.max_length_mm);
  QCOMPARE(chart.level().at(0).y(), 0.98);
  QCOMPARE(chart.equilibrium_mark().at(0).x(), *limits.equilibrium_length_98_mm);
  QCOMPARE(chart.length_axis().max(), *limits.max_length_mm);
  // The mark is the readout equilibrium_length_98.
  QCOMPARE(panel().CellText("equilibrium_length_98", ReadoutsPanel::kMeasuredColumn),
           quorvane::DecodeUtf8(
               quorvane::NumberText(*limits.equilibrium_length_98_mm, quorvane::NumberFormat())));
}

void ReadoutsPanelTest::cellsCopyAsText() {
  fixture_->form_fixture().Load(ExamplePath(kAxial));
  QTableWidget& table = panel().table();
  table.clearSelection();
  table.item(0, ReadoutsPanel::kMeasuredColumn)->setSelected(true);
  table.item(0, ReadoutsPanel::kUnitColumn)->setSelected(true);
  table.item(1, ReadoutsPanel::kMeasuredColumn)->setSelected(true);
  QCOMPARE(panel().CopyText(false), QStringLiteral("24.6\tmGy/s\n20\n"));

  QVERIFY(fixture_->ShowAndActivate());
  table.setFocus(Qt::MouseFocusReason);
  QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("24.6\tmGy/s\n20\n"));

  const QStringList whole = panel().CopyText(true).split(QLatin1Char('\n'));
  QCOMPARE(whole[0], QStringLiteral("Quantity\tMeasured\tAccumulated\tUnit"));
  QCOMPARE(whole[1], QStringLiteral("Peak\t24.6\t\tmGy/s"));
}

QTEST_MAIN(ReadoutsPanelTest)
#include "readouts_panel_test.moc"
