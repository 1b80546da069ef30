// The program's window as a user meets it: the menu bar above Form1's
// designed area, the commands that take results out of the window and bring
// profiles in, and the chart the mouse explores. Where a command writes a
// file, the core's rule (or the clipboard text) is the oracle for its bytes.
#include <sys/resource.h>
#include <unistd.h>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCommandLineParser>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QLegendMarker>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QTransform>
#include <QValueAxis>
#include <QXmlStreamReader>
#include <algorithm>
#include <csignal>
#include <map>
#include <string>

#include "accumulation/profile_csv.h"
#include "app/chart/export_chart.h"
#include "app/common/utf8_text.h"
#include "app/report/report_pdf.h"
#include "app/window/about_dialog.h"
#include "app/window/command_line.h"
#include "errors/error.h"
#include "form/form_fixture.h"
#include "numbers/number_text.h"
#include "profile_io/load_profile_file.h"
#include "profile_io/save_profile_table.h"
#include "program_version.h"
#include "window/window_fixture.h"
#include "workspace/memory_workspace.h"
#include "workspace/profile_table.h"
#include "workspace/profile_values.h"

using quorvane::Field;
using quorvane::MainWindow;
using quorvane::MemoryWorkspace;
using quorvane::TForm1;
using quorvane::test_support::ExamplePath;
using quorvane::test_support::WindowFixture;

namespace {

// The two example profiles the tests load. The axial one begins with a header line ("5\t4", as
// saveTableRoundTrip's check shows) and its rows run from -30.00 mm. The helical one has no header
// line, so loading it leaves draw to measure the table.
const QString kAxial = QStringLiteral("axial_4x5mm_header.txt");
const QString kHelical = QStringLiteral("helical_16x0.625mm_noheader.txt");

// A file that cannot be opened reads as the marker "<unreadable>" rather than as nothing, so it
// never equals expected contents, even empty ones, and the failure message shows why.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QByteArray("<unreadable>");
  return file.readAll();
}

// A failed open records the test's failure, but QVERIFY returns only from this helper; the calling
// test goes on past the call.
void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// The core's text rules return std::string; this turns their bytes into a QByteArray for
// comparison with files.
QByteArray Bytes(const std::string& text) { return QByteArray::fromStdString(text); }

// QFile::encodeName gives the path in the file system's 8-bit encoding, which is the form
// LoadProfileFile takes.
std::string PathBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Loads the same file into a MemoryWorkspace, with no window involved, so the result can serve as
// the oracle for what the form should hold. An error thrown by LoadProfileFile is not caught here,
// so the file must load cleanly.
MemoryWorkspace LoadedInMemory(const QString& path) {
  MemoryWorkspace workspace;
  quorvane::LoadProfileFile(workspace, PathBytes(path));
  return workspace;
}

// Compares the row count, every cell of every profile column and the text of every field. Each
// QCOMPARE returns from this helper at the first mismatch, and the caller keeps running.
void ExpectSameTable(const TForm1& form, const quorvane::Workspace& expected) {
  QCOMPARE(form.RowCount(), expected.RowCount());
  for (std::int32_t row = 0; row < expected.RowCount(); ++row) {
    for (int column = 0; column < quorvane::kProfileColumns; ++column) {
      QCOMPARE(form.CellText(column, row), expected.CellText(column, row));
    }
  }
  for (const Field field : quorvane::kAllFields) {
    QCOMPARE(form.FieldText(field), expected.FieldText(field));
  }
}

// The defaulted operator== compares all four doubles exactly. zoomAndReset relies on this, so a
// reset view must match the full view bit for bit, not just approximately.
struct AxisRanges {
  double x_min, x_max, y_min, y_max;
  bool operator==(const AxisRanges&) const = default;
};

// Reads the chart's first horizontal and first vertical axes as value axes and returns their
// current ranges.
AxisRanges RangesOf(const TForm1& form) {
  const QChart& chart = *form.Chart1->chart();
  const auto* x = qobject_cast<QValueAxis*>(chart.axes(Qt::Horizontal).first());
  const auto* y = qobject_cast<QValueAxis*>(chart.axes(Qt::Vertical).first());
  return {x->min(), x->max(), y->min(), y->max()};
}

// The viewport pixel of a chart point.
QPoint PixelOf(const TForm1& form, QPointF value, QLineSeries* series) {
  QChart& chart = *form.Chart1->chart();
  // mapToPosition turns the data value into chart coordinates through the series' axes. The chart
  // maps that into the scene, and the view's transform maps the scene into viewport pixels, which
  // is where QTest mouse events are delivered.
  const QPointF in_scene = chart.mapToScene(chart.mapToPosition(value, series));
  return form.Chart1->viewportTransform().map(in_scene).toPoint();
}

// The plot area is already in chart coordinates, so only the scene and viewport steps are needed
// to reach the pixel at its centre.
QPoint PlotCentre(const TForm1& form) {
  const QChart& chart = *form.Chart1->chart();
  return form.Chart1->viewportTransform()
      .map(chart.mapToScene(chart.plotArea().center()))
      .toPoint();
}

void Drag(QWidget* viewport, Qt::MouseButton button, QPoint from, QPoint to) {
  // Between press and release the mouse moves twice, halfway and then to the end, so the view sees
  // motion during the press as it would in a real drag.
  QTest::mousePress(viewport, button, {}, from);
  QTest::mouseMove(viewport, (from + to) / 2);
  QTest::mouseMove(viewport, to);
  QTest::mouseRelease(viewport, button, {}, to);
}

// Files written by the profile text rule, read back as the clipboard text.
QByteArray ClipboardBytes() {
  // Turns the clipboard text back into UTF-8 bytes so that saved files can be compared with it
  // byte for byte.
  return quorvane::EncodeUtf8(QGuiApplication::clipboard()->text()).c_str();
}

}  // namespace

// Qt Test runs init before each test function and cleanup after it. Each test therefore starts
// with a fresh temporary folder and a fresh window fixture, and none sees another's files,
// settings or dialog answers.
class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // The folder is made before the fixture, so TempPath names are valid as soon as the window
    // exists.
    folder_ = std::make_unique<QTemporaryDir>();
    fixture_ = std::make_unique<WindowFixture>();
  }
  void cleanup() {
    // Teardown runs in reverse order: the window goes first, then the temporary folder with
    // whatever the test wrote into it.
    fixture_.reset();
    folder_.reset();
  }

  // Each *_data function fills a table of rows; Qt Test runs the test of the same name once per
  // row, and QFETCH reads that row's values.
  void designedAreaLiesWholeBelowMenuBar_data();
  void designedAreaLiesWholeBelowMenuBar();
  void designedTabOrderStays();
  void menuCommandsAndShortcuts_data();
  void menuCommandsAndShortcuts();
  void shortcutsWinOverTextFields_data();
  void shortcutsWinOverTextFields();
  void quitClosesWindow();
  void drawFromMenuAndShortcut_data();
  void drawFromMenuAndShortcut();
  void closingOverUnsavedEditsAsks_data();
  void closingOverUnsavedEditsAsks();
  void closeQuestionOffersSaveDiscardCancel();
  void dialogsStartInTheLastFolder_data();
  void dialogsStartInTheLastFolder();
  void saveTableRoundTrip();
  void saveTableRefusalsWriteNothing_data();
  void saveTableRefusalsWriteNothing();
  void saveAccumulatedProfile_data();
  void saveAccumulatedProfile();
  void failedSaveLeavesExistingFile_data();
  void failedSaveLeavesExistingFile();
  void exportChart_data();
  void exportChart();
  void reportIsSearchablePdf();
  void reportCarriesTheDoseSection();
  void reportGoesOnToASecondPage();
  void exportedChartHasTitlesAndLegend();
  void zoomedSvgStaysInItsPlotArea();
  void commandLineFileLoads();
  void commandLineHelpAndVersion();
  void droppedFileLoads_data();
  void droppedFileLoads();
  void recentProfiles();
  void missingRecentProfileIsRemoved();
  void zoomAndReset_data();
  void zoomAndReset();
  void panKeepsSpans();
  void hoverShowsNearestPoint();
  void resultFieldsShowWholeTextAsToolTip();
  void aboutShowsVersionsAndLicence();

 private:
  MainWindow& window() { return fixture_->window(); }
  TForm1& form() { return fixture_->form(); }
  // Loads a profile through the form fixture's Load, the same way the form does its own loading.
  void Load(const QString& path) { fixture_->form_fixture().Load(path); }
  // Names a file inside this test's temporary folder, which cleanup removes.
  QString TempPath(const QString& name) { return folder_->filePath(name); }

  // Both are held by unique_ptr so that a test can replace the fixture in its middle.
  // dialogsStartInTheLastFolder and recentProfiles do this to build windows that read a given
  // settings file, as a new start of the program would.
  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<WindowFixture> fixture_;
};

void MainWindowTest::designedAreaLiesWholeBelowMenuBar_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("designed");
  // Each rectangle is the control's designed geometry in Form1's own coordinates. In the window it
  // must sit at the form's origin plus the rectangle's top-left corner.
  QTest::newRow("StringGridRProf") << "StringGridRProf" << QRect(40, 88, 201, 393);
  QTest::newRow("ButtonLoad") << "ButtonLoad" << QRect(182, 48, 57, 25);
  QTest::newRow("ButtonDraw") << "ButtonDraw" << QRect(136, 120, 73, 25);
  QTest::newRow("ButtonCalMS") << "ButtonCalMS" << QRect(416, 464, 73, 25);
  QTest::newRow("ButtonCalHS") << "ButtonCalHS" << QRect(579, 464, 70, 25);
  QTest::newRow("Chart1") << "Chart1" << QRect(264, 48, 457, 297);
  QTest::newRow("Edit1") << "Edit1" << QRect(40, 16, 681, 20);
  QTest::newRow("EditSW") << "EditSW" << QRect(430, 360, 57, 20);
  QTest::newRow("EditSN") << "EditSN" << QRect(595, 360, 57, 20);
  QTest::newRow("EditMax") << "EditMax" << QRect(430, 392, 57, 20);
  QTest::newRow("EditFWHM") << "EditFWHM" << QRect(595, 392, 57, 20);
  QTest::newRow("EditBP") << "EditBP" << QRect(430, 424, 57, 20);
  QTest::newRow("EditnRot") << "EditnRot" << QRect(595, 424, 57, 20);
}

// Form1 sits whole below the menu bar, every control at its designed place
// in it, and the designed stacking holds in the window.
void MainWindowTest::designedAreaLiesWholeBelowMenuBar() {
  QFETCH(QString, name);
  QFETCH(QRect, designed);
  QVERIFY(fixture_->ShowAndActivate());
  QCOMPARE(window().windowTitle(), QStringLiteral("Form1"));
  const QPoint area = form().mapTo(&window(), QPoint(0, 0));
  QCOMPARE(area.x(), 0);
  // geometry().bottom() is the menu bar's last pixel row, so the form must start on the very next
  // row, with no gap and no overlap.
  QCOMPARE(area.y(), window().menuBar()->geometry().bottom() + 1);
  QCOMPARE(form().size(), QSize(TForm1::kClientWidth, TForm1::kClientHeight));

  auto* control = form().findChild<QWidget*>(name);
  QVERIFY(control != nullptr);
  QCOMPARE(control->parentWidget(), &form());
  QCOMPARE(control->geometry(), designed);
  QCOMPARE(control->mapTo(&window(), QPoint(0, 0)), area + designed.topLeft());

  // ButtonDraw's rectangle (136,120,73,25) lies inside the grid's (40,88,201,393). Its centre,
  // (172,132), must therefore hit the grid or one of its children, which shows the designed
  // stacking keeps the grid above the button.
  QWidget* on_top = window().childAt(area + form().ButtonDraw->geometry().center());
  QVERIFY(on_top == form().StringGridRProf || form().StringGridRProf->isAncestorOf(on_top));
}

void MainWindowTest::designedTabOrderStays() {
  QVERIFY(fixture_->ShowAndActivate());
  const std::vector<QWidget*> order = {form().ButtonLoad,  form().Edit1,      form().ButtonDraw,
                                       form().EditBP,      form().EditSW,     form().EditSN,
                                       form().ButtonCalMS, form().EditFWHM,   form().EditMax,
                                       form().EditnRot,    form().ButtonCalHS};
  // Focus starts on the first control in the list, so the loop below begins at index 1.
  form().ButtonLoad->setFocus(Qt::TabFocusReason);
  for (std::size_t i = 1; i < order.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), order[i]);
  }
  // After ButtonCalHS, Tab goes into the grid's current cell editor, not the grid widget itself.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), form().StringGridRProf->CurrentEditor());
}

void MainWindowTest::menuCommandsAndShortcuts_data() {
  QTest::addColumn<QString>("menu");
  QTest::addColumn<QString>("command");
  QTest::addColumn<QString>("shortcut");
  // An empty shortcut in these rows means the command must have none; the text of an empty
  // QKeySequence is empty.
  QTest::newRow("Load") << "File"
                        << "Load..."
                        << "Ctrl+O";
  QTest::newRow("Recent") << "File"
                          << "Recent profiles"
                          << "";
  QTest::newRow("Save table") << "File"
                              << "Save profile table as..."
                              << "Ctrl+S";
  QTest::newRow("Save accumulated") << "File"
                                    << "Save accumulated profile as..."
                                    << "Ctrl+Shift+S";
  QTest::newRow("Export") << "File"
                          << "Export chart..."
                          << "Ctrl+E";
  QTest::newRow("Report") << "File"
                          << "Report (PDF)..."
                          << "Ctrl+P";
  QTest::newRow("Quit") << "File"
                        << "Quit"
                        << "Ctrl+Q";
  QTest::newRow("Draw") << "Profile"
                        << "Draw (measure the table)"
                        << "Ctrl+D";
  QTest::newRow("About") << "Help"
                         << "About Quorvane"
                         << "";
}

void MainWindowTest::menuCommandsAndShortcuts() {
  QFETCH(QString, menu);
  QFETCH(QString, command);
  QFETCH(QString, shortcut);
  QAction* found = nullptr;
  for (QAction* top : window().menuBar()->actions()) {
    // Menu texts carry '&' mnemonic markers, which are dropped before the names are compared.
    if (top->text().remove(QLatin1Char('&')) != menu) continue;
    for (QAction* action : top->menu()->actions()) {
      // There is no break here, so if two actions match, found holds the last one.
      if (action->text().remove(QLatin1Char('&')) == command) found = action;
    }
  }
  QVERIFY2(found != nullptr, qPrintable(menu + " > " + command));
  // QKeySequence::toString writes the portable form, such as "Ctrl+Shift+S", which is what the
  // rows give.
  QCOMPARE(found->shortcut().toString(), shortcut);
}

void MainWindowTest::shortcutsWinOverTextFields_data() {
  // Keys and modifiers are stored in the table as plain ints and cast back to Qt::Key and
  // Qt::KeyboardModifiers when the key is sent.
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QString>("caption");  // empty: the open dialog
  const int ctrl = Qt::ControlModifier;
  // Ctrl+O goes through the form fixture's open dialog, which is counted in dialog_start_names.
  // The other rows instead make one save request with the given caption.
  QTest::newRow("Ctrl+O") << int(Qt::Key_O) << ctrl << QString();
  QTest::newRow("Ctrl+S") << int(Qt::Key_S) << ctrl << "Save profile table as";
  QTest::newRow("Ctrl+Shift+S") << int(Qt::Key_S) << int(ctrl | Qt::ShiftModifier)
                                << "Save accumulated profile as";
  QTest::newRow("Ctrl+E, which a text field takes for end of line")
      << int(Qt::Key_E) << ctrl << "Export chart";
  QTest::newRow("Ctrl+P") << int(Qt::Key_P) << ctrl << "Report (PDF)";
}

// Pressed in the table's cell editor, every shortcut opens its command's
// dialog (answered with a cancel).
void MainWindowTest::shortcutsWinOverTextFields() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, caption);
  Load(ExamplePath(kAxial));
  // The measurement makes an accumulated profile, which enables "Save accumulated profile as", so
  // Ctrl+Shift+S has a command to reach.
  form().ButtonCalMS->click();
  QVERIFY(fixture_->ShowAndActivate());
  QWidget* editor = form().StringGridRProf->CurrentEditor();
  // After the window is shown, focus is in the table's cell editor. The keys go there, where a
  // text field would otherwise take them for its own editing.
  QCOMPARE(QApplication::focusWidget(), editor);
  // The count is taken before the key press, so only a dialog opened by this press counts.
  const std::size_t opened = fixture_->form_fixture().dialog_start_names().size();

  QTest::keyClick(editor, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

  if (caption.isEmpty()) {
    QCOMPARE(fixture_->form_fixture().dialog_start_names().size(), opened + 1);
  } else {
    QCOMPARE(fixture_->save_requests().size(), std::size_t{1});
    QCOMPARE(fixture_->save_requests()[0].caption, caption);
  }
  QVERIFY(fixture_->shown_errors().empty());
}

void MainWindowTest::quitClosesWindow() {
  QVERIFY(fixture_->ShowAndActivate());
  // No table edits were made, so Ctrl+Q closes without a question.
  QTest::keyClick(form().StringGridRProf->CurrentEditor(), Qt::Key_Q, Qt::ControlModifier);
  QVERIFY(!window().isVisible());
}

void MainWindowTest::drawFromMenuAndShortcut_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("Profile > Draw") << "menu";
  QTest::newRow("Ctrl+D in the table's cell editor") << "StringGridRProf";
  // The cursor is set to 0 below. If the text field handled Ctrl+D itself, it would delete the "1"
  // of "1.0", and the check for "1.0" at the end would fail.
  QTest::newRow("Ctrl+D in BeamPitch, at the start of its text") << "EditBP";
}

// "draw" from the menu or its shortcut measures the table as the button
// does; a text field's own Ctrl+D (delete the next character) gives way.
void MainWindowTest::drawFromMenuAndShortcut() {
  QFETCH(QString, how);
  Load(ExamplePath(kAxial));
  QVERIFY(fixture_->ShowAndActivate());
  // The edited cell is not drawn yet, so EditMax still shows 24.6 from the load. After draw it
  // must read 100, because the edited cell holds the new peak.
  form().SetCellText(quorvane::kDoseRateColumn, 121, "100");
  QCOMPARE(form().EditMax->text(), QStringLiteral("24.6"));
  if (how == QStringLiteral("menu")) {
    window().draw_action()->trigger();
  } else {
    QWidget* target = how == QStringLiteral("EditBP") ? static_cast<QWidget*>(form().EditBP)
                                                      : form().StringGridRProf->CurrentEditor();
    target->setFocus(Qt::OtherFocusReason);
    // The cursor is set in every row; in the grid row it only matters that EditBP's text stays
    // unchanged.
    form().EditBP->setCursorPosition(0);
    QTest::keyClick(target, Qt::Key_D, Qt::ControlModifier);
  }
  QVERIFY(fixture_->shown_errors().empty());
  QCOMPARE(form().EditMax->text(), QStringLiteral("100"));
  QCOMPARE(form().results_action(), QStringLiteral("draw"));
  QCOMPARE(form().EditBP->text(), QStringLiteral("1.0"));
  // Row 1's position is read to show that draw left the table's cells as they were.
  QCOMPARE(form().CellText(quorvane::kPositionColumn, 1), std::string("-30.00"));
}

void MainWindowTest::closingOverUnsavedEditsAsks_data() {
  // "no edit" skips the user's edit. "Load" and "save" follow the edit with a fresh load or a
  // table save. An empty value means the edit alone.
  QTest::addColumn<QString>("before");  // what happens after the user's edit
  QTest::addColumn<bool>("asks");
  QTest::addColumn<int>("answer");
  QTest::addColumn<QString>("save_as");  // the save dialog's answer; empty: a cancel
  QTest::addColumn<bool>("closes");
  const int save = int(quorvane::CloseAnswer::kSave);
  const int discard = int(quorvane::CloseAnswer::kDiscard);
  const int cancel = int(quorvane::CloseAnswer::kCancel);
  QTest::newRow("no edit") << "no edit" << false << cancel << "" << true;
  QTest::newRow("edit, Discard") << "" << true << discard << "" << true;
  QTest::newRow("edit, Cancel") << "" << true << cancel << "" << false;
  QTest::newRow("edit, Save under a name") << "" << true << save << "saved.txt" << true;
  QTest::newRow("edit, Save, the dialog cancelled") << "" << true << save << "" << false;
  // The save fails in a folder that does not exist. One error is shown, the table stays unsaved
  // and the window stays open.
  QTest::newRow("edit, Save into a missing folder")
      << "" << true << save << "no_such_folder/saved.txt" << false;
  // A load or a save after the edit leaves no unsaved edits, so closing asks nothing.
  QTest::newRow("edit, then Load") << "Load" << false << cancel << "" << true;
  QTest::newRow("edit, then Save profile table") << "save" << false << cancel << "" << true;
}

// Ctrl+Q over table edits that were not saved asks first; Save runs "Save
// profile table as" and closes once the table is saved; a Load or a save
// leaves nothing to ask about.
void MainWindowTest::closingOverUnsavedEditsAsks() {
  QFETCH(QString, before);
  QFETCH(bool, asks);
  QFETCH(int, answer);
  QFETCH(QString, save_as);
  QFETCH(bool, closes);
  Load(ExamplePath(kAxial));
  QVERIFY(fixture_->ShowAndActivate());
  // A fresh load counts as having nothing unsaved.
  QVERIFY(!form().table_edited());
  if (before != QStringLiteral("no edit")) {
    auto* editor = qobject_cast<QLineEdit*>(form().StringGridRProf->CurrentEditor());
    QVERIFY(editor != nullptr);
    // end(false) moves the cursor to the end without selecting, so the typed "5" is added to the
    // cell's text rather than replacing it.
    editor->end(false);
    QTest::keyClicks(editor, QStringLiteral("5"));
    QVERIFY(form().table_edited());
  }
  if (before == QStringLiteral("Load")) Load(ExamplePath(kAxial));
  if (before == QStringLiteral("save")) {
    fixture_->AnswerSaveDialogWith(TempPath(QStringLiteral("kept.txt")));
    window().save_table_action()->trigger();
  }
  // The bytes a successful Save must write, computed by the core's rule before the close changes
  // anything.
  const std::string table_text = quorvane::ProfileTableFileText(form());
  // The answers must be in place before Ctrl+Q, because the question and the save dialog come up
  // while the key is being handled.
  fixture_->AnswerCloseQuestionWith(quorvane::CloseAnswer(answer));
  fixture_->AnswerSaveDialogWith(save_as.isEmpty() ? std::optional<QString>()
                                                   : std::optional<QString>(TempPath(save_as)));

  QTest::keyClick(form().StringGridRProf->CurrentEditor(), Qt::Key_Q, Qt::ControlModifier);

  // asks picks the count: one question when unsaved edits remain, none otherwise.
  QCOMPARE(fixture_->close_questions().size(), std::size_t{asks ? 1u : 0u});
  if (asks) {
    QCOMPARE(fixture_->close_questions()[0],
             QStringLiteral("The profile table (from %1) has edits that are not saved. Save them "
                            "before closing?")
                 .arg(kAxial));
  }
  QCOMPARE(window().isVisible(), !closes);
  // Only a Save answer after a real question leads to the save dialog. When the save fails or is
  // cancelled, the edits stay unsaved and the window stays open.
  if (answer == int(quorvane::CloseAnswer::kSave) && asks) {
    QCOMPARE(fixture_->save_requests().back().caption, QStringLiteral("Save profile table as"));
    QCOMPARE(form().table_edited(), !closes);
    // The file is checked only when the window closed, since that is the only case in which a save
    // was written.
    if (closes) QCOMPARE(ReadAll(TempPath(save_as)), Bytes(table_text));
    // Only the missing-folder row, "no_such_folder/saved.txt", has a '/' in its name, so it is the
    // one row that must show an error.
    QCOMPARE(fixture_->shown_errors().size(),
             std::size_t{save_as.contains(QLatin1Char('/')) ? 1u : 0u});
  }
}

// The platform's question: Save, Discard and Cancel; Save is the default,
// Escape cancels.
void MainWindowTest::closeQuestionOffersSaveDiscardCancel() {
  QVERIFY(fixture_->ShowAndActivate());
  // Escape must give Cancel, and Return must give the default button, Save.
  for (const auto& [key, expected] : {std::pair{Qt::Key_Escape, quorvane::CloseAnswer::kCancel},
                                      std::pair{Qt::Key_Return, quorvane::CloseAnswer::kSave}}) {
    QString buttons;
    // The zero-delay timer fires once events are processed while the question waits for an answer.
    // The lambda then finds the box as the active modal widget, records its buttons and presses
    // the key.
    QTimer::singleShot(0, this, [&buttons, key = key] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // If no modal box is found, buttons stays empty and the comparison below fails.
      if (box == nullptr) return;
      // The button flags are recorded as hex text, so a mismatch prints readable values.
      buttons = QString::number(int(box->standardButtons()), 16);
      QTest::keyClick(box, key);
    });
    QCOMPARE(quorvane::AskWithMessageBox(&window(), QStringLiteral("t"), QStringLiteral("q")),
             expected);
    QCOMPARE(buttons, QString::number(
                          int(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel), 16));
  }
}

void MainWindowTest::dialogsStartInTheLastFolder_data() {
  QTest::addColumn<QString>("last");   // what the settings remember
  QTest::addColumn<QString>("start");  // where the dialogs start, relative to the temporary home
  QTest::newRow("nothing remembered, a documents folder") << ""
                                                          << "home/Documents";
  QTest::newRow("nothing remembered, no documents folder") << ""
                                                           << "home";
  QTest::newRow("the folder of the last load") << "profiles"
                                               << "profiles";
  QTest::newRow("a remembered folder that is gone") << "gone"
                                                    << "home/Documents";
  // The root user ignores file permissions, so the read-only row is added only for other users.
  if (::geteuid() != 0) {
    QTest::newRow("a remembered folder made read-only") << "read-only"
                                                        << "home/Documents";
  }
}

// A new window's file dialogs start in the folder of the file last loaded
// or saved, as long as it can be written; else in the documents folder.
void MainWindowTest::dialogsStartInTheLastFolder() {
  QFETCH(QString, last);
  QFETCH(QString, start);
  const QByteArray home = qgetenv("HOME");
  const QByteArray config = qgetenv("XDG_CONFIG_HOME");
  // HOME is pointed into the temporary folder and XDG_CONFIG_HOME is removed, so the standard
  // documents location is derived from the temporary home rather than the real user's.
  qputenv("HOME", QFile::encodeName(TempPath(QStringLiteral("home"))));
  qunsetenv("XDG_CONFIG_HOME");
  QVERIFY(QDir().mkpath(TempPath(QStringLiteral("home"))));
  // The Documents folder is made only for rows that expect the dialogs to start there; the "no
  // documents folder" row must fall back to home itself.
  if (start == QStringLiteral("home/Documents")) {
    QVERIFY(QDir().mkpath(TempPath(QStringLiteral("home/Documents"))));
  }
  const QString settings = TempPath(QStringLiteral("quorvane.ini"));
  if (!last.isEmpty()) {
    // A first window with its own settings file loads a copy from folder last, which the settings
    // then remember.
    fixture_ = std::make_unique<WindowFixture>(settings);
    QVERIFY(QDir().mkpath(TempPath(last)));
    const QString copy = TempPath(last + QStringLiteral("/profile.txt"));
    QVERIFY(QFile::copy(ExamplePath(kAxial), copy));
    Load(copy);
    // "gone" removes the remembered folder after the load, and "read-only" takes away its write
    // permission. In both cases the new window must fall back to the documents folder.
    if (last == QStringLiteral("gone")) QVERIFY(QDir(TempPath(last)).removeRecursively());
    if (last == QStringLiteral("read-only")) {
      QVERIFY(QFile::setPermissions(TempPath(last), QFile::ReadOwner | QFile::ExeOwner));
    }
  }
  // A second window that reads the same settings stands in for the next start of the program.
  fixture_ = std::make_unique<WindowFixture>(settings);
  // Both dialogs are answered with a cancel. Only the folder each one starts in is recorded and
  // checked.
  fixture_->form_fixture().AnswerDialogWith(std::nullopt);
  form().ButtonLoad->click();
  fixture_->AnswerSaveDialogWith(std::nullopt);
  window().export_chart_action()->trigger();
  // Write permission and the environment are put back before any check. A failed check returns
  // from the test and would skip this, and cleanup must be able to remove the folder.
  QFile::setPermissions(TempPath(QStringLiteral("read-only")),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  qputenv("HOME", home);
  if (!config.isEmpty()) qputenv("XDG_CONFIG_HOME", config);

  const QString folder = TempPath(start);
  QCOMPARE(fixture_->form_fixture().dialog_start_names(), std::vector<QString>{folder});
  // The export dialog suggests the name "chart_chart.png" inside the same start folder.
  QCOMPARE(fixture_->save_requests().at(0).start_name,
           QDir(folder).filePath(QStringLiteral("chart_chart.png")));
}

void MainWindowTest::saveTableRoundTrip() {
  const QString example = ExamplePath(kAxial);
  Load(example);
  // The byte 0xff is not UTF-8 on its own. The saved file must still match the core's table text
  // byte for byte.
  form().SetCellText(quorvane::kDoseRateColumn, 7, "edited \xff");
  const QString path = TempPath(QStringLiteral("table.txt"));
  fixture_->AnswerSaveDialogWith(path);
  window().save_table_action()->trigger();

  QVERIFY(fixture_->shown_errors().empty());
  const auto& request = fixture_->save_requests().at(0);
  QCOMPARE(request.filters, (QStringList{QStringLiteral("Profiles (*.txt *.tsv *.csv *.dat)"),
                                         QStringLiteral("All files (*)")}));
  // The save dialog starts with the name of the loaded file.
  QCOMPARE(request.start_name, example);
  QCOMPARE(ReadAll(path), Bytes(quorvane::ProfileTableFileText(form())));
  // The header line "5\t4" comes first, then the first row, -30.00 mm at 0.0307, as loaded.
  QVERIFY(ReadAll(path).startsWith("5\t4\n-30.00\t0.0307\n"));

  // Loading the saved file gives the table back.
  MemoryWorkspace reloaded;
  try {
    quorvane::LoadProfileFile(reloaded, PathBytes(path));
  } catch (const quorvane::Error&) {
    // "draw" stops at the edited cell; the rows are loaded by then.
  }
  // Rows are 1-based here, and only rows that hold points are compared.
  for (std::int32_t row = 1; row <= quorvane::PointCount(form()); ++row) {
    QCOMPARE(reloaded.CellText(quorvane::kPositionColumn, row),
             form().CellText(quorvane::kPositionColumn, row));
    QCOMPARE(reloaded.CellText(quorvane::kDoseRateColumn, row),
             form().CellText(quorvane::kDoseRateColumn, row));
  }
  // The two fields are stored in the saved file's header line and must come back from it.
  QCOMPARE(reloaded.FieldText(Field::kEditSW), form().FieldText(Field::kEditSW));
  QCOMPARE(reloaded.FieldText(Field::kEditSN), form().FieldText(Field::kEditSN));
}

void MainWindowTest::saveTableRefusalsWriteNothing_data() {
  QTest::addColumn<int>("column");
  QTest::addColumn<int>("row");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("message");
  // The messages show that column 1 is the position and column 2 the dose rate.
  QTest::newRow("a tab in a position") << 1 << 3 << "2\t0"
                                       << "Row 3: the position holds a tab, which separates the "
                                          "two columns of a line.";
  QTest::newRow("a line feed in a dose rate")
      << 2 << 240 << "1\n2"
      << "Row 240: the dose rate holds a line feed, which ends a line.";
  // A row that starts with byte 26 is refused, because that byte ends a profile file.
  QTest::newRow("Ctrl-Z starting a row")
      << 1 << 12 << "\x1a"
      << "Row 12: the line starts with byte 26 (Ctrl-Z), which ends a profile file.";
}

void MainWindowTest::saveTableRefusalsWriteNothing() {
  QFETCH(int, column);
  QFETCH(int, row);
  QFETCH(QString, text);
  QFETCH(QString, message);
  Load(ExamplePath(kAxial));
  // The cell is stored as bytes, so the text is encoded to UTF-8 first.
  form().SetCellText(column, row, quorvane::EncodeUtf8(text));
  const QString existing = TempPath(QStringLiteral("existing.txt"));
  WriteAll(existing, "old contents\n");
  const QString fresh = TempPath(QStringLiteral("fresh.txt"));

  // The same refused table is saved twice: once over an existing file and once under a new name.
  // That gives two errors, the old file unchanged and no new file.
  for (const QString& path : {existing, fresh}) {
    fixture_->AnswerSaveDialogWith(path);
    window().save_table_action()->trigger();
  }

  QCOMPARE(fixture_->shown_errors().size(), std::size_t{2});
  QCOMPARE(fixture_->shown_errors()[0].text, message);
  QCOMPARE(ReadAll(existing), QByteArray("old contents\n"));
  QVERIFY(!QFile::exists(fresh));
}

void MainWindowTest::saveAccumulatedProfile_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("name");
  for (const char* button : {"ButtonCalMS", "ButtonCalHS"}) {
    // Two buttons times three names makes six rows. The upper-case ".CSV" must still be treated as
    // a .csv file.
    for (const char* name : {"accumulated.txt", "accumulated.tsv", "accumulated.CSV"}) {
      QTest::addRow("%s %s", button, name) << button << name;
    }
  }
}

// The .txt and .tsv files hold the clipboard text byte for byte; the .csv
// file its numbers with a header line, "," between them and LF.
void MainWindowTest::saveAccumulatedProfile() {
  QFETCH(QString, button);
  QFETCH(QString, name);
  Load(ExamplePath(kAxial));
  // The command stays disabled until a Cal button has produced an accumulated profile.
  QVERIFY(!window().save_accumulated_action()->isEnabled());
  form().findChild<QPushButton*>(button)->click();
  QVERIFY(window().save_accumulated_action()->isEnabled());

  const QString path = TempPath(name);
  fixture_->AnswerSaveDialogWith(path);
  window().save_accumulated_action()->trigger();

  QVERIFY(fixture_->shown_errors().empty());
  const QByteArray clipboard = ClipboardBytes();
  // More than 1000 bytes guards against an empty clipboard, which would make the byte comparisons
  // below pass trivially.
  QVERIFY(clipboard.size() > 1000);
  if (name.endsWith(QStringLiteral(".CSV"))) {
    // In the "." locale of this test only the separators between change.
    QByteArray csv = clipboard;
    // Tabs become commas and CRLF becomes LF, under the header "position_mm,dose".
    csv.replace("\t", ",").replace("\r\n", "\n");
    QCOMPARE(ReadAll(path), "position_mm,dose\n" + csv);
  } else {
    QCOMPARE(ReadAll(path), clipboard);
  }
}

void MainWindowTest::failedSaveLeavesExistingFile_data() {
  QTest::addColumn<QString>("case_name");
  QTest::newRow("a name that is a folder") << "folder";
  QTest::newRow("a folder that does not exist") << "missing folder";
  QTest::newRow("a full disk (a file size limit)") << "size limit";
  // As in the folder test, the permission row only means something when the test is not run by
  // root.
  if (::geteuid() != 0) QTest::newRow("a folder without write permission") << "read-only";
}

void MainWindowTest::failedSaveLeavesExistingFile() {
  QFETCH(QString, case_name);
  Load(ExamplePath(kAxial));
  form().ButtonCalMS->click();
  QString path = TempPath(QStringLiteral("accumulated.txt"));
  // This is the file that must survive every failed save unchanged; in the folder rows the save is
  // aimed elsewhere.
  WriteAll(path, "old contents\n");
  if (case_name == QStringLiteral("folder")) {
    path = TempPath(QStringLiteral("a_folder"));
    QVERIFY(QDir().mkpath(path));
  } else if (case_name == QStringLiteral("missing folder")) {
    path = TempPath(QStringLiteral("no_such_folder/accumulated.txt"));
  } else if (case_name == QStringLiteral("read-only")) {
    // The whole temporary folder loses its write permission, so no file can be created in it,
    // temporary or final.
    QVERIFY(QFile::setPermissions(folder_->path(), QFile::ReadOwner | QFile::ExeOwner));
  }

  rlimit old_limit{};
  ::getrlimit(RLIMIT_FSIZE, &old_limit);
  // SIGXFSZ is ignored while the save runs. A write past the size limit then fails with an error
  // that the window can report, instead of the signal's default action ending the process.
  auto* old_handler = std::signal(SIGXFSZ, SIG_IGN);
  if (case_name == QStringLiteral("size limit")) {
    rlimit small = old_limit;
    // The limit is 4096 bytes for this process's writes, and it is lifted again right after the
    // save.
    small.rlim_cur = 4096;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
  }
  fixture_->AnswerSaveDialogWith(path);
  window().save_accumulated_action()->trigger();
  ::setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  QFile::setPermissions(folder_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  QCOMPARE(fixture_->shown_errors().size(), std::size_t{1});
  const QString text = fixture_->shown_errors()[0].text;
  // The message starts with "Could not save ", the path the dialog returned, and ": ". The reason
  // follows and is not checked.
  QVERIFY2(text.startsWith(QStringLiteral("Could not save ") + path + QStringLiteral(": ")),
           qPrintable(text));
  QCOMPARE(ReadAll(TempPath(QStringLiteral("accumulated.txt"))), QByteArray("old contents\n"));
  // No temporary file is left behind.
  QCOMPARE(QDir(folder_->path()).entryList(QDir::Files),
           QStringList{QStringLiteral("accumulated.txt")});
}

void MainWindowTest::exportChart_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QByteArray>("start");
  // Each row gives the bytes the export must begin with. An empty value means the name must be
  // refused with an error and no file written.
  QTest::newRow("PNG") << "chart.png" << QByteArray("\x89PNG\r\n");
  QTest::newRow("SVG, upper case") << "chart.SVG" << QByteArray("<?xml");
  QTest::newRow("PDF") << "chart.pdf" << QByteArray("%PDF-");
  QTest::newRow("unknown type") << "chart.jpg" << QByteArray();
}

void MainWindowTest::exportChart() {
  QFETCH(QString, name);
  QFETCH(QByteArray, start);
  Load(ExamplePath(kAxial));
  QVERIFY(fixture_->ShowAndActivate());
  const QString path = TempPath(name);
  fixture_->AnswerSaveDialogWith(path);
  window().export_chart_action()->trigger();

  if (start.isEmpty()) {
    QCOMPARE(fixture_->shown_errors().size(), std::size_t{1});
    QCOMPARE(fixture_->shown_errors()[0].text,
             QStringLiteral("Could not export the chart to %1: the name must end in .png, .svg "
                            "or .pdf.")
                 .arg(path));
    QVERIFY(!QFile::exists(path));
    return;
  }
  QVERIFY(fixture_->shown_errors().empty());
  const QByteArray bytes = ReadAll(path);
  QVERIFY2(bytes.startsWith(start), bytes.left(16).constData());
  if (name.endsWith(QStringLiteral(".png"))) {
    // The PNG is drawn at twice the chart widget's size in each dimension.
    QCOMPARE(QImage(path).size(), form().Chart1->size() * 2);
  } else if (name.endsWith(QStringLiteral(".SVG"))) {
    // Vector: the curves are lines, not a picture.
    QVERIFY(bytes.contains("<polyline"));
    QVERIFY(!bytes.contains("<image"));
  }
}

// The points of the curves' lines in an SVG drawing, by stroke colour
// ("#ff0000"): QSvgGenerator writes a pen's colour on the group around
// what it draws, transforms included, and each line as a polyline.
std::map<QString, std::vector<QPointF>> SvgCurvePoints(const QByteArray& svg) {
  // Maps each stroke colour to the points of every polyline drawn under it, in the drawing's
  // coordinates.
  std::map<QString, std::vector<QPointF>> points;
  QXmlStreamReader reader(svg);
  // A stack of open groups. Each new group inherits the stroke and transform of the group around
  // it unless it sets its own.
  std::vector<std::pair<QString, QTransform>> groups;  // stroke and transform of each open group
  while (!reader.atEnd()) {
    reader.readNext();
    // The end of a group pops its entry, so later elements see the enclosing group's stroke and
    // transform again.
    if (reader.isEndElement() && reader.name() == QStringLiteral("g")) groups.pop_back();
    if (!reader.isStartElement()) continue;
    const QXmlStreamAttributes attributes = reader.attributes();
    if (reader.name() == QStringLiteral("g")) {
      QString stroke = groups.empty() ? QString() : groups.back().first;
      QTransform transform = groups.empty() ? QTransform() : groups.back().second;
      if (attributes.hasAttribute(QStringLiteral("stroke"))) {
        stroke = attributes.value(QStringLiteral("stroke")).toString();
      }
      const QString matrix = attributes.value(QStringLiteral("transform")).toString();
      // A group's matrix replaces the inherited transform rather than composing with it, since
      // each group carries its full transform.
      if (matrix.startsWith(QStringLiteral("matrix("))) {
        // mid(7) skips "matrix(" and chopped(1) drops the ")". For example,
        // "matrix(1,0,0,1,10,20)" gives six numbers, a translation by (10,20).
        const QStringList m = matrix.mid(7).chopped(1).split(QLatin1Char(','));
        transform = QTransform(m[0].toDouble(), m[1].toDouble(), m[2].toDouble(), m[3].toDouble(),
                               m[4].toDouble(), m[5].toDouble());
      }
      groups.emplace_back(stroke, transform);
    } else if (reader.name() == QStringLiteral("polyline") && !groups.empty()) {
      // The points attribute holds "x,y" pairs separated by spaces. Each point is mapped by the
      // innermost group's transform and filed under that group's stroke.
      const QStringList pairs = attributes.value(QStringLiteral("points"))
                                    .toString()
                                    .split(QLatin1Char(' '), Qt::SkipEmptyParts);
      for (const QString& pair : pairs) {
        const QStringList xy = pair.split(QLatin1Char(','));
        points[groups.back().first].push_back(
            groups.back().second.map(QPointF(xy[0].toDouble(), xy[1].toDouble())));
      }
    }
  }
  return points;
}

// The text pdftotext reads from a PDF file, pages separated by form feeds.
QString PdfText(const QString& path) {
  // When pdftotext is missing, the returned text is a message. Every later contains() check then
  // fails with that message in view.
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (pdftotext.isEmpty()) return QStringLiteral("pdftotext is missing (poppler-utils)");
  QProcess process;
  // -layout keeps a table row's columns on one line, which the regular expressions in
  // reportCarriesTheDoseSection need. "-" writes the text to standard output.
  process.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

void MainWindowTest::reportIsSearchablePdf() {
  const QString example = ExamplePath(kAxial);
  Load(example);
  form().ButtonCalMS->click();
  QVERIFY(fixture_->ShowAndActivate());
  const QString path = TempPath(QStringLiteral("report.pdf"));
  fixture_->AnswerSaveDialogWith(path);
  window().report_action()->trigger();
  QVERIFY(fixture_->shown_errors().empty());
  QVERIFY(ReadAll(path).startsWith("%PDF-"));

  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  QVERIFY2(!pdftotext.isEmpty(), "pdftotext is missing (poppler-utils; scripts/setup)");
  QProcess process;
  // Here pdftotext runs without -layout, and its exit code is checked as well.
  process.start(pdftotext, {path, QStringLiteral("-")});
  QVERIFY(process.waitForFinished(30000));
  QCOMPARE(process.exitCode(), 0);
  const QString text = QString::fromUtf8(process.readAllStandardOutput());
  QVERIFY2(text.contains(QStringLiteral("CT dose profile report")), qPrintable(text));
  QVERIFY(
      text.contains(QStringLiteral("Quorvane ") + quorvane::DecodeUtf8(quorvane::kProgramVersion)));
  QVERIFY(text.contains(example));
  QVERIFY(text.contains(QStringLiteral("BeamPitch 1.0")));
  QVERIFY(text.contains(form().EditMax->text()));
  // The same peak as the locale test, here with the "." separator.
  QCOMPARE(form().EditMax->text(), QStringLiteral("25.5224"));
  // The readouts of both columns, with units and notes.
  const quorvane::ReadoutsPanel& panel = window().readouts_panel();
  // Readouts from the measured column; the next loop takes readouts from the accumulated column.
  for (const char* key : {"ctdi100", "equilibrium_length_98", "geometric_efficiency_percent"}) {
    QVERIFY2(text.contains(panel.ShownText(key, quorvane::ReadoutsPanel::kMeasuredColumn)), key);
  }
  for (const char* key : {"central_dose", "central_average", "effective_pitch"}) {
    QVERIFY2(text.contains(panel.ShownText(key, quorvane::ReadoutsPanel::kAccumulatedColumn)), key);
  }
  QVERIFY(text.contains(QStringLiteral("CTDI100")));
  // The unit contains a middle dot, U+00B7, and must come through into the PDF's text.
  QVERIFY(text.contains(QStringLiteral("mGy/s\u00b7mm")));
  // The chart's axis titles and legend.
  for (const char* chart_text :
       {"Position (mm)", "Dose rate (mGy/s)", "Measured profile", "Accumulated profile (CalMS)"}) {
    QVERIFY2(text.contains(QString::fromLatin1(chart_text)), chart_text);
  }
  QVERIFY(!panel.Notes().isEmpty());
  for (const QString& note : panel.Notes()) QVERIFY2(text.contains(note), qPrintable(note));
}

// With a rotation time the report holds the dose section as the panel shows
// it, and says which quantity and rotation time it was made with.
void MainWindowTest::reportCarriesTheDoseSection() {
  Load(ExamplePath(kAxial));
  form().ButtonCalMS->click();
  quorvane::ReadoutsPanel& panel = window().readouts_panel();
  // A rotation time of 0.5 s turns rates into doses per rotation: CTDI100 25.0982 mGy/s × 0.5 s =
  // 12.5491 mGy.
  panel.SetRotationTimeText(QStringLiteral("0.5"));
  QVERIFY(fixture_->ShowAndActivate());
  const QString path = TempPath(QStringLiteral("report.pdf"));
  fixture_->AnswerSaveDialogWith(path);
  window().report_action()->trigger();
  QVERIFY(fixture_->shown_errors().empty());

  const QString text = PdfText(path);
  QVERIFY2(text.contains(QStringLiteral("Dose per rotation (rates \u00d7 0.5 s)")),
           qPrintable(text));
  for (const char* key : {"dose.ctdi100", "dose.equilibrium_dose", "dose.central_average"}) {
    QVERIFY2(text.contains(QString::fromLatin1(key)), key);
  }
  // dose.ctdi100: 12.5491 mGy, and the rate 25.0982 mGy/s above it.
  QCOMPARE(panel.ShownText("dose.ctdi100", quorvane::ReadoutsPanel::kMeasuredColumn),
           QStringLiteral("12.5491"));
  // " +" allows for the spaces the layout puts between columns.
  QVERIFY(text.contains(QRegularExpression(QStringLiteral("CTDI100 +ctdi100 +25.0982 +mGy/s"))));
  // The "\n" makes the unit end the line as "mGy", so "mGy/s" cannot match.
  QVERIFY(
      text.contains(QRegularExpression(QStringLiteral("CTDI100 +dose.ctdi100 +12.5491 +mGy\n"))));
  QVERIFY(
      text.contains(QRegularExpression(QStringLiteral("Profile values +Dose rate \\(mGy/s\\)"))));
  QVERIFY(text.contains(QRegularExpression(QStringLiteral("Rotation time \\(s\\) +0.5"))));
  for (const QString& note : panel.Notes()) QVERIFY2(text.contains(note), qPrintable(note));
}

// A report longer than a page goes on over as many pages as it needs,
// nothing cut at the foot of one.
void MainWindowTest::reportGoesOnToASecondPage() {
  Load(ExamplePath(kAxial));
  QVERIFY(fixture_->ShowAndActivate());
  // Takes the window's current report content and adds 120 notes, so the report cannot fit on one
  // page.
  quorvane::ReportContent content = window().ReportNow();
  for (int i = 1; i <= 120; ++i) content.notes.append(QStringLiteral("note number %1").arg(i));
  QBuffer buffer;
  QVERIFY(buffer.open(QIODevice::WriteOnly));
  // The PDF is written to a memory buffer, then to a file, because pdftotext needs a file.
  QVERIFY(quorvane::WriteReportPdf(content, *form().Chart1, buffer));
  const QString path = TempPath(QStringLiteral("long.pdf"));
  WriteAll(path, buffer.data());
  // pdftotext separates pages with form feeds; empty parts are dropped.
  const QStringList pages = PdfText(path).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  QVERIFY(pages.size() > 1);
  QVERIFY(pages[0].contains(QStringLiteral("CT dose profile report")));
  // Every note whole and in order, each on one page.
  int page = 0;
  // page only moves forward, so the notes must appear in order. The "\n" in each pattern stops
  // "note number 1" from matching inside "note number 12".
  for (int i = 1; i <= 120; ++i) {
    const QRegularExpression line(QStringLiteral("note number %1\\n").arg(i));
    while (page < pages.size() && !pages[page].contains(line)) ++page;
    QVERIFY2(page < pages.size(), qPrintable(line.pattern()));
  }
  // The last note falls on the last page, so nothing follows the notes.
  QCOMPARE(page, pages.size() - 1);
}

// The exported chart names its axes with units and its curves in a legend,
// as the drawing's own text; the chart on screen keeps its designed look.
void MainWindowTest::exportedChartHasTitlesAndLegend() {
  Load(ExamplePath(kAxial));
  form().ButtonCalMS->click();
  QVERIFY(fixture_->ShowAndActivate());
  // The plot area before the export, to show that exporting left the chart on screen unchanged.
  const QRectF plot_before = form().Chart1->chart()->plotArea();
  const QString path = TempPath(QStringLiteral("chart.svg"));
  fixture_->AnswerSaveDialogWith(path);
  window().export_chart_action()->trigger();
  QVERIFY(fixture_->shown_errors().empty());
  const QString svg = QString::fromUtf8(ReadAll(path));
  for (const QString& text :
       {QStringLiteral("Position (mm)"), QStringLiteral("Dose rate (mGy/s)"),
        QStringLiteral("Measured profile"), QStringLiteral("Accumulated profile (CalMS)")}) {
    // Surrounded by ">" and "<", each text must be an element's text content in the drawing, not
    // an attribute value.
    QVERIFY2(svg.contains(QStringLiteral(">") + text + QStringLiteral("<")), qPrintable(text));
  }

  // The chart is built again with its titles at 457×297, Chart1's designed size, so its legend
  // markers can be read.
  const std::unique_ptr<QChart> exported =
      quorvane::ExportedChart(*form().Chart1, window().ExportedChartTitles(), QSizeF(457, 297));
  QStringList legend;
  for (QLegendMarker* marker : exported->legend()->markers()) {
    // Only visible markers are listed; the shown chart has five series, but only these two curves
    // are named.
    if (marker->isVisible()) {
      legend.append(marker->label() + QLatin1Char(' ') + marker->brush().color().name());
    }
  }
  QCOMPARE(legend, (QStringList{QStringLiteral("Measured profile #ff0000"),
                                QStringLiteral("Accumulated profile (CalMS) #008000")}));
  QVERIFY(exported->legend()->isVisible());

  // The designed chart: no axis titles, no legend, the same plot area.
  const QChart& shown = *form().Chart1->chart();
  for (const QAbstractAxis* axis : shown.axes()) QCOMPARE(axis->titleText(), QString());
  QVERIFY(!shown.legend()->isVisible());
  QCOMPARE(shown.series().size(), 5);
  QCOMPARE(shown.plotArea(), plot_before);
}

// A zoomed chart exported as SVG draws its curves inside the plot area only:
// the drawing format itself would not cut them.
void MainWindowTest::zoomedSvgStaysInItsPlotArea() {
  Load(ExamplePath(kAxial));
  form().ButtonCalMS->click();
  QVERIFY(fixture_->ShowAndActivate());
  // Around the tops of both curves, from -25 mm at 26 to 25 mm at 20, as a
  // user zooming in to compare them.
  Drag(form().Chart1->viewport(), Qt::LeftButton, PixelOf(form(), {-25, 26}, form().Series2),
       PixelOf(form(), {25, 20}, form().Series2));
  const QString path = TempPath(QStringLiteral("zoomed.svg"));
  fixture_->AnswerSaveDialogWith(path);
  window().export_chart_action()->trigger();
  QVERIFY(fixture_->shown_errors().empty());

  // The same exported chart at the widget's size gives the plot area in the drawing's coordinates,
  // which the SVG points are checked against.
  const std::unique_ptr<QChart> exported = quorvane::ExportedChart(
      *form().Chart1, window().ExportedChartTitles(), form().Chart1->size());
  // Half a pixel for the rounding of the drawing's numbers.
  const QRectF plot = exported->plotArea().adjusted(-0.5, -0.5, 0.5, 0.5);
  const std::map<QString, std::vector<QPointF>> curves = SvgCurvePoints(ReadAll(path));
  for (const char* colour : {"#ff0000", "#008000"}) {
    const std::vector<QPointF>& points = curves.at(QString::fromLatin1(colour));
    const auto outside = std::count_if(points.begin(), points.end(),
                                       [&plot](QPointF point) { return !plot.contains(point); });
    // The counts are printed, so a failure shows how many points fell outside.
    qInfo("%s: %zu points drawn, %td outside the plot area", colour, points.size(), outside);
    // More than 20 points per curve shows that both curves were drawn and found.
    QVERIFY(points.size() > 20);
    QCOMPARE(outside, std::ptrdiff_t{0});
  }
}

void MainWindowTest::commandLineFileLoads() {
  QCommandLineParser parser;
  quorvane::DescribeCommandLine(parser);
  // A relative name, as typed in a shell.
  const QString example = ExamplePath(kAxial);
  // The name is relative to the current folder, as a shell would pass it.
  const QString relative = QDir::current().relativeFilePath(example);
  QVERIFY(parser.parse({QStringLiteral("quorvane"), relative}));
  // FileToOpen returns the name exactly as given.
  QCOMPARE(quorvane::FileToOpen(parser), std::optional<QString>(relative));

  quorvane::LoadFileToOpen(form(), parser);

  QVERIFY(fixture_->shown_errors().empty());
  ExpectSameTable(form(), LoadedInMemory(example));
  // The path field shows the file's full path, not the relative name from the command line.
  QCOMPARE(form().Edit1->text(), example);
  // The file dialog starts with it, as after choosing it there.
  fixture_->form_fixture().AnswerDialogWith(std::nullopt);
  form().ButtonLoad->click();
  QCOMPARE(fixture_->form_fixture().dialog_start_names().back(), example);
  QCOMPARE(window().recent_profiles().paths(), QStringList{example});
}

void MainWindowTest::commandLineHelpAndVersion() {
  QProcess process;
  // --version prints "quorvane " and the program version, then a line feed, and exits with 0.
  process.start(QStringLiteral(QUORVANE_PROGRAM_PATH), {QStringLiteral("--version")});
  QVERIFY(process.waitForFinished(30000));
  QCOMPARE(process.exitCode(), 0);
  QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()),
           QStringLiteral("quorvane %1\n").arg(quorvane::DecodeUtf8(quorvane::kProgramVersion)));

  // No window system is needed for the help either.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // With no display and no platform plugin chosen, --help must still print its text and exit with
  // 0.
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(QUORVANE_PROGRAM_PATH), {QStringLiteral("--help")});
  QVERIFY(process.waitForFinished(30000));
  QCOMPARE(process.exitCode(), 0);
  const QString help = QString::fromUtf8(process.readAllStandardOutput());
  QVERIFY2(help.contains(QStringLiteral("[options] [FILE]")), qPrintable(help));
  QVERIFY(help.contains(QStringLiteral("--version")));
}

void MainWindowTest::droppedFileLoads_data() {
  QTest::addColumn<QString>("target");
  // Each row drops the file on a different widget. The path field would accept plain text itself,
  // yet the file must be loaded.
  QTest::newRow("on the path field, which would take text") << "Edit1";
  QTest::newRow("on the table") << "StringGridRProf";
  QTest::newRow("on the chart") << "Chart1";
  QTest::newRow("on the menu bar") << "menu bar";
}

void MainWindowTest::droppedFileLoads() {
  QFETCH(QString, target);
  QVERIFY(fixture_->ShowAndActivate());
  QWidget* widget = target == QStringLiteral("menu bar") ? static_cast<QWidget*>(window().menuBar())
                                                         : form().findChild<QWidget*>(target);
  // Scroll areas, such as the table and the chart view, receive drag events on their viewport.
  if (auto* view = qobject_cast<QAbstractScrollArea*>(widget)) widget = view->viewport();
  const QString example = ExamplePath(kHelical);

  QMimeData two_files;
  // A drag of two files must be refused; only a single file can be loaded.
  two_files.setUrls({QUrl::fromLocalFile(example), QUrl::fromLocalFile(ExamplePath(kAxial))});
  QDragEnterEvent refused_enter(QPoint(5, 5), Qt::CopyAction, &two_files, Qt::LeftButton, {});
  QApplication::sendEvent(widget, &refused_enter);
  QDragMoveEvent refused(QPoint(6, 6), Qt::CopyAction, &two_files, Qt::LeftButton, {});
  QApplication::sendEvent(widget, &refused);
  QVERIFY(!refused.isAccepted());

  QMimeData one_file;
  one_file.setUrls({QUrl::fromLocalFile(example)});
  // The drop also carries the path as text, which the path field must not take in place of loading
  // the file.
  one_file.setText(example);
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &one_file, Qt::LeftButton, {});
  QApplication::sendEvent(widget, &enter);
  QVERIFY(enter.isAccepted());
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &one_file, Qt::LeftButton, {});
  QApplication::sendEvent(widget, &drop);
  QVERIFY(drop.isAccepted());

  // QTRY_COMPARE polls while processing events, so a load that runs after the drop event returns
  // still counts.
  QTRY_COMPARE(form().Edit1->text(), example);
  // The helical example has no header line: draw measures it.
  QVERIFY(fixture_->shown_errors().empty());
  ExpectSameTable(form(), LoadedInMemory(example));
}

void MainWindowTest::recentProfiles() {
  const QString settings = TempPath(QStringLiteral("quorvane.ini"));
  fixture_ = std::make_unique<WindowFixture>(settings);
  QStringList copies;
  // Nine loads, with at most eight kept, newest first: copies[8] down to copies[1]. The first
  // copy, copies[0], drops out.
  for (int i = 1; i <= 9; ++i) {
    copies.append(TempPath(QStringLiteral("profile%1.txt").arg(i)));
    QVERIFY(QFile::copy(ExamplePath(kAxial), copies.back()));
    Load(copies.back());
  }
  // Loading copies[3] again moves it to the front without a second entry: 3, 8, 7, 6, 5, 4, 2, 1.
  Load(copies[3]);  // loaded again: first once more
  QVERIFY(fixture_->shown_errors().empty());
  const QStringList expected = {copies[3], copies[8], copies[7], copies[6],
                                copies[5], copies[4], copies[2], copies[1]};
  QCOMPARE(window().recent_profiles().paths(), expected);
  const QList<QAction*> entries = window().recent_menu()->actions();
  // Each menu entry is its place number, with a mnemonic, followed by the path.
  QCOMPARE(entries[0]->text(), QStringLiteral("&1 ") + copies[3]);
  QCOMPARE(entries[7]->text(), QStringLiteral("&8 ") + copies[1]);

  // Kept for the next start; an entry loads its file.
  fixture_.reset();
  // A new window reading the same settings file must show the same list.
  fixture_ = std::make_unique<WindowFixture>(settings);
  QCOMPARE(window().recent_profiles().paths(), expected);
  // Entry 2 is copies[7]. Triggering it loads that file and moves it to the front of the list.
  window().recent_menu()->actions()[2]->trigger();
  QCOMPARE(form().Edit1->text(), copies[7]);
  QCOMPARE(window().recent_profiles().paths().first(), copies[7]);

  // Clear empties the list.
  QAction* clear = window().recent_menu()->actions().last();
  QCOMPARE(clear->text(), QStringLiteral("&Clear"));
  clear->trigger();
  QVERIFY(window().recent_profiles().paths().isEmpty());
  // An empty list shows a single "(none)" entry.
  QCOMPARE(window().recent_menu()->actions().first()->text(), QStringLiteral("(none)"));
}

void MainWindowTest::missingRecentProfileIsRemoved() {
  const QString copy = TempPath(QStringLiteral("gone.txt"));
  QVERIFY(QFile::copy(ExamplePath(kAxial), copy));
  // After the two loads, the list is the helical example first, then gone.txt; entry 1 is the
  // removed copy.
  Load(copy);
  Load(ExamplePath(kHelical));
  QVERIFY(QFile::remove(copy));
  // The window as the two loads left it, which the missing file must not
  // change.
  MemoryWorkspace before;
  // The copy held the axial example, so loading the axial and then the helical file into memory
  // gives the state the window must keep.
  quorvane::LoadProfileFile(before, PathBytes(ExamplePath(kAxial)));
  quorvane::LoadProfileFile(before, PathBytes(ExamplePath(kHelical)));

  window().recent_menu()->actions()[1]->trigger();

  QCOMPARE(fixture_->shown_errors().size(), std::size_t{1});
  QCOMPARE(fixture_->shown_errors()[0].text,
           copy + QStringLiteral(" no longer exists; it was removed from the recent profiles."));
  QCOMPARE(window().recent_profiles().paths(), QStringList{ExamplePath(kHelical)});
  ExpectSameTable(form(), before);
}

void MainWindowTest::zoomAndReset_data() {
  QTest::addColumn<QString>("gesture");
  QTest::newRow("drag up and to the left") << "up-left";
  QTest::newRow("double-click") << "double-click";
  QTest::newRow("Home") << "Home";
}

// A rectangle zooms into its part of the data, the wheel about the cursor;
// each reset gesture brings back exactly the full view.
void MainWindowTest::zoomAndReset() {
  QFETCH(QString, gesture);
  Load(ExamplePath(kAxial));
  QVERIFY(fixture_->ShowAndActivate());
  QWidget* viewport = form().Chart1->viewport();
  const AxisRanges full = RangesOf(form());
  // The axial profile runs from -30 to 30 mm, so the full view is centred on 0.
  QCOMPARE(full.x_min, -30.0);
  QCOMPARE(full.x_max, 30.0);

  const QPoint centre = PlotCentre(form());
  // A drag down and to the right zooms in. The rectangle spans 60 px left and 40 px right of the
  // centre, and 40 px above and 30 px below it.
  Drag(viewport, Qt::LeftButton, centre - QPoint(60, 40), centre + QPoint(40, 30));
  const AxisRanges zoomed = RangesOf(form());
  QVERIFY(zoomed.x_min > full.x_min && zoomed.x_max < full.x_max);
  QVERIFY(zoomed.y_min > full.y_min && zoomed.y_max < full.y_max);
  // The rectangle went from 60 pixels left of the centre to 40 right of it.
  QVERIFY(-zoomed.x_min > zoomed.x_max);

  // An angle delta of 120 is one wheel notch forward; it must narrow the view around the cursor.
  QWheelEvent wheel(centre, viewport->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(viewport, &wheel);
  const AxisRanges wheeled = RangesOf(form());
  QVERIFY(wheeled.x_max - wheeled.x_min < zoomed.x_max - zoomed.x_min);

  if (gesture == QStringLiteral("up-left")) {
    // A drag up and to the left is the reset gesture, not a zoom.
    Drag(viewport, Qt::LeftButton, centre + QPoint(30, 30), centre - QPoint(30, 30));
  } else if (gesture == QStringLiteral("double-click")) {
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, centre);
  } else {
    // The click gives the chart keyboard focus, so that it receives the Home key.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, centre);
    QCOMPARE(QApplication::focusWidget(), form().Chart1);
    QTest::keyClick(form().Chart1, Qt::Key_Home);
  }
  QVERIFY(RangesOf(form()) == full);
}

void MainWindowTest::panKeepsSpans() {
  Load(ExamplePath(kAxial));
  QVERIFY(fixture_->ShowAndActivate());
  const AxisRanges full = RangesOf(form());
  const QPoint centre = PlotCentre(form());
  // A right-button drag pans by 50 px to the right and 20 px up.
  Drag(form().Chart1->viewport(), Qt::RightButton, centre, centre + QPoint(50, -20));
  const AxisRanges panned = RangesOf(form());
  // The data follows the mouse: to the right and up.
  QVERIFY(panned.x_min < full.x_min);
  QVERIFY(panned.y_min < full.y_min);
  QVERIFY(qFuzzyCompare(panned.x_max - panned.x_min, full.x_max - full.x_min));
  QVERIFY(qFuzzyCompare(panned.y_max - panned.y_min, full.y_max - full.y_min));
}

void MainWindowTest::hoverShowsNearestPoint() {
  Load(ExamplePath(kAxial));
  QVERIFY(fixture_->ShowAndActivate());
  // Sample 80 of 241 (-10 mm) lies on the rising edge, its neighbours far
  // above and below it.
  const QPointF sample = form().Series1->at(80);
  // Sample 80 of 241, at -10 mm, lies on the steep rising edge. Its neighbours sit far above and
  // below it in pixels, so the nearest point is unambiguous.
  const QPoint pixel = PixelOf(form(), sample, form().Series1);
  // One pixel off the point, sample 80 is still the nearest and must be the one shown.
  QTest::mouseMove(form().Chart1->viewport(), pixel + QPoint(1, 1));
  // The tooltip's numbers use the default number format.
  const quorvane::NumberFormat format;
  QTRY_COMPARE(QToolTip::text(),
               QStringLiteral("measured profile\nposition %1 mm\ndose rate %2")
                   .arg(quorvane::DecodeUtf8(quorvane::NumberText(sample.x(), format)),
                        quorvane::DecodeUtf8(quorvane::NumberText(sample.y(), format))));
  // No point lies near a spot 60 px below the plot centre, so the hover text there is empty.
  QCOMPARE(form().Chart1->HoverText(PlotCentre(form()) + QPoint(0, 60)), QString());
}

void MainWindowTest::resultFieldsShowWholeTextAsToolTip() {
  Load(ExamplePath(kHelical));
  // The width, the number of slices and the pitch are set for the helical example before CalHS is
  // run.
  form().EditSW->setText(QStringLiteral("0.625"));
  form().EditSN->setText(QStringLiteral("16"));
  form().EditBP->setText(QStringLiteral("1.5"));
  form().ButtonCalHS->click();
  QVERIFY(fixture_->shown_errors().empty());
  QCOMPARE(form().EditMax->text(), QStringLiteral("12.5126013333333"));
  // A result can be longer than its 57 px field shows, so the tooltip carries the whole text.
  QCOMPARE(form().EditMax->toolTip(), QStringLiteral("12.5126013333333"));
  QCOMPARE(form().EditFWHM->toolTip(), QStringLiteral("149.9"));
}

void MainWindowTest::aboutShowsVersionsAndLicence() {
  const quorvane::AboutDialog about(&window());
  QVERIFY(about.summary().contains(QStringLiteral("Quorvane ") +
                                   quorvane::DecodeUtf8(quorvane::kProgramVersion)));
  QVERIFY(about.summary().contains(QString::fromLatin1(qVersion())));
  QVERIFY(about.summary().contains(QStringLiteral("GPL-3.0-or-later")));
  const QString licence = about.licence_text();
  QVERIFY(licence.contains(QStringLiteral("GNU GENERAL PUBLIC LICENSE")));
  QVERIFY(licence.contains(QStringLiteral("Version 3, 29 June 2007")));
  // The licence text shown must be the LICENSE file beside the examples folder, byte for byte.
  QCOMPARE(
      licence.toUtf8(),
      ReadAll(QDir(quorvane::test_support::ExamplePath()).filePath(QStringLiteral("../LICENSE"))));
}

// QTEST_MAIN makes the QApplication and runs every private slot, wrapping each test in init and
// cleanup.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
