/*
 * Shows a file's first lines beside the choices of the import options and reruns the whole import
 * on every change, so that the summary, the detected values and the preview chart always follow
 * the current choices. The constructor builds the file side, the choices and the preview, then
 * connects every choice to Update and calls it once, so the dialog opens on the result of the
 * defaults. Update turns Choices into options and imports bytes_. A success fills the summary, the
 * chart and the resampling text and enables OK; a refusal empties them, shows the error and
 * disables OK. The recorded scan's fields go to and from QSettings through two methods; the slice
 * fields are only read back.
 */
#include "app/import/import_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <utility>

#include "app/common/utf8_text.h"
#include "app/common/window_language.h"
#include "app/form/caught_error.h"
#include "app/import/import_summary.h"
#include "app/readouts/quantity_captions.h"
#include "errors/error_box_text.h"
#include "import/text_encoding.h"
#include "import/text_lines.h"

namespace quorvane {
namespace {

// The dose units the choice offers; any other the header may name is
// still detected.
constexpr std::array kDoseUnitNames = {"mGy/s", "uGy/s",  "nGy/s", "Gy/s", "mGy/min",
                                       "mGy/h", "Gy/min", "mGy",   "uGy",  "relative"};
// Offered after the "Detected" entry in this order; each item carries the unit's name as its data,
// which Choices turns back with PositionUnitFromName.
constexpr std::array kPositionUnits = {PositionUnit::kMillimetre, PositionUnit::kCentimetre,
                                       PositionUnit::kMetre, PositionUnit::kSecond,
                                       PositionUnit::kMillisecond};

// The settings keys of the recorded scan.
const QString kSpeedFromAcquisitionKey = QStringLiteral("import/speedFromAcquisition");
const QString kTableSpeedKey = QStringLiteral("import/tableSpeed");
const QString kPitchKey = QStringLiteral("import/acquisitionPitch");
const QString kRotationTimeKey = QStringLiteral("import/acquisitionRotationTime");
const QString kBeamWidthKey = QStringLiteral("import/acquisitionBeamWidth");

// The file's first lines, numbered, a TAB shown as an arrow so that the
// delimiter can be seen.
QString FirstLinesText(const std::string& bytes) {
  // The bytes are decoded and split into text lines before any is shown; the preview is built once
  // and does not follow the choices.
  const DecodedText decoded = DecodeText(bytes);
  const std::vector<std::string_view> lines = SplitLines(decoded.text);
  // A file of 3 lines shows all 3 lines, and no note is added after them.
  const int shown = std::min<int>(static_cast<int>(lines.size()), ImportDialog::kShownLines);
  QStringList numbered;
  for (int i = 0; i < shown; ++i) {
    QString line = DecodeUtf8(lines[static_cast<std::size_t>(i)]);
    line.replace(QLatin1Char('\t'), QStringLiteral(" \u2192 "));
    numbered.append(QStringLiteral("%1  %2").arg(i + 1, 3).arg(line));
  }
  // The count note appears only when lines were cut, and it gives the file's full line count.
  if (static_cast<int>(lines.size()) > shown) {
    numbered.append(ImportDialog::tr("     ... %1 lines in all").arg(lines.size()));
  }
  return numbered.join(QLatin1Char('\n'));
}

// TAB and spaces in words, ";" and "," as they are.
QString DelimiterCaption(Delimiter delimiter) {
  // Semicolon and comma fall through to DelimiterName's text, which is shown as it is.
  switch (delimiter) {
    case Delimiter::kTab:
      return ImportDialog::tr("TAB");
    case Delimiter::kSpaces:
      return ImportDialog::tr("spaces");
    case Delimiter::kSemicolon:
    case Delimiter::kComma:
      break;
  }
  return DecodeUtf8(DelimiterName(delimiter));
}

QLineEdit* NumberField(QWidget* parent, const QString& name, const QString& placeholder) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  field->setPlaceholderText(placeholder);
  return field;
}

// A field with its unit after it.
QWidget* WithUnit(QLineEdit* field, const QString& unit) {
  // The row is parented to the field's parent, and adding the field to the row's layout reparents
  // the field into the row, so field and unit label move and lay out together.
  auto* row = new QWidget(field->parentWidget());
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(field);
  layout->addWidget(new QLabel(unit, row));
  return row;
}

// Both cells are HTML-escaped, so a header name or unit holding "<" or "&" shows literally in the
// rich-text label.
QString SummaryHtml(const std::vector<SummaryRow>& rows) {
  QString html = QStringLiteral("<table cellspacing=\"2\">");
  for (const SummaryRow& row : rows) {
    html += QStringLiteral("<tr><td><b>%1</b>&nbsp;&nbsp;</td><td>%2</td></tr>")
                .arg(row.subject.toHtmlEscaped(), row.value.toHtmlEscaped());
  }
  return html + QStringLiteral("</table>");
}

}  // namespace

// The file side and the choices share row 0 at a 3:2 width, the preview spans row 1 and takes the
// spare height, and the error and the buttons lie below it.
ImportDialog::ImportDialog(const QString& path, std::string bytes, const NumberFormat& format,
                           QWidget* parent)
    : QDialog(parent), path_(path), bytes_(std::move(bytes)), format_(format) {
  setObjectName(QStringLiteral("ImportDialog"));
  setWindowTitle(tr("Import %1").arg(QFileInfo(path).fileName()));
  auto* layout = new QGridLayout(this);
  layout->addWidget(CreateFileSide(), 0, 0);
  layout->addWidget(CreateChoices(), 0, 1);
  layout->addWidget(CreatePreview(), 1, 0, 1, 2);
  // Every widget must exist before ConnectChoices and Update run, because Update reaches the
  // summary, the chart, the error label and the OK button.
  Error = new QLabel(this);
  Error->setObjectName(QStringLiteral("ImportError"));
  Error->setWordWrap(true);
  Error->setStyleSheet(QStringLiteral("color: #b00020;"));
  layout->addWidget(Error, 2, 0, 1, 2);
  Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // OkButton looks the button up in Buttons, so this needs Buttons created just above.
  OkButton()->setText(tr("Import into the table"));
  connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(Buttons, 3, 0, 1, 2);
  layout->setColumnStretch(0, 3);
  layout->setColumnStretch(1, 2);
  layout->setRowStretch(1, 1);
  // Connecting first and then updating once makes the opening view match what any later change
  // would show.
  ConnectChoices();
  Update();
}

QWidget* ImportDialog::CreateFileSide() {
  auto* side = new QWidget(this);
  auto* layout = new QVBoxLayout(side);
  layout->setContentsMargins(0, 0, 0, 0);
  // The full path is shown with the platform's separators and can be selected and copied.
  auto* file = new QLabel(QDir::toNativeSeparators(path_), side);
  file->setTextInteractionFlags(Qt::TextSelectableByMouse);
  file->setWordWrap(true);
  layout->addWidget(new QLabel(tr("<b>First lines of the file</b>"), side));
  layout->addWidget(file);
  FirstLines = new QPlainTextEdit(side);
  FirstLines->setObjectName(QStringLiteral("ImportFirstLines"));
  FirstLines->setReadOnly(true);
  FirstLines->setLineWrapMode(QPlainTextEdit::NoWrap);
  FirstLines->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // The first lines are set once here; the choices do not change them.
  FirstLines->setPlainText(FirstLinesText(bytes_));
  layout->addWidget(FirstLines, 1);
  auto* detected = new QGroupBox(tr("Detected"), side);
  auto* detected_layout = new QVBoxLayout(detected);
  Summary = new QLabel(detected);
  Summary->setObjectName(QStringLiteral("ImportSummary"));
  Summary->setTextFormat(Qt::RichText);
  Summary->setWordWrap(true);
  Summary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
  detected_layout->addWidget(Summary);
  layout->addWidget(detected, 1);
  return side;
}

QWidget* ImportDialog::CreateChoices() {
  auto* side = new QWidget(this);
  auto* layout = new QVBoxLayout(side);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(CreateTableChoices());
  layout->addWidget(CreateScanChoices());
  layout->addWidget(CreateProfileChoices());
  layout->addStretch(1);
  return side;
}

QWidget* ImportDialog::CreateTableChoices() {
  auto* box = new QGroupBox(tr("Columns and units"), this);
  auto* form = new QFormLayout(box);
  DelimiterChoice = new QComboBox(box);
  DelimiterChoice->setObjectName(QStringLiteral("ImportDelimiter"));
  // Item 0 carries no data and means "let the import detect it"; Choices treats only an index
  // above 0 as a choice, and ShowDetectedInChoices rewrites this item's text.
  DelimiterChoice->addItem(tr("Detected"));
  for (const Delimiter delimiter : kAllDelimiters) {
    // The data is the delimiter's name, which Choices turns back with DelimiterFromName.
    DelimiterChoice->addItem(DelimiterCaption(delimiter), DecodeUtf8(DelimiterName(delimiter)));
  }
  form->addRow(tr("Delimiter"), DelimiterChoice);
  DecimalChoice = new QComboBox(box);
  DecimalChoice->setObjectName(QStringLiteral("ImportDecimal"));
  DecimalChoice->addItem(tr("Detected"));
  // The data is the mark itself; Choices takes its first character.
  DecimalChoice->addItem(tr(". (point)"), QStringLiteral("."));
  DecimalChoice->addItem(tr(", (comma)"), QStringLiteral(","));
  form->addRow(tr("Decimal mark"), DecimalChoice);
  PositionColumn = NumberField(box, QStringLiteral("ImportPositionColumn"), tr("detected"));
  PositionColumn->setToolTip(tr("A column number from 1, or the column's name in the header"));
  form->addRow(tr("Position column"), PositionColumn);
  DoseColumn = NumberField(box, QStringLiteral("ImportDoseColumn"), tr("detected"));
  DoseColumn->setToolTip(PositionColumn->toolTip());
  form->addRow(tr("Dose column"), DoseColumn);
  PositionUnitChoice = new QComboBox(box);
  PositionUnitChoice->setObjectName(QStringLiteral("ImportPositionUnit"));
  PositionUnitChoice->addItem(tr("Detected"));
  for (const PositionUnit unit : kPositionUnits) {
    const QString name = DecodeUtf8(PositionUnitName(unit));
    PositionUnitChoice->addItem(name, name);
  }
  form->addRow(tr("Position unit"), PositionUnitChoice);
  DoseUnitChoice = new QComboBox(box);
  DoseUnitChoice->setObjectName(QStringLiteral("ImportDoseUnit"));
  DoseUnitChoice->addItem(tr("Detected"));
  for (const char* name : kDoseUnitNames) {
    // Each name is both the shown text and the data that DoseUnitFromName reads back in Choices.
    DoseUnitChoice->addItem(QString::fromLatin1(name), QString::fromLatin1(name));
  }
  DoseUnitChoice->setToolTip(
      tr("A dose rate (mGy/s ...), a dose per rotation (mGy, uGy) or relative values (gray "
         "values, uncalibrated): the readouts follow it"));
  form->addRow(tr("Dose unit"), DoseUnitChoice);
  return box;
}

QWidget* ImportDialog::CreateScanChoices() {
  auto* box = new QGroupBox(tr("Recorded scan (positions in s or ms)"), this);
  auto* outer = new QVBoxLayout(box);
  auto* note = new QLabel(
      tr("A probe recording under a moving table gives times: position = table speed x time. "
         "The table speed is that of the scan recorded, not of the scan to simulate: "
         "pitch x beam width / rotation time."),
      box);
  note->setWordWrap(true);
  outer->addWidget(note);
  auto* layout = new QGridLayout();
  outer->addLayout(layout);
  SpeedGiven = new QRadioButton(tr("Table speed"), box);
  SpeedGiven->setObjectName(QStringLiteral("ImportSpeedGiven"));
  // The typed speed is the way taken until the user picks the other. Both radio buttons share the
  // box as their parent and go into speed_source_, so checking one unchecks the other.
  SpeedGiven->setChecked(true);
  TableSpeed = NumberField(box, QStringLiteral("ImportTableSpeed"), QString());
  layout->addWidget(SpeedGiven, 0, 0);
  layout->addWidget(WithUnit(TableSpeed, tr("mm/s")), 0, 1);
  SpeedFromAcquisition = new QRadioButton(tr("From the scan:"), box);
  SpeedFromAcquisition->setObjectName(QStringLiteral("ImportSpeedFromAcquisition"));
  layout->addWidget(SpeedFromAcquisition, 1, 0, 1, 2);
  speed_source_.addButton(SpeedGiven);
  speed_source_.addButton(SpeedFromAcquisition);
  AcquisitionPitch = NumberField(box, QStringLiteral("ImportAcquisitionPitch"), QString());
  AcquisitionRotationTime =
      NumberField(box, QStringLiteral("ImportAcquisitionRotationTime"), QString());
  AcquisitionBeamWidth = NumberField(box, QStringLiteral("ImportAcquisitionBeamWidth"), QString());
  AcquisitionBeamWidth->setToolTip(tr("The nominal beam width: slice width x slice number"));
  const std::array<std::pair<QString, QWidget*>, 3> scan = {{
      {tr("    Pitch"), AcquisitionPitch},
      {tr("    Rotation time"), WithUnit(AcquisitionRotationTime, tr("s"))},
      {tr("    Beam width"), WithUnit(AcquisitionBeamWidth, tr("mm"))},
  }};
  // The scan fields go below the two radio rows, in rows 2 to 4, with their captions in column 0
  // and their fields in column 1.
  int row = 2;
  for (const auto& [caption, field] : scan) {
    layout->addWidget(new QLabel(caption, box), row, 0);
    layout->addWidget(field, row++, 1);
  }
  return box;
}

QWidget* ImportDialog::CreateProfileChoices() {
  auto* box = new QGroupBox(tr("Profile"), this);
  auto* form = new QFormLayout(box);
  Spacing = NumberField(box, QStringLiteral("ImportSpacing"), tr("the median step"));
  form->addRow(tr("Spacing"), WithUnit(Spacing, tr("mm")));
  Centre = new QCheckBox(tr("Put 0 at the half-maximum centre"), box);
  Centre->setObjectName(QStringLiteral("ImportCentre"));
  form->addRow(Centre);
  // The slice fields are not connected to Update and are not part of Choices; they are read back
  // only through slice_width and slice_number.
  SliceWidth = NumberField(box, QStringLiteral("ImportSliceWidth"), QString());
  form->addRow(tr("Slice width"), WithUnit(SliceWidth, tr("mm")));
  SliceNumber = NumberField(box, QStringLiteral("ImportSliceNumber"), QString());
  form->addRow(tr("Slice number"), SliceNumber);
  auto* note = new QLabel(tr("Slice width and number go into the slice fields when given."), box);
  note->setWordWrap(true);
  form->addRow(note);
  return box;
}

QWidget* ImportDialog::CreatePreview() {
  auto* box = new QGroupBox(tr("The profile the import gives"), this);
  auto* layout = new QVBoxLayout(box);
  // The chart has no parent here; the chart view it is given to takes it over. The series and axes
  // are the chart's children.
  auto* chart = new QChart();
  chart->legend()->hide();
  chart->setMargins(QMargins(4, 4, 4, 4));
  PreviewSeries = new QLineSeries(chart);
  chart->addSeries(PreviewSeries);
  auto* x = new QValueAxis(chart);
  x->setTitleText(tr("Position (mm)"));
  auto* y = new QValueAxis(chart);
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  // The axes are attached after they are added to the chart; PlotPreview finds them again through
  // attachedAxes.
  PreviewSeries->attachAxis(x);
  PreviewSeries->attachAxis(y);
  Preview = new QChartView(chart, box);
  Preview->setObjectName(QStringLiteral("ImportPreview"));
  Preview->setRenderHint(QPainter::Antialiasing);
  Preview->setMinimumHeight(200);
  layout->addWidget(Preview, 1);
  ResamplingText = new QLabel(box);
  ResamplingText->setObjectName(QStringLiteral("ImportResampling"));
  ResamplingText->setWordWrap(true);
  layout->addWidget(ResamplingText);
  return box;
}

void ImportDialog::ConnectChoices() {
  // Any change of a choice reruns the whole import through Update.
  for (QComboBox* choice : {DelimiterChoice, DecimalChoice, PositionUnitChoice, DoseUnitChoice}) {
    connect(choice, &QComboBox::currentIndexChanged, this, &ImportDialog::Update);
  }
  for (QLineEdit* field : {PositionColumn, DoseColumn, TableSpeed, AcquisitionPitch,
                           AcquisitionRotationTime, AcquisitionBeamWidth, Spacing}) {
    connect(field, &QLineEdit::textChanged, this, &ImportDialog::Update);
  }
  connect(Centre, &QCheckBox::toggled, this, &ImportDialog::Update);
  // Only SpeedGiven's toggle is connected: checking either radio button toggles SpeedGiven, so
  // this one signal covers both directions.
  connect(SpeedGiven, &QRadioButton::toggled, this, &ImportDialog::Update);
  // Typing a value picks its way of giving the table speed.
  connect(TableSpeed, &QLineEdit::textEdited, this, [this] { SpeedGiven->setChecked(true); });
  for (QLineEdit* field : {AcquisitionPitch, AcquisitionRotationTime, AcquisitionBeamWidth}) {
    connect(field, &QLineEdit::textEdited, this,
            [this] { SpeedFromAcquisition->setChecked(true); });
  }
}

ImportChoices ImportDialog::Choices() const {
  ImportChoices choices;
  // Index 0 is "Detected", so the optional stays empty and the import detects the delimiter.
  if (DelimiterChoice->currentIndex() > 0) {
    choices.delimiter = DelimiterFromName(EncodeUtf8(DelimiterChoice->currentData().toString()));
  }
  if (DecimalChoice->currentIndex() > 0) {
    choices.decimal_mark = DecimalChoice->currentData().toString().at(0).toLatin1();
  }
  choices.position_column = PositionColumn->text();
  choices.dose_column = DoseColumn->text();
  if (PositionUnitChoice->currentIndex() > 0) {
    choices.position_unit =
        PositionUnitFromName(EncodeUtf8(PositionUnitChoice->currentData().toString()));
  }
  if (DoseUnitChoice->currentIndex() > 0) {
    choices.dose_unit = DoseUnitFromName(EncodeUtf8(DoseUnitChoice->currentData().toString()));
  }
  choices.speed_from_acquisition = SpeedFromAcquisition->isChecked();
  // The captions are translated because they appear in the refusal of a number that does not read.
  choices.table_speed = {tr("Table speed (mm/s)"), TableSpeed->text()};
  choices.acquisition_pitch = {tr("Pitch"), AcquisitionPitch->text()};
  choices.acquisition_rotation_time = {tr("Rotation time (s)"), AcquisitionRotationTime->text()};
  choices.acquisition_beam_width = {tr("Beam width (mm)"), AcquisitionBeamWidth->text()};
  choices.spacing = {tr("Spacing (mm)"), Spacing->text()};
  choices.centre = Centre->isChecked();
  return choices;
}

void ImportDialog::Update() {
  std::optional<ImportedProfile> imported;
  // CaughtError catches an error from the option conversion or from the import and returns its
  // error box text in the window's language; imported is then left empty.
  const std::optional<std::string> error = CaughtError(
      [this, &imported] {
        imported = ImportProfile(bytes_, ToImportOptions(Choices(), format_), format_);
      },
      TranslatedLanguage());
  if (error.has_value()) {
    // The error box's text already, in the window's language.
    ShowRefusal(DecodeUtf8(*error));
  } else {
    // No error means the lambda ran to its end, so imported holds the result here.
    ShowImported(*imported);
  }
  // imported_ is replaced even on a refusal, so after one it holds no profile.
  imported_ = std::move(imported);
}

void ImportDialog::ShowImported(const ImportedProfile& imported) {
  Summary->setText(SummaryHtml(ImportSummary(imported.report, format_)));
  ShowDetectedInChoices(&imported.report);
  PlotPreview(&imported);
  ResamplingText->setText(tr("Resampling: %1").arg(ResamplingStatement(imported.report, format_)));
  Error->clear();
  OkButton()->setEnabled(true);
}

void ImportDialog::ShowRefusal(const QString& message) {
  Summary->setText(tr("Nothing imported: the import stops at the error below."));
  ShowDetectedInChoices(nullptr);
  PlotPreview(nullptr);
  ResamplingText->clear();
  Error->setText(message);
  OkButton()->setEnabled(false);
}

// "Detected" names what it found, so that overriding it is a choice made
// knowingly; while the import is refused it names nothing.
void ImportDialog::ShowDetectedInChoices(const ImportReport* report) {
  // An empty finding leaves the plain "Detected", as while the import is refused.
  const auto detected = [](const QString& found) {
    return found.isEmpty() ? tr("Detected") : tr("Detected: %1").arg(found);
  };
  QString delimiter;
  QString decimal;
  QString position_unit;
  QString dose_unit;
  if (report != nullptr) {
    delimiter = DelimiterCaption(report->delimiter);
    decimal = QString(QChar::fromLatin1(report->decimal_mark));
    position_unit = DecodeUtf8(PositionUnitName(report->units.position));
    dose_unit = DecodeUtf8(report->units.dose.name);
    // The placeholder shows the column the import picked; it is visible only while the field is
    // empty.
    PositionColumn->setPlaceholderText(tr("detected: %1").arg(report->position_column));
    DoseColumn->setPlaceholderText(tr("detected: %1").arg(report->dose_column));
  } else {
    PositionColumn->setPlaceholderText(tr("detected"));
    DoseColumn->setPlaceholderText(tr("detected"));
  }
  // Only the text of item 0 changes, not the current index, so no Update follows from here.
  DelimiterChoice->setItemText(0, detected(delimiter));
  DecimalChoice->setItemText(0, detected(decimal));
  PositionUnitChoice->setItemText(0, detected(position_unit));
  DoseUnitChoice->setItemText(0, detected(dose_unit));
}

void ImportDialog::PlotPreview(const ImportedProfile* imported) {
  QList<QPointF> points;
  // A refused import or an empty profile shows empty axes from 0 to 1.
  double low_x = 0;
  double high_x = 1;
  double low_y = 0;
  double high_y = 1;
  // The values are read at the same index as the positions.
  if (imported != nullptr && !imported->positions.empty()) {
    const auto [least_x, most_x] =
        std::minmax_element(imported->positions.begin(), imported->positions.end());
    const auto [least_y, most_y] =
        std::minmax_element(imported->values.begin(), imported->values.end());
    low_x = *least_x;
    high_x = *most_x;
    // The dose axis starts at 0 unless a value lies below it: values from 2 to 10 give 0 to 10,
    // and values from -1 to 5 give -1 to 5.
    low_y = std::min(0.0, *least_y);
    // When no value rises above the low end, as with all values 0, the axis runs to low + 1, so
    // its range is never empty.
    high_y = *most_y > low_y ? *most_y : low_y + 1;
    points.reserve(static_cast<qsizetype>(imported->positions.size()));
    for (std::size_t i = 0; i < imported->positions.size(); ++i) {
      points.append(QPointF(imported->positions[i], imported->values[i]));
    }
  }
  // The old points are removed before the axes change and the new ones are set after the ranges,
  // so no point is drawn against the previous ranges.
  PreviewSeries->clear();
  const QList<QAbstractAxis*> axes = PreviewSeries->attachedAxes();
  for (QAbstractAxis* axis : axes) {
    auto* value_axis = qobject_cast<QValueAxis*>(axis);
    if (value_axis == nullptr) continue;
    // The positions span exactly the profile's range; the doses run from 0
    // (or below) to a round maximum.
    if (axis->orientation() == Qt::Horizontal) {
      // A profile whose positions are all equal gets a one-unit range from that position.
      value_axis->setRange(low_x, high_x > low_x ? high_x : low_x + 1);
    } else {
      value_axis->setRange(low_y, high_y);
      // Nice numbers round the ends outwards, so the top of the dose axis lands on a round value
      // above the maximum.
      value_axis->applyNiceNumbers();
      value_axis->setTitleText(
          imported != nullptr ? DoseAxisTitle(imported->report.units.dose.quantity) : QString());
    }
  }
  PreviewSeries->replace(points);
}

QPushButton* ImportDialog::OkButton() const { return Buttons->button(QDialogButtonBox::Ok); }

// The text is only trimmed, not parsed; empty means not given.
std::optional<QString> ImportDialog::slice_width() const {
  const QString text = SliceWidth->text().trimmed();
  return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

std::optional<QString> ImportDialog::slice_number() const {
  const QString text = SliceNumber->text().trimmed();
  return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// The placeholders show the form's current values, as "now 2.5"; an empty value shows no
// placeholder.
void ImportDialog::ShowCurrentSliceFields(const QString& slice_width, const QString& slice_number) {
  const auto now = [](const QString& text) {
    return text.isEmpty() ? QString() : tr("now %1").arg(text);
  };
  SliceWidth->setPlaceholderText(now(slice_width));
  SliceNumber->setPlaceholderText(now(slice_number));
}

// Each setText fires textChanged and so reruns Update. A missing key reads as empty text and
// false, which selects the typed table speed.
void ImportDialog::RestoreScanChoices(const QSettings& settings) {
  TableSpeed->setText(settings.value(kTableSpeedKey).toString());
  AcquisitionPitch->setText(settings.value(kPitchKey).toString());
  AcquisitionRotationTime->setText(settings.value(kRotationTimeKey).toString());
  AcquisitionBeamWidth->setText(settings.value(kBeamWidthKey).toString());
  (settings.value(kSpeedFromAcquisitionKey).toBool() ? SpeedFromAcquisition : SpeedGiven)
      ->setChecked(true);
}

// The fields are kept as typed, not parsed, so text that does not read comes back unchanged next
// time.
void ImportDialog::KeepScanChoices(QSettings& settings) const {
  settings.setValue(kTableSpeedKey, TableSpeed->text());
  settings.setValue(kPitchKey, AcquisitionPitch->text());
  settings.setValue(kRotationTimeKey, AcquisitionRotationTime->text());
  settings.setValue(kBeamWidthKey, AcquisitionBeamWidth->text());
  settings.setValue(kSpeedFromAcquisitionKey, SpeedFromAcquisition->isChecked());
}

}  // namespace quorvane
