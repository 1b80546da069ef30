/*
 * Keeps the last measured and accumulated ReadoutTable and redraws the whole table from them. Each
 * Show or Clear call stores or drops a table, sets its heading and calls Render, which refills
 * both value columns, takes each row's unit from a table that has that readout, rebuilds the Notes
 * tab and decides the pitch warning band again. The rows are fixed at construction from
 * ReadoutRows(), one per readout in that order, and RowOf maps a key back to its row by the same
 * order. Copy, the report table and CellText read the cell texts, so they give whatever the last
 * Render wrote.
 */
#include "app/readouts_panel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/profile_chart.h"
#include "app/readout_rows.h"
#include "app/utf8_text.h"
#include "errors/error.h"
#include "numbers/number_parse.h"
#include "numbers/number_text.h"

namespace quorvane {
namespace {

// Fixed height, so only the tabs take the height that the window adds.
constexpr int kApproachChartHeight = 170;
// Background of a cell whose readout carries a note; the note itself becomes the cell's tooltip.
const QColor kNotedCell(255, 244, 214);
// Background of the pitch warning band, and of the effective pitch cell that the band speaks of.
const QColor kWarning(255, 196, 120);
const QColor kCarriedOver(255, 236, 150);

// Plain text, so a heading shows exactly as given; selectable so it can be copied; wrapping so a
// long heading grows taller instead of widening the panel.
QLabel* NewHeading(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setWordWrap(true);
  return label;
}

QString Quoted(std::string_view text) { return DecodeUtf8(text); }

// A heading label with a filled coloured background and bold text; it starts hidden, and its
// callers show it only when it has text.
QLabel* NewBand(QWidget* parent, const QColor& colour) {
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

// Two pitches differ when they differ beyond the last digits a double
// carries: 1 and 20 x 0.25 / 5 are the same pitch.
bool PitchesDiffer(double effective, double typed) {
  // The tolerance is relative to the larger pitch: near 1 it is about 1e-12, so 1.0 and 1.001
  // differ (0.001 > 1e-12 × 1.001), while rounding noise in the last bits does not count; two
  // zeros give 0 > 0, which is false.
  return std::abs(effective - typed) > 1e-12 * std::max(std::abs(effective), std::abs(typed));
}

}  // namespace

// Builds the widgets from top to bottom, each heading followed by its band, then the tabs, then
// the chart; the Render at the end runs with no tables held, so it leaves every value cell empty
// and hides the pitch band.
ReadoutsPanel::ReadoutsPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ReadoutsPanel"));
  setMinimumWidth(kMinimumWidth);
  measured_heading_ = NewHeading(this);
  accumulated_heading_ = NewHeading(this);
  slice_fields_note_ = NewBand(this, kCarriedOver);
  slice_fields_note_->setObjectName(QStringLiteral("SliceFieldsNote"));
  pitch_warning_ = NewBand(this, kWarning);

  // CreateTable must come before the tabs, which take table_ as their first page.
  CreateTable();
  notes_ = new QPlainTextEdit(this);
  notes_->setReadOnly(true);
  notes_->setFocusPolicy(Qt::ClickFocus);
  auto* tabs = new QTabWidget(this);
  tabs->setFocusPolicy(Qt::NoFocus);
  tabs->addTab(table_, QStringLiteral("Readouts"));
  tabs->addTab(notes_, QStringLiteral("Notes"));

  approach_chart_ = new ApproachChart(this);
  approach_chart_->setFixedHeight(kApproachChartHeight);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 4, 6, 4);
  layout->setSpacing(3);
  layout->addWidget(measured_heading_);
  layout->addWidget(slice_fields_note_);
  layout->addWidget(accumulated_heading_);
  layout->addWidget(pitch_warning_);
  // Stretch 1 on the tabs alone: the headings, bands and fixed-height chart keep their own
  // heights.
  layout->addWidget(tabs, 1);
  layout->addWidget(approach_chart_);

  measured_heading_->setText(QStringLiteral("Measured: no profile drawn yet"));
  accumulated_heading_->setText(QStringLiteral("Accumulated: no CalMS or CalHS yet"));
  Render();
}

void ReadoutsPanel::CreateTable() {
  // One row per entry of ReadoutRows() and four columns in the Column enum's order; the row count
  // is set only here, and Render never adds or removes rows.
  table_ = new QTableWidget(static_cast<int>(ReadoutRows().size()), 4, this);
  table_->setObjectName(QStringLiteral("ReadoutsTable"));
  table_->setHorizontalHeaderLabels({QStringLiteral("Quantity"), QStringLiteral("Measured"),
                                     QStringLiteral("Accumulated"), QStringLiteral("Unit")});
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
  QHeaderView& header = *table_->horizontalHeader();
  // Every column as wide as its widest text: no name and no number is cut.
  // The unit column takes what is left; a panel narrower than the texts
  // scrolls sideways.
  for (const int column : {kQuantityColumn, kMeasuredColumn, kAccumulatedColumn, kUnitColumn}) {
    header.setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
  header.setStretchLastSection(true);
  for (int row = 0; row < table_->rowCount(); ++row) {
    const ReadoutRow& readout_row = ReadoutRows()[static_cast<std::size_t>(row)];
    // The name cell is written once here; its tooltip adds the key, so the row with key ctdi100
    // gets its name followed by " (ctdi100)".
    auto* name = new QTableWidgetItem(QString::fromUtf8(readout_row.name));
    name->setToolTip(QString::fromUtf8(readout_row.name) + QStringLiteral(" (") +
                     Quoted(readout_row.key) + QLatin1Char(')'));
    table_->setItem(row, kQuantityColumn, name);
    // Empty value and unit items exist from the start, so Render, CellText and CopyText can use
    // item(row, column) for every cell without a null check.
    for (const int column : {kMeasuredColumn, kAccumulatedColumn, kUnitColumn}) {
      auto* item = new QTableWidgetItem();
      if (column != kUnitColumn) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table_->setItem(row, column, item);
    }
  }

  auto* copy = new QAction(QStringLiteral("Copy"), table_);
  copy->setShortcut(QKeySequence::Copy);
  // WidgetShortcut: Ctrl+C copies the table only while the table has focus, and leaves the
  // shortcut to other fields of the window.
  copy->setShortcutContext(Qt::WidgetShortcut);
  connect(copy, &QAction::triggered, this,
          [this] { QGuiApplication::clipboard()->setText(CopyText(false)); });
  auto* copy_all = new QAction(QStringLiteral("Copy whole table"), table_);
  connect(copy_all, &QAction::triggered, this,
          [this] { QGuiApplication::clipboard()->setText(CopyText(true)); });
  table_->addAction(copy);
  table_->addAction(copy_all);
  // Turns the two actions added to the table into its right-click menu.
  table_->setContextMenuPolicy(Qt::ActionsContextMenu);
}

// The table is copied into measured_, so a later Render, such as one after a new number format,
// needs no call from the window; the chart takes the profile directly and Render does not redraw
// it.
void ReadoutsPanel::ShowMeasured(const QString& heading, const ReadoutTable& table,
                                 const MeasuredProfile& profile) {
  measured_ = table;
  measured_heading_->setText(heading);
  approach_chart_->Show(profile);
  Render();
}

void ReadoutsPanel::ClearMeasured(const QString& heading) {
  measured_.reset();
  measured_heading_->setText(heading);
  approach_chart_->Clear();
  Render();
}

// Changes only the label; the cells, notes and chart keep what they show.
void ReadoutsPanel::SetMeasuredHeading(const QString& heading) {
  measured_heading_->setText(heading);
}

// The typed pitch text is kept with the table because RenderPitchWarning parses it again on each
// Render, in the number format current at that time.
void ReadoutsPanel::ShowAccumulated(const QString& heading, const ReadoutTable& table,
                                    const QString& typed_pitch) {
  accumulated_ = table;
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

// Rebuilds the notes here rather than calling Render, because the slice fields' note is their
// first line; the cells stay as they are.
void ReadoutsPanel::SetSliceFieldsNote(const QString& note) {
  slice_fields_note_->setText(note);
  slice_fields_note_->setVisible(!note.isEmpty());
  notes_->setPlainText(Notes().join(QLatin1Char('\n')));
}

// Render writes every value again with NumberText in the new format and parses the typed pitch
// again in it.
void ReadoutsPanel::SetNumberFormat(const NumberFormat& format) {
  format_ = format;
  approach_chart_->SetNumberLocale(ChartNumberLocale());
  Render();
}

// Linear search in ReadoutRows() order, which is the table's row order; -1 for a key that has no
// row.
int ReadoutsPanel::RowOf(std::string_view key) const {
  const auto rows = ReadoutRows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].key == key) return static_cast<int>(i);
  }
  return -1;
}

void ReadoutsPanel::Render() {
  RenderColumn(measured_, kMeasuredColumn);
  RenderColumn(accumulated_, kAccumulatedColumn);
  // The unit of a row from whichever table has it.
  for (int row = 0; row < table_->rowCount(); ++row) {
    const std::string_view key = ReadoutRows()[static_cast<std::size_t>(row)].key;
    QString unit;
    // The measured table is asked first; the accumulated one only when the measured table is
    // absent or lacks the readout, so a readout present in both takes the measured unit.
    for (const std::optional<ReadoutTable>* table : {&measured_, &accumulated_}) {
      if (!table->has_value() || !unit.isEmpty()) continue;
      if (const Readout* readout = (*table)->Find(key)) unit = DecodeUtf8(readout->unit);
    }
    table_->item(row, kUnitColumn)->setText(unit);
  }
  notes_->setPlainText(Notes().join(QLatin1Char('\n')));
  // Runs after RenderColumn, which has just reset every background of the accumulated column; the
  // warning then tints the effective pitch cell again.
  RenderPitchWarning();
}

// Empties every cell of the column first, so a readout missing from the new table leaves an empty
// cell rather than the previous value.
void ReadoutsPanel::RenderColumn(const std::optional<ReadoutTable>& table, Column column) {
  for (int row = 0; row < table_->rowCount(); ++row) {
    QTableWidgetItem& item = *table_->item(row, column);
    item.setText(QString());
    item.setToolTip(QString());
    item.setBackground(QBrush());
  }
  if (!table.has_value()) return;
  for (const Readout& readout : table->rows) {
    const int row = RowOf(readout.key);
    if (row < 0) continue;
    QTableWidgetItem& item = *table_->item(row, column);
    // A readout without a value keeps the empty text; a note still sets the tooltip and the tint.
    if (readout.value.has_value()) item.setText(DecodeUtf8(NumberText(*readout.value, format_)));
    if (!readout.note.empty()) {
      item.setToolTip(DecodeUtf8(readout.note));
      item.setBackground(kNotedCell);
    }
  }
}

void ReadoutsPanel::RenderPitchWarning() {
  const Readout* effective = accumulated_ ? accumulated_->Find("effective_pitch") : nullptr;
  std::optional<double> typed;
  // A typed pitch that does not parse in the current format (ParseStoredNumber throws Error)
  // counts as no typed pitch, and so gives no warning.
  try {
    typed = ParseStoredNumber(EncodeUtf8(typed_pitch_), format_);
  } catch (const Error&) {
    typed.reset();
  }
  // The band shows only when an accumulated effective pitch has a value, the typed pitch parsed,
  // and PitchesDiffer finds them apart; in every other case it is cleared and hidden.
  if (effective == nullptr || !effective->value.has_value() || !typed.has_value() ||
      !PitchesDiffer(*effective->value, *typed)) {
    pitch_warning_->clear();
    pitch_warning_->hide();
    return;
  }
  const QString effective_text = DecodeUtf8(NumberText(*effective->value, format_));
  pitch_warning_->setText(
      QStringLiteral("Effective pitch %1 \u2260 typed pitch %2: the step was snapped to whole "
                     "samples")
          .arg(effective_text, typed_pitch_));
  pitch_warning_->show();
  table_->item(RowOf("effective_pitch"), kAccumulatedColumn)->setBackground(kWarning);
}

// Hidden means empty here, so callers need not check the band's visibility.
QString ReadoutsPanel::pitch_warning() const {
  return pitch_warning_->isHidden() ? QString() : pitch_warning_->text();
}

QString ReadoutsPanel::CellText(std::string_view key, Column column) const {
  const int row = RowOf(key);
  return row < 0 ? QString() : table_->item(row, column)->text();
}

// Slice fields' note first, then every measured note, then every accumulated note, each prefixed
// with its column name and a dot; a column with no table adds nothing.
QStringList ReadoutsPanel::Notes() const {
  QStringList notes;
  if (!slice_fields_note_->text().isEmpty()) notes.append(slice_fields_note_->text());
  const std::pair<const char*, const std::optional<ReadoutTable>*> columns[] = {
      {"measured.", &measured_}, {"accumulated.", &accumulated_}};
  for (const auto& [prefix, table] : columns) {
    if (!table->has_value()) continue;
    for (const std::string& note : (*table)->Notes()) {
      notes.append(QString::fromLatin1(prefix) + DecodeUtf8(note));
    }
  }
  return notes;
}

// Adds a Key column that the panel does not show; the weights split the page width in the
// proportion 150:152:80:80:48, so the quantity column gets 150/510, about 29 %.
ReportTable ReadoutsPanel::AsReportTable() const {
  ReportTable report{QStringLiteral("Readouts"),
                     {QStringLiteral("Quantity"), QStringLiteral("Key"), QStringLiteral("Measured"),
                      QStringLiteral("Accumulated"), QStringLiteral("Unit")},
                     {},
                     {150, 152, 80, 80, 48}};
  for (int row = 0; row < table_->rowCount(); ++row) {
    report.rows.push_back({table_->item(row, kQuantityColumn)->text(),
                           Quoted(ReadoutRows()[static_cast<std::size_t>(row)].key),
                           table_->item(row, kMeasuredColumn)->text(),
                           table_->item(row, kAccumulatedColumn)->text(),
                           table_->item(row, kUnitColumn)->text()});
  }
  return report;
}

// With `whole`, a heading line and every cell of every row; otherwise only the selected cells, row
// by row from left to right, and a row with no selected cell adds no line. The text ends with a
// newline, or is empty when nothing is selected.
QString ReadoutsPanel::CopyText(bool whole) const {
  QStringList lines;
  if (whole) {
    QStringList headings;
    for (int column = 0; column < table_->columnCount(); ++column) {
      headings.append(table_->horizontalHeaderItem(column)->text());
    }
    lines.append(headings.join(QLatin1Char('\t')));
  }
  for (int row = 0; row < table_->rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < table_->columnCount(); ++column) {
      const QTableWidgetItem* item = table_->item(row, column);
      if (whole || item->isSelected()) cells.append(item->text());
    }
    if (!cells.isEmpty()) lines.append(cells.join(QLatin1Char('\t')));
  }
  return lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace quorvane
