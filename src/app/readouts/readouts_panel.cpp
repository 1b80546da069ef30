/*
 * Builds the readouts panel: a choice of what the profile's values are, with a rotation-time
 * field; headings and coloured bands; a table and a notes page in tabs; and an approach chart
 * below. The owner hands it the measured and accumulated readout tables, the typed pitch and the
 * number format. The Show, Clear and SetNumberFormat calls, and each edit of the quantity or the
 * rotation time, end in Render. Render rebuilds the grid from the held tables, sets the pitch,
 * spacing and rotation-time bands and flags the cells they speak of, gives the rows to the model,
 * spans the headings and rewrites the notes. Copy, the report and the cell accessors read the
 * texts back from the model.
 */
#include "app/readouts/readouts_panel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/chart/profile_chart.h"
#include "app/common/utf8_text.h"
#include "app/common/window_language.h"
#include "app/readouts/quantity_captions.h"
#include "app/readouts/readout_rows.h"
#include "errors/error.h"
#include "numbers/number_parse.h"
#include "numbers/number_text.h"
#include "readouts/dose_readouts.h"

namespace quorvane {
namespace {

constexpr int kApproachChartHeight = 170;
// kWarning is the model's flagged-cell orange, so a warning band and the cell it flags share a
// colour; carried-over notes have a colour of their own.
const QColor kWarning(255, 196, 120);
const QColor kCarriedOver(255, 236, 150);

// Plain text, so a heading or note with angle brackets shows as typed rather than as markup;
// selectable so it can be copied; wrapping so a long one grows downward instead of widening the
// panel.
QLabel* NewHeading(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setWordWrap(true);
  return label;
}

QLabel* NewBand(QWidget* parent, const QColor& colour) {
  // A band is a heading with a filled, bold look that stays hidden until SetBand gives it text;
  // without autoFillBackground the palette's Window colour would not be painted.
  QLabel* band = NewHeading(parent);
  band->setAutoFillBackground(true);
  QPalette palette = band->palette();
  palette.setColor(QPalette::Window, colour);
  band->setPalette(palette);
  QFont bold = band->font();
  bold.setBold(true);
  band->setFont(bold);
  band->setMargin(3);
  band->hide();
  return band;
}

void SetBand(QLabel& band, const QString& text) {
  band.setText(text);
  // Empty text hides the band, so a band with nothing to say takes no room in the layout.
  band.setVisible(!text.isEmpty());
}

// isHidden, not isVisible: the text is still read while the panel itself is off screen.
QString BandText(const QLabel& band) { return band.isHidden() ? QString() : band.text(); }

// Two pitches differ when they differ by more than a billionth: the feed a
// pitch gives is counted in whole samples, and one that lies within
// floating-point noise of a whole number of samples is that number (pitch 1
// on 0.1 mm samples of a 10 mm beam is 100 samples, though 10 / 0.1 is not
// exactly 100 in binary). Snapping a real fraction of a sample changes the
// pitch by far more.
bool PitchesDiffer(double effective, double typed) {
  // Relative tolerance: effective 1 against typed 1.0000000001 differ by 1e-10, under the 1e-9
  // bound, so they agree, while 1 against 1.05 differ. Two zeros agree, since 0 > 0 is false.
  return std::abs(effective - typed) > 1e-9 * std::max(std::abs(effective), std::abs(typed));
}

// The part of a sample spacing note that says the positions are not equally
// spaced: "not equally spaced: row 5 - row 4 is 0.6 mm, row 2 - row 1 is
// 0.5 mm"; empty where it says nothing of it.
QString UnequalSpacing(const std::optional<ReadoutTable>& table) {
  if (!table.has_value()) return QString();
  const Readout* spacing = table->Find("sample_spacing");
  if (spacing == nullptr) return QString();
  const QString note = DecodeUtf8(spacing->note);
  // The search uses the translated phrase, so it finds the part only in a note written in the same
  // language.
  const qsizetype start =
      note.indexOf(QCoreApplication::translate("Quorvane", "not equally spaced"));
  if (start < 0) return QString();
  // The part runs to the next "; " or to the end: for "A; not equally spaced: B; C" it gives "not
  // equally spaced: B".
  const qsizetype end = note.indexOf(QStringLiteral("; "), start);
  return note.mid(start, end < 0 ? -1 : end - start);
}

}  // namespace

ReadoutsPanel::ReadoutsPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ReadoutsPanel"));
  setMinimumWidth(kMinimumWidth);
  // The quantity widgets are made here because the layout below places them.
  CreateQuantityRow();
  measured_heading_ = NewHeading(this);
  accumulated_heading_ = NewHeading(this);
  slice_fields_note_ = NewBand(this, kCarriedOver);
  slice_fields_note_->setObjectName(QStringLiteral("SliceFieldsNote"));
  pitch_warning_ = NewBand(this, kWarning);
  spacing_warning_ = NewBand(this, kWarning);
  spacing_warning_->setObjectName(QStringLiteral("SpacingWarning"));
  rotation_time_note_ = NewBand(this, kCarriedOver);
  rotation_time_note_->setObjectName(QStringLiteral("RotationTimeNote"));

  CreateTable();
  notes_ = new QPlainTextEdit(this);
  notes_->setReadOnly(true);
  notes_->setFocusPolicy(Qt::ClickFocus);
  auto* tabs = new QTabWidget(this);
  tabs->setFocusPolicy(Qt::NoFocus);
  tabs->addTab(table_, QCoreApplication::translate("Quorvane", "Readouts"));
  tabs->addTab(notes_, QCoreApplication::translate("Quorvane", "Notes"));

  approach_chart_ = new ApproachChart(this);
  approach_chart_->setFixedHeight(kApproachChartHeight);

  auto* quantity_row = new QHBoxLayout();
  quantity_row->addWidget(
      new QLabel(QCoreApplication::translate("Quorvane", "Profile values"), this));
  quantity_row->addWidget(quantity_);
  quantity_row->addSpacing(8);
  quantity_row->addWidget(rotation_time_label_);
  quantity_row->addWidget(rotation_time_);
  quantity_row->addStretch(1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 4, 6, 4);
  layout->setSpacing(3);
  layout->addLayout(quantity_row);
  layout->addWidget(rotation_time_note_);
  layout->addWidget(measured_heading_);
  layout->addWidget(slice_fields_note_);
  layout->addWidget(accumulated_heading_);
  layout->addWidget(pitch_warning_);
  layout->addWidget(spacing_warning_);
  layout->addWidget(tabs, 1);
  layout->addWidget(approach_chart_);

  measured_heading_->setText(
      QCoreApplication::translate("Quorvane", "Measured: no profile drawn yet"));
  accumulated_heading_->setText(
      QCoreApplication::translate("Quorvane", "Accumulated: no CalMS or CalHS yet"));
  // Render comes last, as it reads the quantity choice, the rotation time, every band and the
  // table made above.
  Render();
}

// Reached with the mouse, as the table is: the designed Tab cycle of Form1
// stays as it is.
void ReadoutsPanel::CreateQuantityRow() {
  quantity_ = new QComboBox(this);
  quantity_->setObjectName(QStringLiteral("QuantityChoice"));
  quantity_->setFocusPolicy(Qt::ClickFocus);
  quantity_->setToolTip(QCoreApplication::translate(
      "Quorvane", "What the profile's second column holds; the readouts' units follow it"));
  for (const ProfileQuantity quantity : kProfileQuantities) {
    // Each item carries its quantity's number as data; quantity() and SetQuantity go through that
    // data, not through the item's index.
    quantity_->addItem(QuantityChoiceText(quantity), static_cast<int>(quantity));
  }
  rotation_time_label_ =
      new QLabel(QCoreApplication::translate("Quorvane", "Rotation time (s)"), this);
  rotation_time_ = new QLineEdit(this);
  rotation_time_->setObjectName(QStringLiteral("RotationTime"));
  rotation_time_->setFocusPolicy(Qt::ClickFocus);
  rotation_time_->setMaximumWidth(70);
  rotation_time_->setToolTip(QCoreApplication::translate(
      "Quorvane",
      "The exposure time of one rotation, in seconds: the dose-rate readouts "
      "times it are the dose per rotation, in mGy"));
  rotation_time_label_->setBuddy(rotation_time_);
  // Connected only after the items are added: the first addItem moves the current index from -1 to
  // 0, and a Render at that point would reach bands that are not made yet.
  connect(quantity_, &QComboBox::currentIndexChanged, this, [this] {
    emit quantityChanged();
    Render();
  });
  // textChanged also fires for a setText from code, so a restored rotation time is emitted and
  // rendered as well.
  connect(rotation_time_, &QLineEdit::textChanged, this, [this](const QString& text) {
    emit rotationTimeChanged(text);
    Render();
  });
}

void ReadoutsPanel::CreateTable() {
  table_ = new QTableView(this);
  table_->setObjectName(QStringLiteral("ReadoutsTable"));
  QHeaderView& header = *table_->horizontalHeader();
  // Sections start at the least width: the stretched unit column keeps its
  // first width as its least one, and the default of 100 pixels is more
  // than any unit needs.
  header.setDefaultSectionSize(header.minimumSectionSize());
  table_->setModel(&model_);
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setDefaultSectionSize(18);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table_->setWordWrap(false);
  table_->setTextElideMode(Qt::ElideNone);
  // Reached with the mouse: the designed Tab cycle of Form1 stays as it is.
  table_->setFocusPolicy(Qt::ClickFocus);
  QFont font = table_->font();
  font.setPixelSize(11);
  table_->setFont(font);
  // The model's heading font copies the table's 11-pixel font, so bold headings match the other
  // rows in size.
  model_.SetFont(font);
  // Every column as wide as its widest text: no name and no number is cut.
  // The unit column takes what is left; a panel narrower than the texts
  // scrolls sideways.
  for (const int column : {kQuantityColumn, kMeasuredColumn, kAccumulatedColumn, kUnitColumn}) {
    header.setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
  header.setStretchLastSection(true);

  auto* copy = new QAction(QCoreApplication::translate("Quorvane", "Copy"), table_);
  copy->setShortcut(QKeySequence::Copy);
  // WidgetShortcut: the Copy keys act only while the table has focus, and leave the keys to other
  // widgets otherwise.
  copy->setShortcutContext(Qt::WidgetShortcut);
  connect(copy, &QAction::triggered, this,
          [this] { QGuiApplication::clipboard()->setText(CopyText(false)); });
  auto* copy_all = new QAction(QCoreApplication::translate("Quorvane", "Copy whole table"), table_);
  connect(copy_all, &QAction::triggered, this,
          [this] { QGuiApplication::clipboard()->setText(CopyText(true)); });
  table_->addAction(copy);
  table_->addAction(copy_all);
  // A right-click shows the table's own actions, Copy and Copy whole table, as its menu.
  table_->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void ReadoutsPanel::ShowMeasured(const QString& heading, const ReadoutTable& table,
                                 const MeasuredProfile& profile) {
  // The table is copied into the panel, so later renders need nothing more from the caller.
  measured_ = table;
  measured_heading_->setText(heading);
  approach_chart_->Show(profile);
  Render();
}

void ReadoutsPanel::ClearMeasured(const QString& heading) {
  // Dropping the table leaves the next grid without measured values; the chart is emptied with it.
  measured_.reset();
  measured_heading_->setText(heading);
  approach_chart_->Clear();
  Render();
}

// Only the text changes: there is no Render, so the grid and the bands stay as they are.
void ReadoutsPanel::SetMeasuredHeading(const QString& heading) {
  measured_heading_->setText(heading);
}

void ReadoutsPanel::ShowAccumulated(const QString& heading, const ReadoutTable& table,
                                    const QString& typed_pitch) {
  accumulated_ = table;
  // The pitch is kept as typed text and parsed again at each Render, so a later change of number
  // format reads it in the new format.
  typed_pitch_ = typed_pitch;
  accumulated_heading_->setText(heading);
  Render();
}

void ReadoutsPanel::ClearAccumulated(const QString& heading) {
  accumulated_.reset();
  accumulated_heading_->setText(heading);
  Render();
}

void ReadoutsPanel::SetAccumulatedHeading(const QString& heading) {
  accumulated_heading_->setText(heading);
}

void ReadoutsPanel::SetSliceFieldsNote(const QString& note) {
  SetBand(*slice_fields_note_, note);
  // Only the notes page is rewritten, because the grid does not depend on this note.
  notes_->setPlainText(Notes().join(QLatin1Char('\n')));
}

void ReadoutsPanel::SetNumberFormat(const NumberFormat& format) {
  format_ = format;
  // The chart's number locale follows the new format before the grid is rebuilt in it.
  approach_chart_->SetNumberLocale(ChartNumberLocale());
  Render();
}

ProfileQuantity ReadoutsPanel::quantity() const {
  return static_cast<ProfileQuantity>(quantity_->currentData().toInt());
}

void ReadoutsPanel::SetQuantity(ProfileQuantity quantity) {
  quantity_->setCurrentIndex(quantity_->findData(static_cast<int>(quantity)));
}

std::optional<double> ReadoutsPanel::rotation_time() const {
  // There is no dose section unless the values are dose rates; the disabled field keeps its text
  // for when they are again.
  if (quantity() != ProfileQuantity::kDoseRate) return std::nullopt;
  return RotationTime(EncodeUtf8(rotation_time_->text()), format_);
}

void ReadoutsPanel::Render() {
  const bool rate = quantity() == ProfileQuantity::kDoseRate;
  rotation_time_->setEnabled(rate);
  rotation_time_label_->setEnabled(rate);
  std::vector<GridRow> rows = BuildReadoutGrid({measured_, accumulated_, rotation_time()}, format_);
  // The bands run on the rows before the model takes them, because the pitch and spacing warnings
  // set flagged on their cells; after SetRows the rows belong to the model.
  RenderPitchWarning(rows);
  RenderSpacingWarning(rows);
  RenderRotationTimeNote();
  model_.SetRows(std::move(rows));
  // The spans and the notes come after SetRows, because both read the model's new rows.
  SpanHeadings();
  notes_->setPlainText(Notes().join(QLatin1Char('\n')));
}

void ReadoutsPanel::RenderPitchWarning(std::vector<GridRow>& rows) {
  const Readout* effective = accumulated_ ? accumulated_->Find("effective_pitch") : nullptr;
  std::optional<double> typed;
  try {
    // A typed pitch that does not parse throws; it is treated as no typed pitch at all.
    typed = ParseStoredNumber(EncodeUtf8(typed_pitch_), format_);
  } catch (const Error&) {
    typed.reset();
  }
  // No accumulation, no effective_pitch readout, a readout without a value, no typed pitch, or two
  // pitches that agree all hide the band.
  if (effective == nullptr || !effective->value.has_value() || !typed.has_value() ||
      !PitchesDiffer(*effective->value, *typed)) {
    SetBand(*pitch_warning_, QString());
    return;
  }
  const QString effective_text = DecodeUtf8(NumberText(*effective->value, format_));
  SetBand(*pitch_warning_, QCoreApplication::translate(
                               "Quorvane",
                               "Effective pitch %1 \u2260 typed pitch %2: the step was snapped to "
                               "whole samples")
                               .arg(effective_text, typed_pitch_));
  // Marks the accumulated cell of effective_pitch in the rows about to go to the model, which
  // paints it orange.
  FindRow(rows, QStringLiteral("effective_pitch"))->accumulated.flagged = true;
}

// The measured profile and the table an accumulation read may both break
// the step; one sentence where they say the same.
void ReadoutsPanel::RenderSpacingWarning(std::vector<GridRow>& rows) {
  const QString measured = UnequalSpacing(measured_);
  const QString accumulated = UnequalSpacing(accumulated_);
  GridRow& spacing = *FindRow(rows, QStringLiteral("sample_spacing"));
  // Each column's cell is flagged on its own, even when the band joins both into one sentence.
  spacing.measured.flagged = !measured.isEmpty();
  spacing.accumulated.flagged = !accumulated.isEmpty();
  QStringList parts;
  // Example: both notes give the same part, so one line covers both; if they differ, or only one
  // has it, each gets its own line. Any line brings the closing sentence about CalMS and CalHS.
  if (!measured.isEmpty() && measured == accumulated) {
    parts.append(
        QCoreApplication::translate("Quorvane", "Measured and accumulated profile: positions ") +
        measured);
  } else {
    if (!measured.isEmpty()) {
      parts.append(QCoreApplication::translate("Quorvane", "Measured profile: positions ") +
                   measured);
    }
    if (!accumulated.isEmpty()) {
      parts.append(
          QCoreApplication::translate("Quorvane", "Table of the accumulation: positions ") +
          accumulated);
    }
  }
  if (!parts.isEmpty()) {
    parts.append(QCoreApplication::translate(
        "Quorvane", "CalMS and CalHS take row 2 - row 1 as the step of the whole profile."));
  }
  SetBand(*spacing_warning_, parts.join(QLatin1Char('\n')));
}

void ReadoutsPanel::RenderRotationTimeNote() {
  const QString text = rotation_time_->text();
  // Hidden when the values are not dose rates, when the field is empty, or when its text parsed:
  // an empty field means no dose section, not a wrong entry.
  if (quantity() != ProfileQuantity::kDoseRate || text.isEmpty() || rotation_time().has_value()) {
    SetBand(*rotation_time_note_, QString());
    return;
  }
  SetBand(*rotation_time_note_,
          QCoreApplication::translate(
              "Quorvane",
              "Rotation time \"%1\" is not a positive number of seconds: no dose per "
              "rotation is shown")
              .arg(text.left(40)));
}

// A heading of the model spans its row.
void ReadoutsPanel::SpanHeadings() {
  // Old spans are cleared first: a heading row goes when the rotation time does, and a span left
  // behind would cover a plain row.
  table_->clearSpans();
  for (int row = 0; row < model_.rowCount(); ++row) {
    if (model_.rows()[static_cast<std::size_t>(row)].heading) {
      table_->setSpan(row, kQuantityColumn, 1, ReadoutsModel::kColumns);
    }
  }
}

// The band accessors give a band's text only while that band is shown.
QString ReadoutsPanel::pitch_warning() const { return BandText(*pitch_warning_); }

QString ReadoutsPanel::spacing_warning() const { return BandText(*spacing_warning_); }

QString ReadoutsPanel::rotation_time_note() const { return BandText(*rotation_time_note_); }

QVariant ReadoutsPanel::CellData(std::string_view key, Column column, int role) const {
  // Goes through the model's index, so each accessor gets just what the view gets for that role;
  // an unknown key gives row -1 and so an empty string.
  const int row = model_.RowOf(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
  return row < 0 ? QVariant() : model_.index(row, column).data(role);
}

QString ReadoutsPanel::CellText(std::string_view key, Column column) const {
  return CellData(key, column, ReadoutsModel::kFullTextRole).toString();
}

QString ReadoutsPanel::ShownText(std::string_view key, Column column) const {
  return CellData(key, column, Qt::DisplayRole).toString();
}

QString ReadoutsPanel::CellToolTip(std::string_view key, Column column) const {
  return CellData(key, column, Qt::ToolTipRole).toString();
}

QStringList ReadoutsPanel::Notes() const {
  QStringList notes;
  // Order: the slice-fields note, the rotation-time note, each table's own notes prefixed by its
  // column, then the dose notes.
  if (!slice_fields_note_->text().isEmpty()) notes.append(slice_fields_note_->text());
  if (!rotation_time_note().isEmpty()) notes.append(rotation_time_note());
  const std::pair<const char*, const std::optional<ReadoutTable>*> columns[] = {
      {"measured.", &measured_}, {"accumulated.", &accumulated_}};
  for (const auto& [prefix, table] : columns) {
    if (!table->has_value()) continue;
    for (const std::string& note : (*table)->Notes(TranslatedLanguage())) {
      notes.append(QString::fromLatin1(prefix) + DecodeUtf8(note));
    }
  }
  // A dose keeps its rate's notes; only what the rotation time adds is new.
  for (const GridRow& row : model_.rows()) {
    if (!row.key.startsWith(QLatin1String(kDoseKeyPrefix))) continue;
    // sizeof counts the terminating zero, so the - 1 strips exactly "dose.": "dose.ctdi100"
    // becomes "ctdi100", the key of its rate row.
    const GridRow& rate = *model_.Find(row.key.mid(qsizetype(sizeof kDoseKeyPrefix) - 1));
    const std::pair<const char*, std::pair<const GridCell*, const GridCell*>> cells[] = {
        {"dose.measured.", {&row.measured, &rate.measured}},
        {"dose.accumulated.", {&row.accumulated, &rate.accumulated}}};
    for (const auto& [prefix, dose_and_rate] : cells) {
      const auto [dose, of_rate] = dose_and_rate;
      // A dose cell takes over its rate cell's note, so only a note that differs, such as one the
      // rotation time adds, is listed, e.g. "dose.measured.ctdi100: …".
      if (dose->note.isEmpty() || dose->note == of_rate->note) continue;
      notes.append(QString::fromLatin1(prefix) + row.key.mid(qsizetype(sizeof kDoseKeyPrefix) - 1) +
                   QStringLiteral(": ") + dose->note);
    }
  }
  return notes;
}

ReportTable ReadoutsPanel::AsReportTable() const {
  // The report has a Key column the view lacks; the last list gives one width per column.
  ReportTable report{QCoreApplication::translate("Quorvane", "Readouts"),
                     {QCoreApplication::translate("Quorvane", "Quantity"),
                      QCoreApplication::translate("Quorvane", "Key"),
                      QCoreApplication::translate("Quorvane", "Measured"),
                      QCoreApplication::translate("Quorvane", "Accumulated"),
                      QCoreApplication::translate("Quorvane", "Unit")},
                     {},
                     {150, 152, 80, 80, 48}};
  for (const GridRow& row : model_.rows()) {
    // A heading is a single cell holding its name.
    if (row.heading) {
      report.rows.push_back({row.name});
      continue;
    }
    // The report shows the short texts, as the cells do, not the full ones Copy gives.
    report.rows.push_back({ReadoutsModel::ShownText(row, kQuantityColumn), row.key,
                           ReadoutsModel::ShownText(row, kMeasuredColumn),
                           ReadoutsModel::ShownText(row, kAccumulatedColumn),
                           ReadoutsModel::ShownText(row, kUnitColumn)});
  }
  return report;
}

// The selection is the view's; the texts are the model's.
QString ReadoutsPanel::CopyText(bool whole) const {
  QStringList lines;
  if (whole) {
    // Copy whole table starts with the header line, tab-separated like the rows.
    QStringList headings;
    for (int column = 0; column < ReadoutsModel::kColumns; ++column) {
      headings.append(model_.headerData(column, Qt::Horizontal).toString());
    }
    lines.append(headings.join(QLatin1Char('\t')));
  }
  const QItemSelectionModel& selection = *table_->selectionModel();
  for (int row = 0; row < model_.rowCount(); ++row) {
    const GridRow& shown = model_.rows()[static_cast<std::size_t>(row)];
    // A heading counts only column 0: its span covers the rest, which hold nothing.
    const int columns = shown.heading ? 1 : ReadoutsModel::kColumns;
    QStringList cells;
    for (int column = 0; column < columns; ++column) {
      // Cells go out in row and column order, whatever order they were selected in; a row with no
      // selected cell adds no line.
      if (whole || selection.isSelected(model_.index(row, column))) {
        cells.append(ReadoutsModel::FullText(shown, column));
      }
    }
    if (!cells.isEmpty()) lines.append(cells.join(QLatin1Char('\t')));
  }
  // Each line ends in a newline, and nothing selected gives an empty text. Example: with only the
  // Measured cell of ctdi100 selected, the result is "25.09823625" and a newline.
  return lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace quorvane
