// The main window, Form1. Its controls are the workspace that every action
// reads and writes: TForm1 implements Workspace over them, so an action works
// directly on the table, the fields and the chart, and nothing is copied back
// and forth. The four click handlers run the four actions; each catches the
// error that ends its action and shows it in the error box.
#pragma once

#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "accumulation/accumulation_record.h"
#include "analysis/measured_profile.h"
#include "app/chart/chart_curve.h"
#include "app/chart/zoomable_chart_view.h"
#include "app/form/action_outcome.h"
#include "app/form/byte_keeping_line_edit.h"
#include "app/form/error_box.h"
#include "app/form/open_dialog.h"
#include "app/form/profile_grid_view.h"
#include "app/form/profile_table_model.h"
#include "errors/error.h"
#include "workspace/profile_table.h"
#include "workspace/workspace.h"

namespace quorvane {

// What the action that TForm1 runs did through its workspace, as it goes.
struct ActionTrace {
  QString name;
  bool cells_written = false;
  bool series1_emptied = false;
  bool series2_emptied = false;
  bool results_written = false;
  std::optional<bool> header_line;
  // The clipboard's error, raised once the action's last step is done.
  std::optional<Error> clipboard_error;
};

class TForm1 : public QWidget, public Workspace {
  Q_OBJECT

 public:
  // The client area that gives about the designed outer size of 769 x 545
  // under a desktop frame of a few pixels and a title bar of about 30.
  static constexpr int kClientWidth = 761;
  static constexpr int kClientHeight = 514;

  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // Workspace, over the controls.
  std::int32_t RowCount() const override;
  void SetRowCount(std::int32_t row_count) override;
  std::string CellText(int column, std::int32_t row) const override;
  void SetCellText(int column, std::int32_t row, std::string_view text) override;
  std::string FieldText(Field field) const override;
  void SetFieldText(Field field, std::string_view text) override;
  void RemoveAllPoints(CurveId curve) override;
  void AddPoint(CurveId curve, double x, double y) override;
  void SetClipboardText(std::string text) override;
  const NumberFormat& number_format() const override { return number_format_; }

  ErrorBox& error_box() { return error_box_; }
  const ProfileTableModel& table_model() const { return *table_model_; }

  // "Load" of a path chosen elsewhere (the command line, a drop, the recent
  // profiles): exactly as if the file dialog had returned it, which it
  // then offers as its start name.
  void LoadFile(const QString& path);

  // A profile brought in another way than "Load" (the import): `fill`
  // writes the table and the fields through the workspace, then "draw"
  // runs, as it ends a Load; an error ends both and goes to the error box.
  // The table then holds the profile of `path`, as after a Load of it.
  LoadOutcome FillAndDraw(const QString& path, const std::function<void(Workspace&)>& fill);

  // The profile text of the accumulated curve that Series2 shows, the
  // number format it was written in, the action that made it and the
  // profile file its table came from; empty while Series2 shows no
  // finished output (before the first, or after an action emptied it and
  // failed). The text is kept even where the clipboard refused it.
  const std::string& last_profile_text() const { return last_profile_text_; }
  const NumberFormat& last_profile_text_format() const { return last_profile_text_format_; }
  bool has_accumulated_output() const { return has_accumulated_output_; }
  const QString& accumulated_action() const { return accumulated_action_; }
  const QString& accumulated_table_file() const { return accumulated_table_file_; }
  // The action whose results the result fields show: "draw", "Load",
  // "CalMS" or "CalHS", the last one that wrote them (a CalHS whose
  // clipboard failed did); empty at first.
  const QString& results_action() const { return results_action_; }

  // The file whose data rows the table holds: the path of the last load
  // that wrote them, also one whose draw failed; empty before.
  const QString& table_file() const { return table_file_; }
  // Whether the user edited a cell since the table was last loaded or
  // saved.
  bool table_edited() const { return table_edited_; }
  // The table was saved as `path`: it now holds that file's profile.
  void MarkTableSaved(const QString& path);
  // While "Load", "draw", "CalMS" or "CalHS" runs.
  bool action_running() const { return trace_.has_value(); }

  // Puts a text on the system clipboard; may raise the clipboard error,
  // which ends the action. Tests stand in for a clipboard another program
  // holds.
  using ClipboardWriter = std::function<void(const QString& text)>;
  void set_clipboard_writer(ClipboardWriter writer) { clipboard_writer_ = std::move(writer); }

  // The controls, in the order of the form.
  ProfileGridView* StringGridRProf;
  QPushButton* ButtonLoad;
  OpenDialog* OpenDialog1;
  ByteKeepingLineEdit* Edit1;
  ZoomableChartView* Chart1;
  QLineSeries* Series1;
  QPushButton* ButtonDraw;
  ByteKeepingLineEdit* EditBP;
  ByteKeepingLineEdit* EditSW;
  ByteKeepingLineEdit* EditSN;
  QPushButton* ButtonCalMS;
  QLineSeries* Series2;
  ByteKeepingLineEdit* EditFWHM;
  ByteKeepingLineEdit* EditMax;
  ByteKeepingLineEdit* EditnRot;
  QPushButton* ButtonCalHS;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label6;
  QLabel* Label7;
  QLineSeries* Series3;
  QLineSeries* Series4;
  QLineSeries* Series5;

 signals:
  // Each action as it ended; a Load cancelled in its dialog too (empty
  // path).
  void loadEnded(const quorvane::LoadOutcome& outcome);
  void drawEnded(const quorvane::DrawOutcome& outcome);
  void accumulationEnded(const quorvane::AccumulationOutcome& outcome);
  // The accumulated profile text changed: a new one, or none.
  void accumulatedOutputChanged();
  // The user edited a cell, or the table became clean.
  void tableEditedChanged(bool edited);

 public slots:
  void ButtonLoadClick();
  void ButtonDrawClick();
  void ButtonCalMSClick();
  void ButtonCalHSClick();

 protected:
  // A change of the system's locale brings a new decimal separator.
  void changeEvent(QEvent* event) override;

 private:
  void CreateControls();
  void CreateTable();
  void CreateChart();
  void CreateFieldsAndLabels();
  void CreateButtons();
  void SetTabOrder();
  void SetStacking();
  void ConnectButtons();
  void ShowWholeResultsAsToolTips();
  QString PointText(const QLineSeries& series, QPointF point) const;
  void RunLoad(const std::string& path);

  ByteKeepingLineEdit* FieldEdit(Field field) const;
  ChartCurve& CurveOf(CurveId curve);

  // Runs one action: its error, of any kind, ends only the action and is
  // shown once its curves are on the chart. The error box text of the
  // error, or nothing when the action ended normally.
  std::optional<QString> RunAction(const QString& name, const std::function<void()>& action);
  void RunAccumulation(const QString& action,
                       const std::function<AccumulationRecord()>& accumulate);
  void PushCurvesToChart();
  void SetTableEdited(bool edited);

  class LoadListener;

  // The locale's, taken when the window opens and on every change of it.
  NumberFormat number_format_;
  ProfileTable table_;
  std::string last_profile_text_;
  NumberFormat last_profile_text_format_;
  bool has_accumulated_output_ = false;
  QString accumulated_action_;
  QString accumulated_table_file_;
  QString results_action_;
  QString table_file_;
  bool table_edited_ = false;
  std::optional<ActionTrace> trace_;
  // The trace of the action that ended last.
  std::optional<ActionTrace> last_trace_;
  ClipboardWriter clipboard_writer_;
  // Declared after the table it observes, so it goes first.
  std::unique_ptr<ProfileTableModel> table_model_;
  ChartCurve measured_curve_{nullptr};
  ChartCurve accumulated_curve_{nullptr};
  ErrorBox error_box_{this};
  OpenDialog open_dialog_{this};
};

// The one main window of the program.
extern TForm1* Form1;

}  // namespace quorvane
