// The readouts panel to the right of Form1's designed area: for every
// readout its name, the value of the measured profile, the value of the
// accumulated profile and the unit, selectable and copyable (Ctrl+C, or the
// context menu). A cell shows 6 significant digits (ShortNumberText); its
// tooltip and Copy give the full number text, in the window's number format.
//
// At the top, what the profile's values are: a dose rate in mGy/s (the
// default), a dose per rotation in mGy, or relative (uncalibrated); the
// units of the readouts follow the choice. For a dose rate, the rotation
// time in seconds: when it is a positive number, a dose section below the
// readouts gives every rate readout times it, in mGy or mGy·mm (the dose of
// one rotation that CTDI is defined in); a text that is no positive number
// shows a note instead, and no dose.
//
// Above the table: each column's heading (ColumnHeadings: whose numbers it
// shows, and what a failed action left), then bands that show only when
// they have something to say: a note on the profile's slice fields; a
// warning when the pitch an accumulation simulated differs from the pitch
// typed, because the step was snapped to whole samples; a warning when the
// profile's positions are not equally spaced, which every action assumes,
// with the first rows that break the step; and the note on a rotation time
// that is no positive number. Below the table, the approach to equilibrium
// h(L) of the measured profile. It widens with the window; the names are
// never cut.
//
// A value that cannot be formed stays empty, with its note as the cell's
// tooltip; all notes are listed in the Notes tab as "measured.key: note",
// after the slice fields' note. The table is a view of ReadoutsModel, which
// owns the rows; the report and Copy read the model. The panel only shows:
// the window decides when a column changes and what its heading says.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTableView>
#include <QWidget>
#include <optional>
#include <string_view>
#include <vector>

#include "app/readouts/approach_chart.h"
#include "app/readouts/readout_grid.h"
#include "app/readouts/readouts_model.h"
#include "app/report/report_pdf.h"
#include "numbers/number_format.h"
#include "readouts/readout.h"
#include "workspace/profile_quantity.h"

namespace quorvane {

class ReadoutsPanel : public QWidget {
  Q_OBJECT

 public:
  // The width it opens with; it takes whatever the window gives beyond.
  static constexpr int kWidth = 470;
  static constexpr int kMinimumWidth = 260;
  enum Column {
    kQuantityColumn = ReadoutsModel::kQuantityColumn,
    kMeasuredColumn = ReadoutsModel::kMeasuredColumn,
    kAccumulatedColumn = ReadoutsModel::kAccumulatedColumn,
    kUnitColumn = ReadoutsModel::kUnitColumn
  };

  explicit ReadoutsPanel(QWidget* parent = nullptr);

  void ShowMeasured(const QString& heading, const ReadoutTable& table,
                    const MeasuredProfile& profile);
  void ClearMeasured(const QString& heading);
  void SetMeasuredHeading(const QString& heading);
  // `typed_pitch`: the beam pitch text the accumulation read.
  void ShowAccumulated(const QString& heading, const ReadoutTable& table,
                       const QString& typed_pitch);
  void ClearAccumulated(const QString& heading);
  void SetAccumulatedHeading(const QString& heading);
  // The band about the slice fields; hidden while empty.
  void SetSliceFieldsNote(const QString& note);
  // Writes every number again in `format`, and reads the rotation time in it.
  void SetNumberFormat(const NumberFormat& format);

  // What the profile's values are; the window makes the readouts in its
  // units. Setting it emits quantityChanged when it changes.
  ProfileQuantity quantity() const;
  void SetQuantity(ProfileQuantity quantity);
  QString rotation_time_text() const { return rotation_time_->text(); }
  void SetRotationTimeText(const QString& text) { rotation_time_->setText(text); }
  // The rotation time the dose section uses: the field's positive number of
  // seconds, for a dose-rate profile only.
  std::optional<double> rotation_time() const;
  QComboBox& quantity_choice() { return *quantity_; }
  QLineEdit& rotation_time_field() { return *rotation_time_; }

  // What the panel shows, for the report and for tests.
  QString measured_heading() const { return measured_heading_->text(); }
  QString accumulated_heading() const { return accumulated_heading_->text(); }
  // The bands' texts; empty while a band is hidden.
  QString pitch_warning() const;
  QString spacing_warning() const;
  QString rotation_time_note() const;
  QString slice_fields_note() const { return slice_fields_note_->text(); }
  // A cell of the row of `key` ("ctdi100", "dose.ctdi100"): its full text as
  // Copy gives it (the name and the unit in their columns), the short text
  // the cell shows, and its tooltip.
  QString CellText(std::string_view key, Column column) const;
  QString ShownText(std::string_view key, Column column) const;
  QString CellToolTip(std::string_view key, Column column) const;
  QString notes_text() const { return notes_->toPlainText(); }
  QTableView& table() { return *table_; }
  const ReadoutsModel& model() const { return model_; }
  ReadoutsModel& model() { return model_; }
  ApproachChart& approach_chart() { return *approach_chart_; }
  // The table as the cells show it: short numbers.
  ReportTable AsReportTable() const;
  QStringList Notes() const;

  // The selected cells as lines of tab-separated texts; the whole table
  // with its headings when `whole` is set. Numbers in full.
  QString CopyText(bool whole) const;

 signals:
  // The user chose another quantity.
  void quantityChanged();
  void rotationTimeChanged(const QString& text);

 private:
  void CreateQuantityRow();
  void CreateTable();
  void Render();
  // The bands; each flags the values it speaks of in `rows`.
  void RenderPitchWarning(std::vector<GridRow>& rows);
  void RenderSpacingWarning(std::vector<GridRow>& rows);
  void RenderRotationTimeNote();
  void SpanHeadings();
  QVariant CellData(std::string_view key, Column column, int role) const;

  NumberFormat format_;
  std::optional<ReadoutTable> measured_;
  std::optional<ReadoutTable> accumulated_;
  QString typed_pitch_;
  ReadoutsModel model_;

  QComboBox* quantity_;
  QLabel* rotation_time_label_;
  QLineEdit* rotation_time_;
  QLabel* measured_heading_;
  QLabel* accumulated_heading_;
  QLabel* slice_fields_note_;
  QLabel* pitch_warning_;
  QLabel* spacing_warning_;
  QLabel* rotation_time_note_;
  QTableView* table_;
  QPlainTextEdit* notes_;
  ApproachChart* approach_chart_;
};

}  // namespace quorvane
