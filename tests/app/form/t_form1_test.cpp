// The main window as the user meets it: its start, "Load" through the file
// dialog, the error box, the keyboard paths into the hidden "draw" button
// and between the table's cells, and the actions reading what was typed.
// Where an action's result is checked, the same action run on a workspace in
// memory is the oracle: the window must behave exactly like it.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "accumulation/scan_actions.h"
#include "analysis/draw_measured_profile.h"
#include "app/common/utf8_text.h"
#include "form/form_fixture.h"
#include "profile_io/load_profile_file.h"
#include "workspace/memory_workspace.h"

using quorvane::CurveId;
using quorvane::CurvePoint;
using quorvane::Field;
using quorvane::MemoryWorkspace;
using quorvane::TForm1;
using quorvane::test_support::ExamplePath;
using quorvane::test_support::FormFixture;

// Registers Field with Qt's meta-type system, which QTest::addColumn<Field> and QFETCH in
// startFieldTexts need to carry it as a data column.
Q_DECLARE_METATYPE(Field)

namespace {

// Copies a chart series' points into CurvePoint values, so that PointsMismatch can compare them
// with a workspace curve's points.
std::vector<CurvePoint> PointsOf(const QLineSeries& series) {
  std::vector<CurvePoint> points;
  for (const QPointF& point : series.points()) points.push_back({point.x(), point.y()});
  return points;
}

// QFile::encodeName gives the path in the 8-bit form Qt uses for file names, so the in-memory load
// is handed the same bytes for the path that the window's load uses.
std::string PathBytes(const QString& path) {
  const QByteArray bytes = QFile::encodeName(path);
  // The size is passed explicitly, so the bytes are copied by count and not up to a first zero
  // byte.
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// What a load of `path` leaves in a workspace in memory.
MemoryWorkspace LoadedInMemory(const QString& path) {
  // The workspace is returned as LoadProfileFile leaves it, with any failure visible only in its
  // state; the tests compare that state and nothing else.
  MemoryWorkspace workspace;
  quorvane::LoadProfileFile(workspace, PathBytes(path));
  return workspace;
}

// QtTest prints no std::string and no std::vector of points: QCOMPARE of two
// would say only that they differ. These give the failure text instead, ""
// where the values are equal; bytes are escaped as QtTest escapes them.
QString Quoted(const std::string& text) {
  // QTest::toString returns a buffer allocated with new[] that the caller owns; unique_ptr<char[]>
  // releases it with delete[] once the text has been copied into the QString.
  const std::unique_ptr<char[]> shown(QTest::toString(QByteArray::fromStdString(text)));
  return QString::fromLatin1(shown.get());
}

// An empty result means equal, so callers can write QVERIFY2(mismatch.isEmpty(), ...). For a field
// named EditBP showing "1.0" where "2.0" is expected, the text reads EditBP:, then the shown text
// quoted, then "expected" and the other text quoted.
QString TextMismatch(const QString& place, const std::string& shown, const std::string& expected) {
  if (shown == expected) return QString();
  return QStringLiteral("%1: %2, expected %3").arg(place, Quoted(shown), Quoted(expected));
}

// 17 significant digits are enough to tell any two different doubles apart, so a failure never
// shows two coordinates that print the same.
QString PointText(const CurvePoint& point) {
  return QStringLiteral("(%1, %2)")
      .arg(QString::number(point.x, 'g', 17), QString::number(point.y, 'g', 17));
}

// Reports only the first difference: a differing count before any point, otherwise the index of
// the first unequal point. For 241 points where 240 are expected the text is "Series1: 241 points,
// expected 240".
QString PointsMismatch(const QString& curve, const std::vector<CurvePoint>& shown,
                       const std::vector<CurvePoint>& expected) {
  if (shown.size() != expected.size()) {
    return QStringLiteral("%1: %2 points, expected %3")
        .arg(curve)
        .arg(shown.size())
        .arg(expected.size());
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // The comparison is exact, through CurvePoint's operator==, with no tolerance: the window must
    // draw exactly the oracle's numbers.
    if (!(shown[i] == expected[i])) {
      return QStringLiteral("%1 point %2: %3, expected %4")
          .arg(curve)
          .arg(i)
          .arg(PointText(shown[i]), PointText(expected[i]));
    }
  }
  return QString();
}

// Compares every field, the row count, every cell and both drawn curves with the in-memory
// workspace. QVERIFY2 and QFAIL here return only from this helper: the failure is recorded, but
// the calling test function goes on with its own checks.
void ExpectSameWorkspace(const TForm1& form, const MemoryWorkspace& expected) {
  // Each field is named by FieldName in the failure text, so a mismatch says which field differs.
  for (const Field field : quorvane::kAllFields) {
    const std::string_view name = quorvane::FieldName(field);
    const QString mismatch = TextMismatch(QString::fromLatin1(name.data(), qsizetype(name.size())),
                                          form.FieldText(field), expected.FieldText(field));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
  }
  // The row counts are checked before the cells, so the loop bound taken from the oracle is also
  // the form's.
  QCOMPARE(form.RowCount(), expected.RowCount());
  for (std::int32_t row = 0; row <= expected.RowCount(); ++row) {
    for (int column = 0; column < quorvane::kProfileColumns; ++column) {
      // Both sides are raw byte strings, so two texts that differ only in encoding still count as
      // different.
      const std::string shown = form.CellText(column, row);
      const std::string held = expected.CellText(column, row);
      if (shown == held) continue;
      const QString place = QStringLiteral("cell column %1, row %2").arg(column).arg(row);
      // Stops at the first differing cell instead of reporting every one of up to a thousand rows.
      QFAIL(qPrintable(TextMismatch(place, shown, held)));
    }
  }
  // Series1 is held against the oracle's kSeries1 curve and Series2 against kSeries2; the other
  // series are checked by ExpectUnusedCurvesEmpty.
  const QString series1 = PointsMismatch(QStringLiteral("Series1"), PointsOf(*form.Series1),
                                         expected.CurveOf(CurveId::kSeries1).points());
  QVERIFY2(series1.isEmpty(), qPrintable(series1));
  const QString series2 = PointsMismatch(QStringLiteral("Series2"), PointsOf(*form.Series2),
                                         expected.CurveOf(CurveId::kSeries2).points());
  QVERIFY2(series2.isEmpty(), qPrintable(series2));
}

// None of the actions these tests run is expected to put points on Series3, Series4 or Series5.
void ExpectUnusedCurvesEmpty(const TForm1& form) {
  QCOMPARE(form.Series3->count(), 0);
  QCOMPARE(form.Series4->count(), 0);
  QCOMPARE(form.Series5->count(), 0);
}

// The button is found by object name, so data rows can name it as plain text; when it is absent,
// QVERIFY2 prints the name and returns before the null pointer is used.
void Click(TForm1& form, const QString& button_name) {
  auto* button = form.findChild<QPushButton*>(button_name);
  QVERIFY2(button != nullptr, qPrintable(button_name));
  button->click();
}

// Key by key, as a keyboard with an input method would send them.
void Type(QWidget* widget, const QString& text) {
  // Each character is sent as event text with Key_unknown and no key code, so characters with no
  // key of their own, such as the full-width digit in actionReadsTextTypedIntoCell, reach the
  // editor just as ASCII does.
  for (const QChar character : text) {
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
  }
}

// The focus checks below use QApplication::focusWidget, which needs the window to be really
// active. A failed wait returns only from this helper.
void ShowAndActivate(TForm1& form) {
  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form));
}

// The caption of every error box: the program title, here the file name of
// this test program.
const QString kProgramTitle = QStringLiteral("t_form1_test");

}  // namespace

// Each test function gets a new window from FormFixture. Loads and error boxes pass through the
// fixture, which records the dialog start names and the error texts shown.
class TForm1Test : public QObject {
  Q_OBJECT

 private slots:
  // QtTest calls init before each test function and before each data row, so every row starts on a
  // fresh window with empty records in the fixture.
  void init() { fixture_ = std::make_unique<FormFixture>(); }
  // Resetting destroys the fixture, and with it the window, before the next row begins.
  void cleanup() { fixture_.reset(); }

  void startsEmptyWithDesignedTexts();
  void startFieldTexts_data();
  void startFieldTexts();
  void startsWithFocusInTable();
  void buttonDrawLiesBehindTable();
  void loadsExample_data();
  void loadsExample();
  void loadsLongestProfileWithoutWidgetPerCell();
  void cancelledDialogChangesNothing();
  void showsErrorAndGoesOn_data();
  void showsErrorAndGoesOn();
  void tabOrderFollowsDesign();
  void tabFromEdit1ThenSpaceRunsDraw();
  void keysMoveBetweenCells_data();
  void keysMoveBetweenCells();
  void actionReadsTextTypedIntoCell_data();
  void actionReadsTextTypedIntoCell();
  void untouchedCellKeepsItsBytes();
  void accumulationButtonsRunTheirActions_data();
  void accumulationButtonsRunTheirActions();

 private:
  // Valid only between init and cleanup, while fixture_ holds a fixture.
  TForm1& form() { return fixture_->form(); }

  std::unique_ptr<FormFixture> fixture_;
};

// A fresh window has 1024 grid rows. The model shows one row fewer, because grid row 0 feeds the
// headers (see loadsExample). Every cell and both headers are empty, the chart title is styled,
// and no series has points.
void TForm1Test::startsEmptyWithDesignedTexts() {
  QCOMPARE(form().windowTitle(), QStringLiteral("Form1"));
  QCOMPARE(form().RowCount(), 1024);
  QCOMPARE(form().table_model().rowCount(), 1023);
  for (std::int32_t row = 0; row < 1024; ++row) {
    for (int column = 0; column < quorvane::kProfileColumns; ++column) {
      QVERIFY(form().CellText(column, row).empty());
    }
  }
  QCOMPARE(form().table_model().headerData(0, Qt::Horizontal).toString(), QString());
  QCOMPARE(form().table_model().headerData(0, Qt::Vertical).toString(), QString());

  const QChart* chart = form().Chart1->chart();
  QCOMPARE(chart->title(), QStringLiteral("Quorvane"));
  QCOMPARE(chart->titleBrush().color(), QColor(0, 0, 255));
  QVERIFY(chart->titleFont().bold());
  QCOMPARE(chart->titleFont().pixelSize(), 16);
  QVERIFY(!chart->legend()->isVisible());
  QCOMPARE(form().Series1->count(), 0);
  QCOMPARE(form().Series2->count(), 0);
  ExpectUnusedCurvesEmpty(form());
}

// Only EditBP ("1.0") and EditnRot ("10") start with a text; every other field starts empty.
void TForm1Test::startFieldTexts_data() {
  QTest::addColumn<Field>("field");
  QTest::addColumn<QString>("text");
  QTest::newRow("Edit1") << Field::kEdit1 << QString();
  QTest::newRow("EditSW") << Field::kEditSW << QString();
  QTest::newRow("EditSN") << Field::kEditSN << QString();
  QTest::newRow("EditBP") << Field::kEditBP << QStringLiteral("1.0");
  QTest::newRow("EditnRot") << Field::kEditnRot << QStringLiteral("10");
  QTest::newRow("EditMax") << Field::kEditMax << QString();
  QTest::newRow("EditFWHM") << Field::kEditFWHM << QString();
}

// The QLineEdit is looked up by FieldName, so a field's name must equal its widget's object name.
// FieldText must then return the shown text encoded as UTF-8.
void TForm1Test::startFieldTexts() {
  QFETCH(Field, field);
  QFETCH(QString, text);
  const std::string_view name = quorvane::FieldName(field);
  const auto* edit =
      form().findChild<QLineEdit*>(QString::fromLatin1(name.data(), qsizetype(name.size())));
  QVERIFY(edit != nullptr);
  QCOMPARE(edit->text(), text);
  QCOMPARE(QByteArray::fromStdString(form().FieldText(field)),
           QByteArray::fromStdString(quorvane::EncodeUtf8(text)));
}

// After activation, the keyboard focus lies on the editor of the grid's current cell, model index
// (0, 0): data row 1, column 1.
void TForm1Test::startsWithFocusInTable() {
  ShowAndActivate(form());
  QWidget* editor = form().StringGridRProf->CurrentEditor();
  QVERIFY(editor != nullptr);
  QCOMPARE(QApplication::focusWidget(), editor);
  QCOMPARE(form().StringGridRProf->currentIndex(), form().table_model().index(0, 0));
}

// ButtonDraw lies wholly inside the grid's rectangle, and the widget found at its centre is the
// grid or one of its children. The button is therefore covered and can be reached only by
// keyboard, as tabFromEdit1ThenSpaceRunsDraw does.
void TForm1Test::buttonDrawLiesBehindTable() {
  ShowAndActivate(form());
  const QRect button = form().ButtonDraw->geometry();
  QVERIFY(form().StringGridRProf->geometry().contains(button));
  QWidget* on_top = form().childAt(button.center());
  QVERIFY(on_top != nullptr);
  QVERIFY(on_top == form().StringGridRProf || form().StringGridRProf->isAncestorOf(on_top));
}

// Three example files: one with a header line, one without, and one with CR LF line endings.
void TForm1Test::loadsExample_data() {
  QTest::addColumn<QString>("file");
  QTest::newRow("header line") << QStringLiteral("axial_4x5mm_header.txt");
  QTest::newRow("no header line") << QStringLiteral("helical_16x0.625mm_noheader.txt");
  QTest::newRow("CR LF") << QStringLiteral("wide_64x0.5mm_crlf.txt");
}

// The load goes through the fixture's file dialog. That dialog is started once, with an empty
// name, because nothing has been chosen before.
void TForm1Test::loadsExample() {
  QFETCH(QString, file);
  const QString path = ExamplePath(file);
  fixture_->Load(path);

  QVERIFY(fixture_->shown_errors().empty());
  QCOMPARE(fixture_->dialog_start_names(), std::vector<QString>{QString()});
  ExpectSameWorkspace(form(), LoadedInMemory(path));
  // A loose lower bound that shows the load drew the curve; ExpectSameWorkspace has already
  // checked its exact points.
  QVERIFY(form().Series1->count() > 100);
  ExpectUnusedCurvesEmpty(form());

  // What the view shows: the headings as headers, the data rows as cells.
  const auto& model = form().table_model();
  // The model has one row fewer than the grid. The grid's heading row supplies the horizontal
  // headers ("mm", "mGy/s"), and data row 1 appears as vertical header "1".
  QCOMPARE(model.rowCount(), form().RowCount() - 1);
  QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("mm"));
  QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("mGy/s"));
  QCOMPARE(model.headerData(0, Qt::Vertical).toString(), QStringLiteral("1"));
  // Model index (0, 1) is grid column 2, row 1: the model is offset by one in both row and column.
  QCOMPARE(model.data(model.index(0, 1)).toString(), quorvane::DecodeUtf8(form().CellText(2, 1)));
  QCOMPARE(form().Edit1->text(), path);
}

void TForm1Test::loadsLongestProfileWithoutWidgetPerCell() {
  QTemporaryDir folder;
  QString text;
  // The first dose rate, 3, is no power of two: no header line.
  for (int i = 0; i < 1025; ++i) text += QStringLiteral("%1\t%2\n").arg(i).arg(i % 5 + 3);
  // The folder is removed with the QTemporaryDir when the test function returns.
  const QString path = folder.filePath(QStringLiteral("long.txt"));
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  // toLatin1 is enough here, because the text holds only ASCII digits, tabs and newlines.
  file.write(text.toLatin1());
  file.close();

  // The window is shown before the load, so the viewport and its children exist when the editors
  // are counted.
  ShowAndActivate(form());
  fixture_->Load(path);

  QVERIFY(fixture_->shown_errors().empty());
  // The 1025 data lines give 1027 grid rows and 1026 model rows, beyond the 1024 rows of a fresh
  // window.
  QCOMPARE(form().RowCount(), 1027);
  QCOMPARE(form().table_model().rowCount(), 1026);
  QCOMPARE(form().Series1->count(), 1025);
  // The rows are drawn: the only widget on the grid is the current cell's
  // editor.
  QCOMPARE(form().StringGridRProf->viewport()->findChildren<QLineEdit*>().size(), 1);
}

// After a load and a typed EditMax, the dialog is cancelled in both forms: std::nullopt and an
// empty name. Neither may show an error, reload the file, or touch the typed text or the drawn
// curve.
void TForm1Test::cancelledDialogChangesNothing() {
  const QString path = ExamplePath(QStringLiteral("axial_4x5mm_header.txt"));
  fixture_->Load(path);
  form().EditMax->setText(QStringLiteral("typed"));
  const std::vector<CurvePoint> curve = PointsOf(*form().Series1);

  // The answer is used by the next dialog the button opens, so each AnswerDialogWith must come
  // before its click.
  fixture_->AnswerDialogWith(std::nullopt);
  form().ButtonLoad->click();
  fixture_->AnswerDialogWith(QString());
  form().ButtonLoad->click();

  QVERIFY(fixture_->shown_errors().empty());
  // The expected state is a plain load with the typed EditMax, so any effect of the cancels would
  // show as a difference.
  MemoryWorkspace expected = LoadedInMemory(path);
  expected.SetFieldText(Field::kEditMax, "typed");
  ExpectSameWorkspace(form(), expected);
  const QString series1 =
      PointsMismatch(QStringLiteral("Series1"), PointsOf(*form().Series1), curve);
  QVERIFY2(series1.isEmpty(), qPrintable(series1));
  // Each dialog starts with the name chosen last; a cancel keeps it.
  QCOMPARE(fixture_->dialog_start_names(), (std::vector<QString>{QString(), path, path}));
}

// Rows with an empty load_path click the named button on a fresh window; the other rows load the
// path and name no button.
void TForm1Test::showsErrorAndGoesOn_data() {
  QTest::addColumn<QString>("load_path");  // empty: press the button instead
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("text");
  // The text for an empty number, which the three buttons on a fresh window share.
  const QString empty_text = QStringLiteral("'' は浮動小数点数ではありません.");
  QTest::newRow("draw on a fresh window") << QString() << "ButtonDraw" << empty_text;
  QTest::newRow("CalMS on a fresh window") << QString() << "ButtonCalMS" << empty_text;
  QTest::newRow("CalHS on a fresh window") << QString() << "ButtonCalHS" << empty_text;
  QTest::newRow("file not found") << ExamplePath(QStringLiteral("no_such_profile.txt")) << ""
                                  << QStringLiteral("ファイルが見つかりません.");
  // A message that ends in ")" gets no full stop.
  QTest::newRow("a folder") << ExamplePath() << "" << QStringLiteral("I/O エラー (21)");
}

// Exactly one error box must appear, captioned with the program title. A successful load
// afterwards must add none and leave the same state as a fresh load in memory, which shows that
// the failure left nothing behind.
void TForm1Test::showsErrorAndGoesOn() {
  QFETCH(QString, load_path);
  QFETCH(QString, button);
  QFETCH(QString, text);
  if (load_path.isEmpty()) {
    Click(form(), button);
  } else {
    fixture_->Load(load_path);
    // Edit1 shows the chosen path even though the load failed.
    QCOMPARE(form().Edit1->text(), load_path);
  }
  QCOMPARE(fixture_->shown_errors().size(), std::size_t{1});
  QCOMPARE(fixture_->shown_errors()[0].caption, kProgramTitle);
  QCOMPARE(fixture_->shown_errors()[0].text, text);

  // The window goes on as if nothing had happened.
  const QString example = ExamplePath(QStringLiteral("axial_4x5mm_header.txt"));
  fixture_->Load(example);
  QCOMPARE(fixture_->shown_errors().size(), std::size_t{1});
  ExpectSameWorkspace(form(), LoadedInMemory(example));
}

// Tab is pressed from ButtonLoad through the designed order, and each step is checked. Tab after
// ButtonCalHS, and Shift+Tab from ButtonLoad, both land on the grid's current editor, so the table
// closes the cycle on both sides.
void TForm1Test::tabOrderFollowsDesign() {
  ShowAndActivate(form());
  const std::vector<QWidget*> order = {form().ButtonLoad,  form().Edit1,      form().ButtonDraw,
                                       form().EditBP,      form().EditSW,     form().EditSN,
                                       form().ButtonCalMS, form().EditFWHM,   form().EditMax,
                                       form().EditnRot,    form().ButtonCalHS};
  form().ButtonLoad->setFocus(Qt::TabFocusReason);
  for (std::size_t i = 1; i < order.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), order[i]);
  }
  // From the last control back into the table, onto its current cell.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), form().StringGridRProf->CurrentEditor());
  // And from the first control back the other way.
  form().ButtonLoad->setFocus(Qt::TabFocusReason);
  // Backtab is sent with Shift held, as a keyboard sends it.
  QTest::keyClick(form().ButtonLoad, Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(QApplication::focusWidget(), form().StringGridRProf->CurrentEditor());
}

// EditMax and EditFWHM are cleared before the draw. The check against a plain in-memory load then
// passes only if Space on ButtonDraw leaves every field as that load does.
void TForm1Test::tabFromEdit1ThenSpaceRunsDraw() {
  const QString path = ExamplePath(QStringLiteral("axial_4x5mm_header.txt"));
  fixture_->Load(path);
  form().EditMax->clear();
  form().EditFWHM->clear();
  ShowAndActivate(form());
  form().Edit1->setFocus(Qt::MouseFocusReason);

  QTest::keyClick(form().Edit1, Qt::Key_Tab);
  // Tab from Edit1 must reach the hidden ButtonDraw; this is how a keyboard user draws at all.
  QCOMPARE(QApplication::focusWidget(), form().ButtonDraw);
  QTest::keyClick(form().ButtonDraw, Qt::Key_Space);

  QVERIFY(fixture_->shown_errors().empty());
  ExpectSameWorkspace(form(), LoadedInMemory(path));
}

// row and column are model indices; the model has 1023 rows, so 1022 is the last one. Tab and
// Shift+Tab wrap around between the last cell and the first.
void TForm1Test::keysMoveBetweenCells_data() {
  QTest::addColumn<int>("row");
  QTest::addColumn<int>("column");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("next_row");
  QTest::addColumn<int>("next_column");
  // Model cells: data row 1 is model row 0, column 1 model column 0.
  const int tab = Qt::Key_Tab;
  const int back = Qt::Key_Backtab;
  QTest::newRow("Tab to the right") << 0 << 0 << tab << 0 << 1;
  QTest::newRow("Tab on to the next row") << 0 << 1 << tab << 1 << 0;
  QTest::newRow("Shift+Tab back to the previous row") << 1 << 0 << back << 0 << 1;
  QTest::newRow("Shift+Tab to the left") << 5 << 1 << back << 5 << 0;
  QTest::newRow("Tab from the last cell to the first") << 1022 << 1 << tab << 0 << 0;
  QTest::newRow("Shift+Tab from the first cell to the last") << 0 << 0 << back << 1022 << 1;
  // Arriving in a cell selects its text; arrows then move on.
  QTest::newRow("Right") << 3 << 0 << int(Qt::Key_Right) << 3 << 1;
  QTest::newRow("Left") << 3 << 1 << int(Qt::Key_Left) << 3 << 0;
  QTest::newRow("Down") << 3 << 1 << int(Qt::Key_Down) << 4 << 1;
  QTest::newRow("Up") << 3 << 0 << int(Qt::Key_Up) << 2 << 0;
}

// setCurrentIndex alone must open an editor on the cell and give it the focus. The key goes to
// that editor, and afterwards the focus must sit in a new editor on the expected cell.
void TForm1Test::keysMoveBetweenCells() {
  QFETCH(int, row);
  QFETCH(int, column);
  QFETCH(int, key);
  QFETCH(int, next_row);
  QFETCH(int, next_column);
  ShowAndActivate(form());
  quorvane::ProfileGridView* grid = form().StringGridRProf;
  grid->setCurrentIndex(form().table_model().index(row, column));
  QWidget* editor = grid->CurrentEditor();
  QCOMPARE(QApplication::focusWidget(), editor);

  // Backtab is sent with Shift, as in tabOrderFollowsDesign.
  const auto modifiers = key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
  QTest::keyClick(editor, Qt::Key(key), modifiers);

  QCOMPARE(grid->currentIndex(), form().table_model().index(next_row, next_column));
  QVERIFY(grid->CurrentEditor() != nullptr);
  QCOMPARE(QApplication::focusWidget(), grid->CurrentEditor());
}

// row and column are grid coordinates, with data rows from 1; the test subtracts one from each to
// find the model cell. points is the Series1 count expected after the draw: none for a bad
// position in row 1, 4 for a bad dose rate in row 5, all 241 for a valid value.
void TForm1Test::actionReadsTextTypedIntoCell_data() {
  QTest::addColumn<int>("row");
  QTest::addColumn<int>("column");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("error");
  QTest::addColumn<int>("points");
  // The example's table: row r holds sample r of 241.
  QTest::newRow("a word as position of row 1")
      << 1 << 1 << QStringLiteral("abc") << QStringLiteral("'abc' は浮動小数点数ではありません.")
      << 0;
  QTest::newRow("a full-width digit as dose rate of row 5")
      << 5 << 2 << QStringLiteral("５") << QStringLiteral("'５' は浮動小数点数ではありません.")
      << 4;
  // The new peak of 1000 becomes the maximum, so EditMax is expected to read "1000" afterwards.
  QTest::newRow("a new peak") << 121 << 2 << QStringLiteral("1000") << QString() << 241;
}

// Ctrl+A selects the editor's text and the typing replaces it, with no Enter. ButtonDraw must
// still read the uncommitted text. The oracle sets the same UTF-8 text in the cell; only for a
// valid value does it then run DrawMeasuredProfile.
void TForm1Test::actionReadsTextTypedIntoCell() {
  QFETCH(int, row);
  QFETCH(int, column);
  QFETCH(QString, typed);
  QFETCH(QString, error);
  QFETCH(int, points);
  const QString path = ExamplePath(QStringLiteral("axial_4x5mm_header.txt"));
  fixture_->Load(path);
  ShowAndActivate(form());
  quorvane::ProfileGridView* grid = form().StringGridRProf;
  const QModelIndex cell = form().table_model().index(row - 1, column - 1);
  // The cell is scrolled into view first, because visualRect gives a click point only for a cell
  // that is shown; row 121 is not on screen at first.
  grid->scrollTo(cell);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
  QCOMPARE(grid->currentIndex(), cell);
  QCOMPARE(QApplication::focusWidget(), grid->CurrentEditor());

  // Typed over the whole text and not confirmed with Enter.
  QTest::keyClick(grid->CurrentEditor(), Qt::Key_A, Qt::ControlModifier);
  Type(grid->CurrentEditor(), typed);
  form().ButtonDraw->click();

  QCOMPARE(QByteArray::fromStdString(form().CellText(column, row)),
           QByteArray::fromStdString(quorvane::EncodeUtf8(typed)));
  MemoryWorkspace expected = LoadedInMemory(path);
  expected.SetCellText(column, row, quorvane::EncodeUtf8(typed));
  // On a refusal, EditMax must keep the load's value, because the failed draw writes no result.
  if (error.isEmpty()) {
    quorvane::DrawMeasuredProfile(expected);
    QVERIFY(fixture_->shown_errors().empty());
    QCOMPARE(form().EditMax->text(), typed);
    ExpectSameWorkspace(form(), expected);
  } else {
    QCOMPARE(fixture_->shown_errors().size(), std::size_t{1});
    QCOMPARE(fixture_->shown_errors()[0].text, error);
    QCOMPARE(QByteArray::fromStdString(form().FieldText(Field::kEditMax)),
             QByteArray::fromStdString(expected.FieldText(Field::kEditMax)));
  }
  QCOMPARE(form().Series1->count(), points);
}

// The bytes are not valid UTF-8. Passing through the cell in the editor, without typing, and then
// leaving the table must write nothing back, so the cell and EditSN keep the exact bytes.
void TForm1Test::untouchedCellKeepsItsBytes() {
  // Shift-JIS bytes, as a profile file may hold them: not UTF-8.
  const std::string bytes = "\x83\x54\x83\x93";
  form().SetCellText(2, 1, bytes);
  form().SetFieldText(Field::kEditSN, bytes);
  ShowAndActivate(form());
  quorvane::ProfileGridView* grid = form().StringGridRProf;

  // The editor arrives on the cell, shows it, and moves on; then the focus
  // leaves the table.
  QTest::keyClick(grid->CurrentEditor(), Qt::Key_Tab);
  // The first Tab moves from (0, 0) to model (0, 1), grid column 2 of row 1: the cell holding the
  // bytes. The second Tab leaves it again.
  QCOMPARE(grid->currentIndex(), form().table_model().index(0, 1));
  QTest::keyClick(grid->CurrentEditor(), Qt::Key_Tab);
  form().ButtonLoad->setFocus(Qt::MouseFocusReason);
  // Lets the queued focus changes run, including any write-back from the editor, before the texts
  // are read.
  QCoreApplication::processEvents();

  QCOMPARE(QByteArray::fromStdString(form().CellText(2, 1)), QByteArray::fromStdString(bytes));
  QCOMPARE(QByteArray::fromStdString(form().FieldText(Field::kEditSN)),
           QByteArray::fromStdString(bytes));
}

// Both accumulation buttons; the test calls the in-memory action that matches the button name.
void TForm1Test::accumulationButtonsRunTheirActions_data() {
  QTest::addColumn<QString>("button");
  QTest::newRow("CalMS") << QStringLiteral("ButtonCalMS");
  QTest::newRow("CalHS") << QStringLiteral("ButtonCalHS");
}

// The button's action runs on the window, and the matching action runs on an in-memory load of the
// same file. The window must match field for field and draw on Series2. Its clipboard must hold
// the oracle's clipboard text, decoded from UTF-8.
void TForm1Test::accumulationButtonsRunTheirActions() {
  QFETCH(QString, button);
  const QString path = ExamplePath(QStringLiteral("axial_4x5mm_header.txt"));
  fixture_->Load(path);
  Click(form(), button);

  MemoryWorkspace expected = LoadedInMemory(path);
  if (button == QStringLiteral("ButtonCalMS")) {
    quorvane::RunMultipleScanAction(expected);
  } else {
    quorvane::RunHelicalScanAction(expected);
  }
  QVERIFY(fixture_->shown_errors().empty());
  QVERIFY(form().Series2->count() > 0);
  ExpectSameWorkspace(form(), expected);
  ExpectUnusedCurvesEmpty(form());
  QCOMPARE(QGuiApplication::clipboard()->text(), quorvane::DecodeUtf8(expected.clipboard_text()));
}

// QTEST_MAIN creates the application object and runs each private slot, calling its _data function
// first where one exists.
QTEST_MAIN(TForm1Test)
#include "t_form1_test.moc"
