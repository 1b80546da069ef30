// The import dialog as a user meets it: what it detects in the import's
// fixtures, choices that change the preview, refusals that keep OK
// disabled until the choices are mended, and OK filling the table, Edit1
// and the slice fields and drawing, with quorvane-calc import's profile
// file of the same file and options as the oracle.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QUrl>
#include <QValueAxis>
#include <memory>

#include "app/common/utf8_text.h"
#include "app/import/import_dialog.h"
#include "errors/error_box_text.h"
#include "errors/messages.h"
#include "numbers/number_parse.h"
#include "window/window_fixture.h"
#include "workspace/profile_table.h"
#include "workspace/profile_values.h"

using quorvane::Field;
using quorvane::ImportDialog;
using quorvane::MainWindow;
using quorvane::ProfileQuantity;
using quorvane::TForm1;
using quorvane::test_support::WindowFixture;

// Registers ProfileQuantity, which okFillsTableAndDraws_data uses as a column type.
Q_DECLARE_METATYPE(quorvane::ProfileQuantity)

namespace {

// The fixtures are found under the folder in QUORVANE_SOURCE_DIR. If the variable is unset, the
// path begins at "/tests/..." and no fixture is found.
QString FixturePath(const QString& name) {
  return qEnvironmentVariable("QUORVANE_SOURCE_DIR") + QStringLiteral("/tests/import/fixtures/") +
         name;
}

// Returns the file's bytes unchanged, so a byte-order mark or Latin-1 bytes reach the dialog just
// as the file holds them. A file that cannot be opened gives an empty string.
std::string FileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

// The choices as "ObjectName=value": a combo box takes the item whose
// data is the value, a field the text, a check or radio button "on".
void Choose(ImportDialog& dialog, const QStringList& choices) {
  for (const QString& choice : choices) {
    // The name runs up to the first '=' and the value is everything after it: "ImportDelimiter=;"
    // chooses ";". An item without '=' gives an empty value.
    const QString name = choice.section(QLatin1Char('='), 0, 0);
    const QString value = choice.section(QLatin1Char('='), 1);
    QWidget* control = dialog.findChild<QWidget*>(name);
    QVERIFY2(control != nullptr, qPrintable(name));
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
      const int index = combo->findData(value);
      // findData gives -1 for an unknown value, and item 0 is the "Detected" entry (see
      // refusalShownAndMended), so index > 0 requires a real choice. QVERIFY2 here returns only
      // from Choose.
      QVERIFY2(index > 0, qPrintable(choice));
      combo->setCurrentIndex(index);
    } else if (auto* field = qobject_cast<QLineEdit*>(control)) {
      field->setText(value);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      // Any value other than "on" unchecks the button. Controls of other types are passed over
      // silently.
      button->setChecked(value == QStringLiteral("on"));
    }
  }
}

// The options quorvane-calc import takes for the same choices.
const QStringList kAcquisition = {QStringLiteral("ImportSpeedFromAcquisition=on"),
                                  QStringLiteral("ImportAcquisitionPitch=1"),
                                  QStringLiteral("ImportAcquisitionRotationTime=0.5"),
                                  QStringLiteral("ImportAcquisitionBeamWidth=40")};
// The same four choices as kAcquisition, written as quorvane-calc options; a change to one list
// must be made in the other as well.
const QStringList kAcquisitionOptions = {
    QStringLiteral("--acquisition-pitch"),         QStringLiteral("1"),
    QStringLiteral("--acquisition-rotation-time"), QStringLiteral("0.5"),
    QStringLiteral("--acquisition-beam-width"),    QStringLiteral("40")};

// The preview's points, which must be the import's.
void ExpectPreviewIsImport(const ImportDialog& dialog) {
  QVERIFY(dialog.imported().has_value());
  const QList<QPointF> points = dialog.PreviewSeries->points();
  QCOMPARE(static_cast<std::size_t>(points.size()), dialog.imported()->positions.size());
  for (qsizetype i = 0; i < points.size(); ++i) {
    QCOMPARE(points[i].x(), dialog.imported()->positions[static_cast<std::size_t>(i)]);
    QCOMPARE(points[i].y(), dialog.imported()->values[static_cast<std::size_t>(i)]);
  }
}

// A refusal is all of these at once: the message contains the given part, OK is disabled, nothing
// is imported, the preview is empty, the summary starts with "Nothing imported", and the
// resampling line is empty.
void ExpectRefused(const ImportDialog& dialog, const QString& message_part) {
  QVERIFY2(dialog.error_text().contains(message_part), qPrintable(dialog.error_text()));
  QVERIFY(!dialog.OkButton()->isEnabled());
  QVERIFY(!dialog.imported().has_value());
  QCOMPARE(dialog.PreviewSeries->count(), 0);
  QVERIFY(dialog.Summary->text().startsWith(QStringLiteral("Nothing imported")));
  QVERIFY(dialog.ResamplingText->text().isEmpty());
}

// Decimal numbers ("0.5", "ImportSpacing=0.5") with the window's decimal
// separator, as the user types them into the dialog and into quorvane-calc.
QStringList InLocale(QStringList items, const quorvane::NumberFormat& format) {
  // Matches a whole item, or the part after '=', made of an optional minus, digits, '.', digits.
  // With a comma separator, "0.5" becomes "0,5" and "ImportSpacing=0.5" becomes
  // "ImportSpacing=0,5". Items such as "1", "40" or "--spacing" do not match and stay as they are.
  static const QRegularExpression kDecimal(QStringLiteral("(^|=)(-?\\d+)\\.(\\d+)$"));
  const QString separator = quorvane::DecodeUtf8(format.decimal_separator());
  for (QString& item : items) {
    // \1 keeps the start or the '=', and \2 and \3 keep the two digit runs around the separator.
    item.replace(kDecimal, QStringLiteral("\\1\\2") + separator + QStringLiteral("\\3"));
  }
  return items;
}

// Summary holds rich text. Reading it back through QTextDocument drops the markup and turns
// entities into characters, so parts such as "column 1 \"Position (mm)\"" can be matched as plain
// text.
QString SummaryText(const ImportDialog& dialog) {
  QTextDocument document;
  document.setHtml(dialog.Summary->text());
  return document.toPlainText();
}

}  // namespace

class ImportDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void detectedSettings_data();
  void detectedSettings();
  void overrideChangesPreview_data();
  void overrideChangesPreview();
  void refusalShownAndMended_data();
  void refusalShownAndMended();
  void okFillsTableAndDraws_data();
  void okFillsTableAndDraws();
  void csvDropAndMenuOfferImport_data();
  void csvDropAndMenuOfferImport();
  void unreadableFileShowsErrorBox();
  void recordedScanKeptForTheNextImport();
};

// Each row gives a fixture and what the dialog must detect: delimiter, decimal mark, units,
// fragments of the summary, and the profile's row count. A count of 0 skips the row-count check
// for files whose steps are not already equal.
void ImportDialogTest::detectedSettings_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("delimiter");
  QTest::addColumn<QString>("decimal");
  QTest::addColumn<QString>("position_unit");
  QTest::addColumn<QString>("dose_unit");
  QTest::addColumn<QStringList>("summary_parts");
  QTest::addColumn<int>("points");
  QTest::newRow("German spreadsheet: BOM, ';', decimal comma, units in the header")
      << "german_excel_semicolon.csv"
      << ";"
      << ","
      << "mm"
      << "mGy/s"
      << QStringList{"UTF-8 with byte-order mark",
                     "; (detected)",
                     ", (detected)",
                     "column 1 \"Position (mm)\", in mm (from the header)",
                     "in mGy/s (from the header): Dose rate (mGy/s)",
                     "none: the samples are"}
      << 121;
  QTest::newRow("positions in cm under a comment line")
      << "positions_cm.txt"
      << "TAB"
      << "."
      << "cm"
      << "mGy/s"
      << QStringList{"TAB (detected)", "header rows: 1; data from line 3", "skipped: 1",
                     "in cm (from the header)", "from -30 to 30 mm"}
      << 241;
  QTest::newRow("image tool's gray values, unequal pixel steps")
      << "image_tool_distance_gray.csv"
      << ","
      << "."
      << "mm"
      << "relative"
      << QStringList{"\"Gray_Value\"", "Relative (uncalibrated)", "unequal steps",
                     "linear interpolation onto steps of"}
      << 0;
  QTest::newRow("Latin-1 micro sign") << "latin1_micro.csv"
                                      << ";"
                                      << ","
                                      << "mm"
                                      << "uGy/s" << QStringList{"Latin-1", "in uGy/s"} << 0;
}

// The dialog is built directly from the file's bytes with a default NumberFormat, with no window
// around it.
void ImportDialogTest::detectedSettings() {
  QFETCH(QString, file);
  QFETCH(QString, delimiter);
  QFETCH(QString, decimal);
  QFETCH(QString, position_unit);
  QFETCH(QString, dose_unit);
  QFETCH(QStringList, summary_parts);
  QFETCH(int, points);
  const QString path = FixturePath(file);
  ImportDialog dialog(path, FileBytes(path), quorvane::NumberFormat());
  QVERIFY2(dialog.error_text().isEmpty(), qPrintable(dialog.error_text()));
  QVERIFY(dialog.OkButton()->isEnabled());
  // "Detected" names what was found, so that an override is made knowingly.
  QCOMPARE(dialog.DelimiterChoice->currentText(), QStringLiteral("Detected: %1").arg(delimiter));
  QCOMPARE(dialog.DecimalChoice->currentText(), QStringLiteral("Detected: %1").arg(decimal));
  QCOMPARE(dialog.PositionUnitChoice->currentText(),
           QStringLiteral("Detected: %1").arg(position_unit));
  QCOMPARE(dialog.DoseUnitChoice->currentText(), QStringLiteral("Detected: %1").arg(dose_unit));
  const QString summary = SummaryText(dialog);
  for (const QString& part : summary_parts) {
    QVERIFY2(summary.contains(part), qPrintable(part + QStringLiteral(" in:\n") + summary));
  }
  // Where the fixture was written on an equal grid, the profile is that grid.
  if (points > 0) QCOMPARE(dialog.imported()->rows.size(), static_cast<std::size_t>(points));
  // The preview check needs an import, so it also proves that detection alone was enough to
  // import.
  ExpectPreviewIsImport(dialog);
  QVERIFY(dialog.ResamplingText->text().startsWith(QStringLiteral("Resampling: ")));
  // The first lines as the file holds them, numbered.
  QVERIFY(dialog.FirstLines->toPlainText().startsWith(QStringLiteral("  1  ")));
  // At least min(kShownLines, 8) - 1 newlines, so at least that many lines plus one are shown.
  // With kShownLines of 8 or more, that means 7 newlines and 8 lines.
  QVERIFY(dialog.FirstLines->toPlainText().count(QLatin1Char('\n')) >=
          std::min(ImportDialog::kShownLines, 8) - 1);
}

// The two factors scale the detected import into the one expected after the choices. A position
// unit of cm gives 10 (cm to mm), doses taken as uGy/s give 0.001 (to mGy/s), and a dose per
// rotation keeps the numbers but changes the axis title.
void ImportDialogTest::overrideChangesPreview_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QStringList>("choices");
  QTest::addColumn<double>("position_factor");
  QTest::addColumn<double>("value_factor");
  QTest::addColumn<QString>("dose_axis");
  QTest::addColumn<QString>("summary_part");
  QTest::newRow("positions taken as cm")
      << "german_excel_semicolon.csv" << QStringList{"ImportPositionUnit=cm"} << 10.0 << 1.0
      << "Dose rate (mGy/s)"
      << "in cm (chosen)";
  QTest::newRow("doses taken as uGy/s")
      << "german_excel_semicolon.csv" << QStringList{"ImportDoseUnit=uGy/s"} << 1.0 << 0.001
      << "Dose rate (mGy/s)"
      << "in uGy/s (chosen)";
  QTest::newRow("doses taken as dose per rotation")
      << "german_excel_semicolon.csv" << QStringList{"ImportDoseUnit=mGy"} << 1.0 << 1.0
      << "Dose (mGy)"
      << "Dose per rotation (mGy)";
  QTest::newRow("gray values taken as mGy/s")
      << "image_tool_xy.csv" << QStringList{"ImportDoseUnit=mGy/s"} << 1.0 << 1.0
      << "Dose rate (mGy/s)"
      << "in mGy/s (chosen)";
  QTest::newRow("delimiter and decimal mark chosen as detected")
      << "german_excel_semicolon.csv" << QStringList{"ImportDelimiter=;", "ImportDecimal=,"} << 1.0
      << 1.0 << "Dose rate (mGy/s)"
      << "; (chosen)";
  QTest::newRow("columns swapped by name")
      << "image_tool_xy.csv" << QStringList{"ImportPositionColumn=x", "ImportDoseColumn=y"} << 1.0
      << 1.0 << "Dose rate (mGy/s)"
      << "column 1 \"X\"";
}

// The detected positions and values are copied before Choose changes the import. Each new value
// must then equal the old one times its factor, within a relative 1e-12, so an expected zero must
// match exactly.
void ImportDialogTest::overrideChangesPreview() {
  QFETCH(QString, file);
  QFETCH(QStringList, choices);
  QFETCH(double, position_factor);
  QFETCH(double, value_factor);
  QFETCH(QString, dose_axis);
  QFETCH(QString, summary_part);
  const QString path = FixturePath(file);
  ImportDialog dialog(path, FileBytes(path), quorvane::NumberFormat());
  QVERIFY(dialog.imported().has_value());
  const std::vector<double> positions = dialog.imported()->positions;
  const std::vector<double> values = dialog.imported()->values;
  Choose(dialog, choices);
  QVERIFY2(dialog.error_text().isEmpty(), qPrintable(dialog.error_text()));
  ExpectPreviewIsImport(dialog);
  const quorvane::ImportedProfile& now = *dialog.imported();
  QCOMPARE(now.positions.size(), positions.size());
  for (std::size_t i = 0; i < positions.size(); ++i) {
    QVERIFY(qAbs(now.positions[i] - positions[i] * position_factor) <=
            1e-12 * qAbs(positions[i] * position_factor));
    QVERIFY(qAbs(now.values[i] - values[i] * value_factor) <=
            1e-12 * qAbs(values[i] * value_factor));
  }
  QVERIFY2(SummaryText(dialog).contains(summary_part), qPrintable(SummaryText(dialog)));
  // The vertical axis attached to the preview series is the dose axis; its title names the
  // quantity.
  const auto axes = dialog.PreviewSeries->attachedAxes();
  const auto dose = std::find_if(axes.begin(), axes.end(), [](const QAbstractAxis* axis) {
    return axis->orientation() == Qt::Vertical;
  });
  QVERIFY(dose != axes.end());
  QCOMPARE((*dose)->titleText(), dose_axis);
}

// Each row gives choices that cause a refusal, a fragment of its message, and choices that mend
// it. The probe rows go in steps: no table speed, then too many samples (1025 is the limit), then
// a coarser spacing that averages the samples.
void ImportDialogTest::refusalShownAndMended_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QStringList>("refused_choices");
  QTest::addColumn<QString>("message_part");
  QTest::addColumn<QStringList>("mending_choices");
  QTest::newRow("decimal point in a decimal-comma file")
      << "german_excel_semicolon.csv" << QStringList{"ImportDecimal=."}
      << "is not a number with the decimal mark '.'" << QStringList{"ImportDecimal=,"};
  QTest::newRow("comma for both delimiter and decimal mark")
      << "german_excel_semicolon.csv" << QStringList{"ImportDelimiter=,", "ImportDecimal=,"}
      << "needs a delimiter other than" << QStringList{"ImportDelimiter=;"};
  QTest::newRow("one column given without the other")
      << "image_tool_xy.csv" << QStringList{"ImportPositionColumn=1"} << "both"
      << QStringList{"ImportDoseColumn=2"};
  QTest::newRow("no such column") << "image_tool_xy.csv"
                                  << QStringList{"ImportPositionColumn=1", "ImportDoseColumn=5"}
                                  << "no column 5" << QStringList{"ImportDoseColumn=2"};
  QTest::newRow("a spacing that is no number")
      << "positions_cm.txt" << QStringList{"ImportSpacing=half"} << "Spacing (mm): 'half'"
      << QStringList{"ImportSpacing=0.5"};
  // A 1 kHz probe recording: times need the recorded scan's table speed,
  // then 1501 samples 0.08 mm apart exceed the table, then a coarser
  // spacing averages them.
  QTest::newRow("probe recording without the table speed")
      << "probe_1khz_ms_ugy.txt" << QStringList{} << "table speed of the recorded scan"
      << kAcquisition + QStringList{"ImportSpacing=0.5"};
  QTest::newRow("probe recording beyond 1025 samples")
      << "probe_1khz_ms_ugy.txt" << kAcquisition << "1025" << QStringList{"ImportSpacing=0.5"};
  QTest::newRow("acquisition without its beam width")
      << "probe_1khz_ms_ugy.txt"
      << QStringList{"ImportSpeedFromAcquisition=on", "ImportAcquisitionPitch=1",
                     "ImportAcquisitionRotationTime=0.5", "ImportSpacing=0.5"}
      << "beam width" << QStringList{"ImportAcquisitionBeamWidth=40"};
}

// Both steps run on one dialog, so the mending choices are added to the refused ones. The dialog
// must recover without being reopened.
void ImportDialogTest::refusalShownAndMended() {
  QFETCH(QString, file);
  QFETCH(QStringList, refused_choices);
  QFETCH(QString, message_part);
  QFETCH(QStringList, mending_choices);
  const QString path = FixturePath(file);
  ImportDialog dialog(path, FileBytes(path), quorvane::NumberFormat());
  Choose(dialog, refused_choices);
  ExpectRefused(dialog, message_part);
  // While refused, the first delimiter item reads plain "Detected", without the value shown as
  // "Detected: X" in detectedSettings.
  QCOMPARE(dialog.DelimiterChoice->itemText(0), QStringLiteral("Detected"));
  Choose(dialog, mending_choices);
  QVERIFY2(dialog.error_text().isEmpty(), qPrintable(dialog.error_text()));
  QVERIFY(dialog.OkButton()->isEnabled());
  ExpectPreviewIsImport(dialog);
}

// Each row gives the dialog choices, the quorvane-calc options that mean the same, the quantity
// the window must end with, a fragment of the resampling text, and whether the slice fields are
// filled.
void ImportDialogTest::okFillsTableAndDraws_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QStringList>("choices");
  QTest::addColumn<QStringList>("options");
  QTest::addColumn<ProfileQuantity>("quantity");
  QTest::addColumn<QString>("resampling");
  QTest::addColumn<bool>("slice_fields");
  QTest::newRow("German spreadsheet, as detected")
      << "german_excel_semicolon.csv" << QStringList{} << QStringList{}
      << ProfileQuantity::kDoseRate << "none" << true;
  QTest::newRow("German spreadsheet, no slice fields given")
      << "german_excel_semicolon.csv" << QStringList{} << QStringList{}
      << ProfileQuantity::kDoseRate << "none" << false;
  QTest::newRow("1 kHz probe recording, averaged onto 0.5 mm")
      << "probe_1khz_ms_ugy.txt" << kAcquisition + QStringList{"ImportSpacing=0.5"}
      << kAcquisitionOptions + QStringList{"--spacing", "0.5"} << ProfileQuantity::kDoseRate
      << "mean of the samples" << true;
  QTest::newRow("unequal steps, centred")
      << "unequal_edges.txt" << QStringList{"ImportCentre=on"} << QStringList{"--centre"}
      << ProfileQuantity::kDoseRate << "linear interpolation" << true;
  QTest::newRow("gray values: relative")
      << "image_tool_distance_gray.csv" << QStringList{} << QStringList{}
      << ProfileQuantity::kRelative << "linear interpolation" << true;
  QTest::newRow("doses per rotation in cm")
      << "positions_cm.txt" << QStringList{"ImportDoseUnit=mGy", "ImportSpacing=0.5"}
      << QStringList{"--dose-unit", "mGy", "--spacing", "0.5"} << ProfileQuantity::kDosePerRotation
      << "mean of the samples" << true;
}

// EditSW and EditSN are preset to 10 and 2, so that a row without slice fields can show they were
// kept. The presenter acts as the user: it makes the choices in the window's locale, notes the
// resampling text, and accepts exactly when OK is enabled.
void ImportDialogTest::okFillsTableAndDraws() {
  QFETCH(QString, file);
  QFETCH(QStringList, choices);
  QFETCH(QStringList, options);
  QFETCH(ProfileQuantity, quantity);
  QFETCH(QString, resampling);
  QFETCH(bool, slice_fields);
  const QString path = FixturePath(file);
  WindowFixture fixture;
  MainWindow& window = fixture.window();
  TForm1& form = fixture.form();
  const quorvane::NumberFormat& format = form.number_format();
  form.EditSW->setText(QStringLiteral("10"));
  form.EditSN->setText(QStringLiteral("2"));
  const QStringList slices =
      slice_fields ? QStringList{"ImportSliceWidth=5", "ImportSliceNumber=4"} : QStringList{};
  // The quantity before is another one, so that the import must set it.
  window.readouts_panel().SetQuantity(quantity == ProfileQuantity::kRelative
                                          ? ProfileQuantity::kDoseRate
                                          : ProfileQuantity::kRelative);
  QString shown_resampling;
  // The lambda captures by reference, and its results are read right after OfferImport, so the
  // test relies on the presenter running during that call.
  window.set_import_presenter([&](ImportDialog& dialog) {
    Choose(dialog, InLocale(choices, format) + slices);
    shown_resampling = dialog.ResamplingText->text();
    return dialog.OkButton()->isEnabled();
  });
  window.OfferImport(path);
  QVERIFY(fixture.shown_errors().empty());
  QVERIFY2(shown_resampling.contains(resampling), qPrintable(shown_resampling));

  // The oracle: quorvane-calc import's profile file of the same file and
  // options (in the same locale), headed by the slice fields' line when
  // they are given.
  QProcess calc;
  const QStringList slice_options =
      slice_fields ? QStringList{"--slice-width", "5", "--slice-number", "4"} : QStringList{};
  // QUORVANE_CALC_PATH names the quorvane-calc program. It runs in the same locale, so its options
  // and output carry the window's decimal separator.
  calc.start(QStringLiteral(QUORVANE_CALC_PATH),
             QStringList{"import", path} + slice_options + InLocale(options, format));
  QVERIFY(calc.waitForFinished(30000));
  QCOMPARE(calc.exitCode(), 0);
  // Splitting on '\n' leaves an empty last item after the final newline; that item and any other
  // trailing empty lines are dropped below.
  QStringList lines = QString::fromUtf8(calc.readAllStandardOutput()).split(QLatin1Char('\n'));
  if (slice_fields) QCOMPARE(lines.takeFirst(), QStringLiteral("5\t4"));
  while (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();

  // One grid row and one drawn point for each line of the oracle's output.
  QCOMPARE(quorvane::PointCount(form), static_cast<std::int32_t>(lines.size()));
  const QList<QPointF> measured = form.Series1->points();
  QCOMPARE(measured.size(), lines.size());
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QStringList cells = lines[i].split(QLatin1Char('\t'));
    QCOMPARE(cells.size(), 2);
    // Row i + 1, because grid row 0 is the heading row and data starts at row 1.
    const auto row = static_cast<std::int32_t>(i + 1);
    QCOMPARE(quorvane::DecodeUtf8(form.CellText(quorvane::kPositionColumn, row)), cells[0]);
    QCOMPARE(quorvane::DecodeUtf8(form.CellText(quorvane::kDoseRateColumn, row)), cells[1]);
    // Each drawn point must equal the number parsed from the stored cell text with the window's
    // format, exactly. The curve is drawn from the texts written to the table.
    QCOMPARE(measured[i].x(),
             quorvane::ParseStoredNumber(quorvane::EncodeUtf8(cells[0]), form.number_format()));
    QCOMPARE(measured[i].y(),
             quorvane::ParseStoredNumber(quorvane::EncodeUtf8(cells[1]), form.number_format()));
  }
  QCOMPARE(form.Edit1->text(), path);
  // Slice fields not given keep their values, marked as carried over.
  QCOMPARE(form.EditSW->text(), slice_fields ? QStringLiteral("5") : QStringLiteral("10"));
  QCOMPARE(form.EditSN->text(), slice_fields ? QStringLiteral("4") : QStringLiteral("2"));
  QVERIFY(!form.EditFWHM->text().isEmpty());
  QCOMPARE(form.results_action(), QStringLiteral("Import"));
  QCOMPARE(form.table_file(), path);
  QVERIFY(!form.table_edited());
  QCOMPARE(window.readouts_panel().quantity(), quantity);
  // EditSW and EditSN are marked as carried over exactly when the import gave them no values.
  QCOMPARE(window.carried_over_fields().IsMarked(*form.EditSW), !slice_fields);
  QCOMPARE(window.carried_over_fields().IsMarked(*form.EditSN), !slice_fields);
  QVERIFY2(window.readouts_panel().measured_heading().contains(file),
           qPrintable(window.readouts_panel().measured_heading()));
}

// The two ways into the import: a dropped .csv and the menu action.
void ImportDialogTest::csvDropAndMenuOfferImport_data() {
  QTest::addColumn<bool>("drop");
  QTest::newRow("a .csv dropped on the path field") << true;
  QTest::newRow("File > Import...") << false;
}

// The presenter records the path it is offered and cancels. For the drop, the drag-enter on Edit1
// must be accepted before the drop is sent. For the menu, a stubbed file chooser returns the path
// and records its start folder, which must be the window's start folder.
void ImportDialogTest::csvDropAndMenuOfferImport() {
  QFETCH(bool, drop);
  const QString path = FixturePath(QStringLiteral("german_excel_semicolon.csv"));
  WindowFixture fixture;
  MainWindow& window = fixture.window();
  QVERIFY(fixture.ShowAndActivate());
  const QString edit1_before = window.form().Edit1->text();
  QStringList offered;
  window.set_import_presenter([&](ImportDialog& dialog) {
    offered.append(dialog.path());
    return false;  // cancelled: nothing changes
  });
  if (drop) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QWidget* target = window.form().Edit1;
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &dropped);
    QVERIFY(dropped.isAccepted());
  } else {
    QString start_folder;
    window.set_import_file_chooser([&](QWidget*, const QString& folder) {
      start_folder = folder;
      return std::optional<QString>(path);
    });
    window.import_action()->trigger();
    QCOMPARE(start_folder, window.start_folder().Path());
  }
  // QTRY_COMPARE processes events until the comparison holds or its timeout runs out, so the
  // dialog may also be offered from a queued call after the drop or trigger returns.
  QTRY_COMPARE(offered, QStringList{path});
  // A cancel leaves the window as it was; "Load" never saw the file.
  QCOMPARE(window.form().Edit1->text(), edit1_before);
  QVERIFY(fixture.shown_errors().empty());
  QCOMPARE(window.form().table_file(), QString());
}

// A file that cannot be read opens no dialog: the error box gives "Load"'s
// message for it.
void ImportDialogTest::unreadableFileShowsErrorBox() {
  // The presenter only records that it was called. A missing file must show one error box with the
  // text ErrorBoxText gives for kFileNotFound, and must leave no table file.
  WindowFixture fixture;
  bool dialog_shown = false;
  fixture.window().set_import_presenter([&](ImportDialog&) {
    dialog_shown = true;
    return true;
  });
  fixture.window().OfferImport(FixturePath(QStringLiteral("no_such_file.csv")));
  QVERIFY(!dialog_shown);
  QCOMPARE(fixture.shown_errors().size(), std::size_t{1});
  QCOMPARE(fixture.shown_errors().front().text,
           quorvane::DecodeUtf8(quorvane::ErrorBoxText(quorvane::messages::kFileNotFound)));
  QCOMPARE(fixture.form().table_file(), QString());
}

// The recorded scan's values come back in the next import's dialog, also
// after a restart (the same settings file); a cancelled dialog keeps none.
void ImportDialogTest::recordedScanKeptForTheNextImport() {
  // Each fixture uses one settings file in a temporary folder. The first import takes the recorded
  // scan and a spacing and is accepted. The second chooses a given table speed of 99 and is
  // cancelled, so it must store nothing.
  const QString path = FixturePath(QStringLiteral("probe_1khz_ms_ugy.txt"));
  QTemporaryDir folder;
  const QString settings = folder.filePath(QStringLiteral("quorvane.ini"));
  {
    WindowFixture fixture(settings);
    const quorvane::NumberFormat& format = fixture.form().number_format();
    fixture.window().set_import_presenter([&format](ImportDialog& dialog) {
      Choose(dialog, InLocale(kAcquisition + QStringList{"ImportSpacing=0.5"}, format));
      return true;
    });
    fixture.window().OfferImport(path);
    QVERIFY(fixture.shown_errors().empty());
    QCOMPARE(fixture.form().table_file(), path);
    fixture.window().set_import_presenter([](ImportDialog& dialog) {
      Choose(dialog, QStringList{"ImportSpeedGiven=on", "ImportTableSpeed=99"});
      return false;
    });
    fixture.window().OfferImport(path);
  }
  // A new fixture on the same settings file stands for a restart; its presenter reads the
  // recorded-scan fields and cancels.
  WindowFixture restarted(settings);
  QStringList shown;
  bool from_acquisition = false;
  QString error;
  restarted.window().set_import_presenter([&](ImportDialog& dialog) {
    shown = {dialog.AcquisitionPitch->text(), dialog.AcquisitionRotationTime->text(),
             dialog.AcquisitionBeamWidth->text(), dialog.TableSpeed->text()};
    from_acquisition = dialog.SpeedFromAcquisition->isChecked();
    error = dialog.error_text();
    return false;
  });
  restarted.window().OfferImport(path);
  // The pitch, rotation time and beam width come back in the window's locale, and the table speed
  // stays empty. The cancelled 99 therefore left no trace.
  QCOMPARE(shown, InLocale({"1", "0.5", "40", ""}, restarted.form().number_format()));
  QVERIFY(from_acquisition);
  // Only the spacing is not kept: the refusal names the limit.
  QVERIFY2(error.contains(QStringLiteral("1025")), qPrintable(error));
}

QTEST_MAIN(ImportDialogTest)
#include "import_dialog_test.moc"
