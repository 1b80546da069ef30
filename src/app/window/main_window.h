// The program's window: the menu bar above Form1's designed area, which
// keeps every control where it was designed (TForm1, placed whole below
// the menu bar, in a pane that scrolls when the window is narrower), and
// the readouts panel to its right, beyond a splitter; the panel takes every
// pixel the window gains. Everything built around Form1 says what its
// controls show:
//  - the panel's measured column follows every draw (and so every Load) and
//    every change of the slice width, slice number and beam pitch fields;
//    its accumulated column follows every CalMS and CalHS. A column always
//    describes the curve the chart shows: an action that failed before
//    emptying its curve leaves the column's numbers, headed as the previous
//    ones (ColumnHeadings); one that emptied it empties the column. A
//    failed Load that set the slice fields from its header line stops the
//    measured column from reading them until the next draw;
//  - after a Load whose file had no header line, the slice fields are
//    marked as carried over (CarriedOverFields) and the panel says so;
//  - "Save accumulated profile" saves the curve Series2 shows, under a name
//    that says which action made it, and is disabled while there is none;
//  - closing the window over table edits that were not saved asks to save,
//    discard or cancel (CloseQuestion);
//  - the file dialogs start in the folder last used (StartFolder);
//  - the quantity the profile holds and the rotation time, chosen in the
//    panel, are kept in the settings; the readouts of both columns are made
//    in the quantity's units, and the exported chart's dose axis names it.
// The menu commands take results out of the window (saves, the chart
// export, the PDF report) and bring profiles in (recent profiles, a file
// dropped anywhere on the window). Each command's error ends only that
// command and is shown in Form1's error box.
//
// File > Load...                      Ctrl+O        "Load", unchanged
// File > Import...                    Ctrl+I        a measurement through the
//                                                   import dialog (import_command.cpp);
//                                                   a dropped .csv file opens it too
// File > Recent profiles > 1..8, Clear
// File > Save profile table as...     Ctrl+S
// File > Save accumulated profile as... Ctrl+Shift+S (while Series2 shows one)
// File > Export chart...              Ctrl+E        .png, .svg, .pdf
// File > Report (PDF)...              Ctrl+P
// File > Quit                         Ctrl+Q
// Profile > Draw (measure the table)  Ctrl+D        "draw", unchanged
// Help > About Quorvane
//
// Ctrl+D for draw: "D" as in draw, free in the menus and in every common
// desktop's window shortcuts; a text field's own Ctrl+D (delete the
// character after the cursor under some key bindings, which Delete also
// does) gives way to it like Ctrl+E does.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "app/files/recent_profiles.h"
#include "app/files/save_dialog.h"
#include "app/files/start_folder.h"
#include "app/form/action_outcome.h"
#include "app/form/t_form1.h"
#include "app/import/import_dialog.h"
#include "app/readouts/column_headings.h"
#include "app/readouts/readouts_panel.h"
#include "app/report/report_pdf.h"
#include "app/window/carried_over_fields.h"
#include "app/window/close_question.h"
#include "language/language.h"

namespace quorvane {

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // The least width of the pane that shows Form1's designed area.
  static constexpr int kLeastFormPaneWidth = 240;

  // Keeps the recent profiles and the last folder in `settings`; by
  // default the program's settings (QSettings of the application identity).
  explicit MainWindow(std::unique_ptr<QSettings> settings = nullptr, QWidget* parent = nullptr);
  ~MainWindow() override;

  TForm1& form() { return *form_; }
  ReadoutsPanel& readouts_panel() { return *panel_; }
  SaveDialog& save_dialog() { return save_dialog_; }
  CloseQuestion& close_question() { return close_question_; }
  RecentProfiles& recent_profiles() { return recent_; }
  StartFolder& start_folder() { return start_folder_; }
  const CarriedOverFields& carried_over_fields() const { return *carried_over_; }
  QSplitter& splitter() { return *splitter_; }

  QAction* load_action() const { return load_action_; }
  QAction* import_action() const { return import_action_; }
  QMenu* recent_menu() const { return recent_menu_; }
  QAction* save_table_action() const { return save_table_action_; }
  QAction* save_accumulated_action() const { return save_accumulated_action_; }
  QAction* export_chart_action() const { return export_chart_action_; }
  QAction* report_action() const { return report_action_; }
  QAction* quit_action() const { return quit_action_; }
  QAction* draw_action() const { return draw_action_; }
  QAction* about_action() const { return about_action_; }
  // The Language menu's choices: System, English, 日本語.
  QMenu* language_menu() const { return language_menu_; }
  Language language() const { return language_; }

  // Shows the About box and returns once it is closed; tests answer in
  // place of the user. By default a modal AboutDialog over the window.
  using AboutPresenter = std::function<void(QWidget* parent)>;
  void set_about_presenter(AboutPresenter presenter) { about_presenter_ = std::move(presenter); }

  // Asks for the file to import, starting in `start_folder`; nothing for a
  // cancel. Tests answer in place of the user.
  using ImportFileChooser =
      std::function<std::optional<QString>(QWidget* parent, const QString& start_folder)>;
  void set_import_file_chooser(ImportFileChooser chooser) {
    import_file_chooser_ = std::move(chooser);
  }
  // Shows the import dialog and returns whether the user chose OK; by
  // default modal over the window. Tests answer in place of the user.
  using ImportPresenter = std::function<bool(ImportDialog& dialog)>;
  void set_import_presenter(ImportPresenter presenter) { import_presenter_ = std::move(presenter); }
  // The import dialog for `path`; on OK its profile fills the table, Edit1
  // and the slice fields given, "draw" runs as after a Load, and the
  // readouts take the quantity the import's dose unit gives.
  void OfferImport(const QString& path);

  // What the report shows, as of now.
  ReportContent ReportNow() const;

  // The commands behind the menu, also for a path chosen elsewhere; true
  // when the file was written.
  bool SaveProfileTableTo(const QString& path);
  bool SaveAccumulatedProfileTo(const QString& path);
  bool ExportChartTo(const QString& path);
  bool WriteReportTo(const QString& path);
  void OpenRecentProfile(const QString& path);

  // The axis titles and legend names of an exported chart: the curves'
  // units, and the action that made the accumulated one.
  ChartTitles ExportedChartTitles() const;

  // The name "Save accumulated profile as" suggests: the table's file and
  // the action that made the curve, "axial_4x5mm_header_CalMS_accumulated.txt".
  QString SuggestedAccumulatedName() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreatePanes();
  void CreateMenus();
  void CreateLanguageMenu();
  void MoveToDesignedPlace();
  void ConnectOutcomes();
  void LoadEnded(const LoadOutcome& outcome);
  void ImportProfileFile();
  void ImportEnded(const LoadOutcome& outcome, bool slice_fields_given, ProfileQuantity quantity);
  void DrawEnded(const DrawOutcome& outcome);
  void AccumulationEnded(const AccumulationOutcome& outcome);
  void ShowMeasuredProfile(const MeasuredProfile& profile, const ResultSource& source);
  void KeepMeasuredAfter(ActionFailure failure);
  void ClearMeasuredAfter(ActionFailure failure);
  // Reads the slice and pitch fields again, where the column follows them.
  void UpdateMeasuredReadouts();
  // Makes both columns' readouts again in the quantity the panel shows.
  void ShowMeasuredReadouts();
  void ShowAccumulatedReadouts(const QString& heading);
  void RestoreQuantity();
  void QuantityChanged();
  // The profile the table holds, as a heading names it: "axial.txt",
  // "axial.txt (edited)", "the table" before any load.
  QString TableProfileName() const;
  QAction* AddCommand(QMenu* menu, const QString& text, const QKeySequence& shortcut,
                      void (MainWindow::*command)());
  void RebuildRecentMenu();
  void StartDialogsIn(const QString& file_path);

  bool SaveProfileTable();
  void SaveAccumulatedProfile();
  void ExportChart();
  void WriteReport();
  void ShowAbout();

  // Asks for a name, starting at `suggested_name` in the start folder.
  std::optional<QString> AskSaveName(const QString& caption, const QStringList& filters,
                                     const QString& default_suffix, const QString& suggested_name);
  // Runs one command: its error ends it and goes to the error box. True
  // when it ended normally.
  bool RunCommand(const std::function<void()>& command);
  bool IsMenuShortcut(const QKeyEvent& key) const;
  bool HandleDrop(QWidget* target, QDropEvent& event, bool drop);

  std::unique_ptr<QSettings> settings_;
  // Chosen before any text is made: the translator must be in place first.
  Language language_ = Language::kAsAlways;
  RecentProfiles recent_;
  StartFolder start_folder_;
  TForm1* form_;
  QScrollArea* form_pane_;
  ReadoutsPanel* panel_;
  QSplitter* splitter_;
  CarriedOverFields* carried_over_;
  SaveDialog save_dialog_{this};
  CloseQuestion close_question_{this};

  // The measured column: the profile the last successful draw measured,
  // where it came from, the heading shown, and whether its readouts follow
  // the slice and pitch fields (not after a failed Load set them).
  std::optional<MeasuredProfile> measured_profile_;
  std::optional<ResultSource> measured_source_;
  QString measured_heading_;
  bool measured_follows_fields_ = true;
  // The field texts and the number format its readouts were made with.
  struct MeasuredFields {
    std::string slice_width;
    std::string slice_number;
    std::string beam_pitch;
    NumberFormat format;
  };
  std::optional<MeasuredFields> measured_fields_;
  // The accumulated column: where the curve Series2 shows came from, the
  // accumulation that made it and the beam pitch text it read.
  std::optional<ResultSource> accumulated_source_;
  std::optional<AccumulationRecord> accumulated_record_;
  QString accumulated_typed_pitch_;

  QMenu* language_menu_ = nullptr;
  QAction* load_action_ = nullptr;
  QAction* import_action_ = nullptr;
  QMenu* recent_menu_ = nullptr;
  QAction* save_table_action_ = nullptr;
  QAction* save_accumulated_action_ = nullptr;
  QAction* export_chart_action_ = nullptr;
  QAction* report_action_ = nullptr;
  QAction* quit_action_ = nullptr;
  QAction* draw_action_ = nullptr;
  QAction* about_action_ = nullptr;
  AboutPresenter about_presenter_;
  ImportFileChooser import_file_chooser_;
  ImportPresenter import_presenter_;
};

// The About box as Help > About Quorvane shows it: modal over `parent`.
void ShowAboutDialog(QWidget* parent);

// The one local file a drag carries, if it carries exactly one.
std::optional<QString> DroppedFile(const QMimeData& data);

}  // namespace quorvane
