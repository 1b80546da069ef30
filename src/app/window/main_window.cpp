/*
 * Builds the main window around Form1: a splitter holds Form1 in a scrolling pane, with the
 * readouts panel beside it. It also creates the menus and an application-wide event filter for
 * drops and shortcuts. Form1's loadEnded, drawEnded and accumulationEnded signals reach handlers
 * that keep the measured state (profile, source, field texts) and the accumulated state (source,
 * record). Those handlers tell the panel what to show, or why a column emptied. The settings
 * object holds the quantity, rotation time, language, recent files and start folder. Saving,
 * exporting and reporting ask for a name first, then run inside RunCommand so any error reaches
 * Form1's error box.
 */
#include "app/window/main_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <algorithm>

#include "accumulation/profile_csv.h"
#include "app/chart/chart_export.h"
#include "app/common/utf8_text.h"
#include "app/common/window_language.h"
#include "app/files/atomic_save.h"
#include "app/form/caught_error.h"
#include "app/readouts/quantity_captions.h"
#include "app/window/about_dialog.h"
#include "app/window/import_command.h"
#include "errors/error.h"
#include "errors/message.h"
#include "profile_io/save_profile_table.h"
#include "program_version.h"
#include "readouts/accumulated_readouts.h"
#include "readouts/measured_readouts.h"
#include "workspace/profile_values.h"

namespace quorvane {
namespace {

// The title line of a report, e.g. "Quorvane 0.1.0" for that version string.
QString ProgramNameAndVersion() {
  return QStringLiteral("Quorvane %1")
      .arg(QString::fromLatin1(kProgramVersion.data(),
                               static_cast<qsizetype>(kProgramVersion.size())));
}

// A path as a menu shows it: "&" doubled so that it is no mnemonic.
QString MenuText(int number, const QString& path) {
  QString shown = QDir::toNativeSeparators(path);
  shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
  // "&1" makes the number the mnemonic; with "&" doubled, a path "/data/a&b.txt" shows as "1
  // /data/a&b.txt".
  return QStringLiteral("&%1 %2").arg(number).arg(shown);
}

bool IsCsv(const QString& path) {
  // Only the last suffix is compared, ignoring case: "scan.CSV" counts, "scan.csv.txt" does not.
  return QFileInfo(path).suffix().compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0;
}

}  // namespace

std::optional<QString> DroppedFile(const QMimeData& data) {
  if (!data.hasUrls()) return std::nullopt;
  const QList<QUrl> urls = data.urls();
  // Exactly one local file is accepted; several files or a remote URL are refused, so the drag is
  // not accepted.
  if (urls.size() != 1 || !urls.first().isLocalFile()) return std::nullopt;
  return urls.first().toLocalFile();
}

MainWindow::MainWindow(std::unique_ptr<QSettings> settings, QWidget* parent)
    : QMainWindow(parent),
      settings_(settings ? std::move(settings) : std::make_unique<QSettings>()),
      language_(WindowLanguage(*settings_)),
      recent_(*settings_),
      start_folder_(*settings_),
      about_presenter_(ShowAboutDialog),
      import_file_chooser_(ChooseImportFile),
      import_presenter_(ExecuteImportDialog) {
  // Applied before any pane or menu is created, so their texts are made in the chosen language.
  UseWindowLanguage(language_);
  setWindowTitle(QStringLiteral("Form1"));
  CreatePanes();
  CreateMenus();
  setAcceptDrops(true);
  // Installed on the application rather than the window, so events for every child widget reach
  // eventFilter first; the destructor removes it again.
  qApp->installEventFilter(this);
  form_->OpenDialog1->set_start_folder(start_folder_.Path());
  RestoreQuantity();
  ConnectOutcomes();
  // Just wide enough for Form1, the splitter handle and the panel at its designed width, and tall
  // enough for the menu bar and Form1.
  resize(TForm1::kClientWidth + splitter_->handleWidth() + ReadoutsPanel::kWidth,
         menuBar()->sizeHint().height() + TForm1::kClientHeight);
  // After resize, since the clamping uses the window's final width and height.
  MoveToDesignedPlace();
}

// Form1 in a pane of its own size that scrolls when the window is
// narrower, the panel beyond the splitter taking all the width the window
// gains.
void MainWindow::CreatePanes() {
  splitter_ = new QSplitter(Qt::Horizontal, this);
  splitter_->setObjectName(QStringLiteral("FormAndPanel"));
  // Neither side can be dragged down to nothing.
  splitter_->setChildrenCollapsible(false);
  form_pane_ = new QScrollArea(splitter_);
  form_pane_->setObjectName(QStringLiteral("FormPane"));
  form_pane_->setFrameShape(QFrame::NoFrame);
  form_pane_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Below this width the pane scrolls instead of shrinking further.
  form_pane_->setMinimumWidth(kLeastFormPaneWidth);
  // The designed Tab cycle of Form1 passes the pane by.
  form_pane_->setFocusPolicy(Qt::NoFocus);
  // Created inside the window, so that the focus it gives the table at
  // start is the window's.
  form_ = new TForm1(form_pane_);
  form_->error_box().set_language(language_);
  // Fixed at its designed size; a narrower window shows scroll bars rather than squeezing the
  // form.
  form_->setFixedSize(TForm1::kClientWidth, TForm1::kClientHeight);
  form_pane_->setWidget(form_);
  panel_ = new ReadoutsPanel(splitter_);
  panel_->SetNumberFormat(form_->number_format());
  splitter_->addWidget(form_pane_);
  splitter_->addWidget(panel_);
  // Stretch 0 for the form pane and 1 for the panel: resizing the window changes only the panel's
  // width.
  splitter_->setStretchFactor(0, 0);
  splitter_->setStretchFactor(1, 1);
  splitter_->setSizes({TForm1::kClientWidth, ReadoutsPanel::kWidth});
  setCentralWidget(splitter_);
  carried_over_ = new CarriedOverFields(*form_->EditSW, *form_->EditSN, this);
  // Every mark or unmark on EditSW or EditSN rewrites the panel's note from Note().
  connect(carried_over_, &CarriedOverFields::changed, this,
          [this] { panel_->SetSliceFieldsNote(carried_over_->Note()); });
}

// Where Form1 was designed to open, moved in as far as needed for the wider
// window to fit on the screen.
void MainWindow::MoveToDesignedPlace() {
  QPoint place(303, 211);
  // Without a primary screen the designed place is used as it is.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect available = screen->availableGeometry();
    // QRect's right() is left plus width minus 1, hence the +1; e.g. with left 0, right 1919 and a
    // window 1800 wide, x = max(0, min(303, 1920 - 1800)) = 120; a window wider than the screen
    // gets its left edge.
    place.setX(std::max(available.left(), std::min(place.x(), available.right() + 1 - width())));
    place.setY(std::max(available.top(), std::min(place.y(), available.bottom() + 1 - height())));
  }
  move(place);
}

MainWindow::~MainWindow() { qApp->removeEventFilter(this); }

namespace {

const QString kQuantityKey = QStringLiteral("profileQuantity");
const QString kRotationTimeKey = QStringLiteral("rotationTime");

}  // namespace

// The quantity and the rotation time of the last session; a dose rate and
// no rotation time at first.
void MainWindow::RestoreQuantity() {
  const std::optional<ProfileQuantity> quantity =
      QuantityFromWord(EncodeUtf8(settings_->value(kQuantityKey).toString()));
  // A missing or unknown word gives no quantity, and dose rate is used instead.
  panel_->SetQuantity(quantity.value_or(ProfileQuantity::kDoseRate));
  panel_->SetRotationTimeText(settings_->value(kRotationTimeKey).toString());
  // Connected only after the saved values are set, so signals sent by those setters are not
  // handled here.
  connect(panel_, &ReadoutsPanel::quantityChanged, this, &MainWindow::QuantityChanged);
  connect(panel_, &ReadoutsPanel::rotationTimeChanged, this,
          [this](const QString& text) { settings_->setValue(kRotationTimeKey, text); });
}

void MainWindow::QuantityChanged() {
  // Stored as its word; both columns are then written again in the new quantity from the state
  // they already hold.
  settings_->setValue(kQuantityKey, DecodeUtf8(QuantityWord(panel_->quantity())));
  ShowMeasuredReadouts();
  ShowAccumulatedReadouts(panel_->accumulated_heading());
}

void MainWindow::ConnectOutcomes() {
  // The heading the panel starts with, kept until a result or a failure replaces it.
  measured_heading_ = panel_->measured_heading();
  connect(form_, &TForm1::loadEnded, this, &MainWindow::LoadEnded);
  connect(form_, &TForm1::drawEnded, this, &MainWindow::DrawEnded);
  connect(form_, &TForm1::accumulationEnded, this, &MainWindow::AccumulationEnded);
  for (QLineEdit* field :
       {static_cast<QLineEdit*>(form_->EditSW), static_cast<QLineEdit*>(form_->EditSN),
        static_cast<QLineEdit*>(form_->EditBP)}) {
    // Edits to slice width, slice number or beam pitch recompute the measured readouts;
    // UpdateMeasuredReadouts passes over them while an action runs.
    connect(field, &QLineEdit::textChanged, this, &MainWindow::UpdateMeasuredReadouts);
  }
  connect(form_, &TForm1::accumulatedOutputChanged, this,
          [this] { save_accumulated_action_->setEnabled(form_->has_accumulated_output()); });
}

void MainWindow::LoadEnded(const LoadOutcome& outcome) {
  if (outcome.path.isEmpty()) return;  // the dialog was cancelled: nothing changed
  const QString file = QFileInfo(outcome.path).fileName();
  // Only a path that is an existing file moves the start folder.
  if (QFileInfo(outcome.path).isFile()) StartDialogsIn(outcome.path);
  // A header line unmarks both fields; a data first line marks them, but only once the table was
  // written.
  if (outcome.header_line == true) carried_over_->Clear();
  if (outcome.header_line == false && outcome.table_written) carried_over_->Mark(file);
  if (!outcome.error.has_value()) {
    // Only a Load without error enters the recent list.
    recent_.Add(outcome.path);
    RebuildRecentMenu();
    ShowMeasuredProfile(*outcome.draw->profile, {QStringLiteral("Load"), file});
    return;
  }
  ActionFailure failure{QStringLiteral("Load"), file, *outcome.error};
  // A draw that ran has emptied Series1, so the column's profile is gone.
  if (outcome.draw.has_value()) {
    ClearMeasuredAfter(failure);
    return;
  }
  // Series1 still shows the profile before: so does the column, but not
  // with the slice fields of a file that failed to load.
  if (outcome.header_line == true) measured_follows_fields_ = false;
  KeepMeasuredAfter(failure);
}

// Series1 was emptied or the table rewritten before the action failed: the
// profile the measured column spoke for is gone, so the column is emptied and
// says why.
void MainWindow::ClearMeasuredAfter(ActionFailure failure) {
  // Records whether the failed action left part of a curve, for EmptyHeading to mention.
  failure.curve_partly_drawn = form_->Series1->count() > 0;
  // All three are reset together, so UpdateMeasuredReadouts and ShowMeasuredReadouts return early
  // until a new profile is shown.
  measured_profile_.reset();
  measured_source_.reset();
  measured_fields_.reset();
  measured_heading_ = EmptyHeading(PanelColumn::kMeasured, failure, true);
  panel_->ClearMeasured(measured_heading_);
}

void MainWindow::KeepMeasuredAfter(ActionFailure failure) {
  // The heading tells that the slice fields were set whenever the column no longer follows them,
  // as after a failed Load with a header line.
  failure.set_slice_fields = !measured_follows_fields_;
  // With an earlier source the heading keeps it and adds the failure; with none, the column stays
  // empty and says why.
  measured_heading_ = measured_source_.has_value()
                          ? KeptHeading(PanelColumn::kMeasured, *measured_source_, failure)
                          : EmptyHeading(PanelColumn::kMeasured, failure, false);
  panel_->SetMeasuredHeading(measured_heading_);
}

void MainWindow::DrawEnded(const DrawOutcome& outcome) {
  if (outcome.profile.has_value()) {
    // The table itself is the source here, named by TableProfileName, with "(edited)" when it has
    // edits.
    ShowMeasuredProfile(*outcome.profile, {QStringLiteral("draw"), TableProfileName()});
    return;
  }
  // draw empties Series1 before it reads a cell.
  ClearMeasuredAfter({QStringLiteral("draw"), QString(), *outcome.error});
}

void MainWindow::ShowMeasuredProfile(const MeasuredProfile& profile, const ResultSource& source) {
  measured_profile_ = profile;
  measured_source_ = source;
  // Following the fields again, so edits to them update this profile's readouts.
  measured_follows_fields_ = true;
  measured_heading_ = ShownHeading(PanelColumn::kMeasured, source);
  // Reads the current field texts and shows; the heading set above is what it uses.
  UpdateMeasuredReadouts();
}

void MainWindow::AccumulationEnded(const AccumulationOutcome& outcome) {
  const ResultSource source{outcome.action, TableProfileName()};
  // An accumulation without error gives an empty error text.
  ActionFailure failure{outcome.action, QString(), outcome.error.value_or(QString())};
  // Partly drawn only when this run replaced Series2 and left points in it.
  failure.curve_partly_drawn = outcome.curve_replaced && form_->Series2->count() > 0;
  // Four cases: a record is shown, with a not-copied heading if an error came after it; no record
  // but a replaced curve empties the column; an earlier result is kept and its heading notes the
  // failure; with nothing shown before, an empty heading gives the failure.
  if (outcome.record.has_value()) {
    accumulated_source_ = source;
    accumulated_record_ = outcome.record;
    // Kept with the record, so a later quantity change shows the same pitch again.
    accumulated_typed_pitch_ = outcome.typed_pitch;
    ShowAccumulatedReadouts(outcome.error.has_value()
                                ? NotCopiedHeading(source, failure)
                                : ShownHeading(PanelColumn::kAccumulated, source));
  } else if (outcome.curve_replaced) {
    accumulated_source_.reset();
    accumulated_record_.reset();
    panel_->ClearAccumulated(EmptyHeading(PanelColumn::kAccumulated, failure, true));
  } else if (accumulated_source_.has_value()) {
    panel_->SetAccumulatedHeading(
        KeptHeading(PanelColumn::kAccumulated, *accumulated_source_, failure));
  } else {
    panel_->SetAccumulatedHeading(EmptyHeading(PanelColumn::kAccumulated, failure, false));
  }
}

// Not while an action runs: a Load writes the slice fields before its draw
// has measured the new profile, and may fail between the two.
void MainWindow::UpdateMeasuredReadouts() {
  // Each early return leaves measured_fields_ as it was, so the column goes on showing the texts
  // it last read.
  if (!measured_profile_.has_value() || !measured_follows_fields_ || form_->action_running()) {
    return;
  }
  // The texts are captured here with the number format, so ShowMeasuredReadouts can recompute
  // without reading the fields again.
  measured_fields_ = {form_->FieldText(Field::kEditSW), form_->FieldText(Field::kEditSN),
                      form_->FieldText(Field::kEditBP), form_->number_format()};
  ShowMeasuredReadouts();
}

// With the field texts the column last read: a failed Load's slice fields
// stay out also when the quantity changes.
void MainWindow::ShowMeasuredReadouts() {
  if (!measured_profile_.has_value() || !measured_fields_.has_value()) return;
  const MeasuredFields& fields = *measured_fields_;
  panel_->ShowMeasured(measured_heading_,
                       MeasuredReadouts(*measured_profile_, fields.slice_width, fields.slice_number,
                                        fields.beam_pitch, fields.format, panel_->quantity()),
                       *measured_profile_);
}

void MainWindow::ShowAccumulatedReadouts(const QString& heading) {
  // No record yet: the heading is not shown either.
  if (!accumulated_record_.has_value()) return;
  panel_->ShowAccumulated(heading, AccumulatedReadouts(*accumulated_record_, panel_->quantity()),
                          accumulated_typed_pitch_);
}

QString MainWindow::TableProfileName() const {
  const QString file = QFileInfo(form_->table_file()).fileName();
  // E.g. table_file "/data/a.txt" with edits gives "a.txt (edited)"; no file gives "the table".
  const QString name = file.isEmpty() ? QCoreApplication::translate("Quorvane", "the table") : file;
  return form_->table_edited() ? name + QCoreApplication::translate("Quorvane", " (edited)") : name;
}

void MainWindow::StartDialogsIn(const QString& file_path) {
  // start_folder_ remembers the folder, and Form1's open dialog is pointed at the same place.
  start_folder_.RememberFolderOf(file_path);
  form_->OpenDialog1->set_start_folder(start_folder_.Path());
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // An unedited table closes without asking.
  if (!form_->table_edited()) {
    event->accept();
    return;
  }
  const QString name = QFileInfo(form_->table_file()).fileName();
  const QString question =
      name.isEmpty() ? QCoreApplication::translate(
                           "Quorvane",
                           "The profile table has edits that are not saved. Save them before "
                           "closing?")
                     : QCoreApplication::translate(
                           "Quorvane",
                           "The profile table (from %1) has edits that are not saved. Save "
                           "them before closing?")
                           .arg(name);
  // Save closes only when SaveProfileTable succeeded; a cancelled save dialog or a failed write
  // keeps the window open, as Cancel does.
  switch (close_question_.Ask(question)) {
    case CloseAnswer::kDiscard:
      event->accept();
      return;
    case CloseAnswer::kSave:
      if (SaveProfileTable()) {
        event->accept();
        return;
      }
      break;
    case CloseAnswer::kCancel:
      break;
  }
  // Ignoring the event keeps the window open and the table as it is.
  event->ignore();
}

// A new locale brings a new decimal separator: Form1 takes it as the event
// passes on to it, then the panel writes its numbers again.
bool MainWindow::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  if (event->type() == QEvent::LocaleChange) {
    panel_->SetNumberFormat(form_->number_format());
    // Reads the field texts again with the new format and writes the measured column again.
    UpdateMeasuredReadouts();
  }
  return handled;
}

QAction* MainWindow::AddCommand(QMenu* menu, const QString& text, const QKeySequence& shortcut,
                                void (MainWindow::*command)()) {
  QAction* action = menu->addAction(text);
  action->setShortcut(shortcut);
  // The member function is connected directly; the action's checked flag is not passed on.
  connect(action, &QAction::triggered, this, command);
  return action;
}

void MainWindow::CreateMenus() {
  QMenu* file = menuBar()->addMenu(QCoreApplication::translate("Quorvane", "&File"));
  load_action_ = file->addAction(QCoreApplication::translate("Quorvane", "&Load..."));
  load_action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  // Load and draw run Form1's own button handlers, so the menu does exactly what the buttons do.
  connect(load_action_, &QAction::triggered, form_, &TForm1::ButtonLoadClick);
  import_action_ = AddCommand(file, tr("&Import..."), QKeySequence(Qt::CTRL | Qt::Key_I),
                              &MainWindow::ImportProfileFile);
  recent_menu_ = file->addMenu(QCoreApplication::translate("Quorvane", "&Recent profiles"));
  RebuildRecentMenu();
  file->addSeparator();
  save_table_action_ =
      file->addAction(QCoreApplication::translate("Quorvane", "&Save profile table as..."));
  save_table_action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  connect(save_table_action_, &QAction::triggered, this, [this] { SaveProfileTable(); });
  save_accumulated_action_ = AddCommand(
      file, QCoreApplication::translate("Quorvane", "Save &accumulated profile as..."),
      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &MainWindow::SaveAccumulatedProfile);
  // Disabled until Form1 reports accumulated output through accumulatedOutputChanged.
  save_accumulated_action_->setEnabled(false);
  export_chart_action_ =
      AddCommand(file, QCoreApplication::translate("Quorvane", "&Export chart..."),
                 QKeySequence(Qt::CTRL | Qt::Key_E), &MainWindow::ExportChart);
  report_action_ = AddCommand(file, QCoreApplication::translate("Quorvane", "&Report (PDF)..."),
                              QKeySequence(Qt::CTRL | Qt::Key_P), &MainWindow::WriteReport);
  file->addSeparator();
  quit_action_ = file->addAction(QCoreApplication::translate("Quorvane", "&Quit"));
  quit_action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  // Quit closes the window, so it passes through closeEvent and its question about unsaved edits.
  connect(quit_action_, &QAction::triggered, this, &QWidget::close);

  QMenu* profile = menuBar()->addMenu(QCoreApplication::translate("Quorvane", "&Profile"));
  draw_action_ =
      profile->addAction(QCoreApplication::translate("Quorvane", "&Draw (measure the table)"));
  draw_action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  connect(draw_action_, &QAction::triggered, form_, &TForm1::ButtonDrawClick);

  CreateLanguageMenu();

  QMenu* help = menuBar()->addMenu(QCoreApplication::translate("Quorvane", "&Help"));
  about_action_ = help->addAction(QCoreApplication::translate("Quorvane", "&About Quorvane"));
  connect(about_action_, &QAction::triggered, this, &MainWindow::ShowAbout);
}

// System, English, 日本語: the choice is remembered and speaks from the next
// start, when every text is made again in it. The names of the languages are
// their own, in every language.
void MainWindow::CreateLanguageMenu() {
  language_menu_ = menuBar()->addMenu(QCoreApplication::translate("Quorvane", "&Language"));
  auto* group = new QActionGroup(language_menu_);
  const QString chosen = LanguageChoice(*settings_);
  const std::pair<QString, QString> choices[] = {
      {QCoreApplication::translate("Quorvane", "System"), QString()},
      {QStringLiteral("English"), QStringLiteral("en")},
      {QStringLiteral("日本語"), QStringLiteral("ja")},
  };
  for (const auto& choice : choices) {
    // Named, not a structured binding: a lambda captures it under clang 14 too.
    const QString code = choice.second;
    QAction* action = language_menu_->addAction(choice.first);
    action->setCheckable(true);
    // The saved choice starts checked; the group, exclusive by default, keeps only one checked.
    action->setChecked(code == chosen);
    group->addAction(action);
    connect(action, &QAction::triggered, this,
            [this, code] { SetLanguageChoice(*settings_, code); });
  }
  language_menu_->addSeparator();
  // A disabled item, so it reads as a note and cannot be chosen.
  language_menu_->addAction(QCoreApplication::translate("Quorvane", "(applies at the next start)"))
      ->setEnabled(false);
}

void MainWindow::RebuildRecentMenu() {
  // Rebuilt from scratch after every change to the list, numbered from 1 in list order.
  recent_menu_->clear();
  const QStringList paths = recent_.paths();
  for (int i = 0; i < paths.size(); ++i) {
    const QString path = paths[i];
    QAction* action = recent_menu_->addAction(MenuText(i + 1, path));
    action->setData(path);
    // The path is captured by value, so each action opens the path it was built with.
    connect(action, &QAction::triggered, this, [this, path] { OpenRecentProfile(path); });
  }
  if (paths.isEmpty())
    recent_menu_->addAction(QCoreApplication::translate("Quorvane", "(none)"))->setEnabled(false);
  recent_menu_->addSeparator();
  QAction* clear = recent_menu_->addAction(QCoreApplication::translate("Quorvane", "&Clear"));
  // Clear is greyed out while the list is empty.
  clear->setEnabled(!paths.isEmpty());
  connect(clear, &QAction::triggered, this, [this] {
    recent_.Clear();
    RebuildRecentMenu();
  });
}

void MainWindow::OpenRecentProfile(const QString& path) {
  // A vanished file leaves the list at once, and the error names it with native separators.
  if (!QFileInfo::exists(path)) {
    recent_.Remove(path);
    RebuildRecentMenu();
    form_->error_box().Show(
        Say(MessageId::kRecentProfileGone, EncodeUtf8(QDir::toNativeSeparators(path))));
    return;
  }
  // An existing file loads as a Load from the dialog would, and its outcome arrives through
  // loadEnded.
  form_->LoadFile(path);
}

bool MainWindow::RunCommand(const std::function<void()>& command) {
  // CaughtError runs the command and returns error text only when it failed, in the error box's
  // language.
  const std::optional<std::string> error = CaughtError(command, form_->error_box().language());
  if (error.has_value()) form_->error_box().ShowText(*error);
  // True only when the command ran to its end without error; callers pass this on as success.
  return !error.has_value();
}

std::optional<QString> MainWindow::AskSaveName(const QString& caption, const QStringList& filters,
                                               const QString& default_suffix,
                                               const QString& suggested_name) {
  const QDir folder(start_folder_.Path());
  // E.g. folder "/data" and "a.txt" give "/data/a.txt"; an empty name starts in the folder itself.
  const QString start = suggested_name.isEmpty() ? folder.path() : folder.filePath(suggested_name);
  return save_dialog_.Execute({caption, filters, default_suffix, start});
}

namespace {

// "profile" for "/data/profile.txt", or `fallback` without a file.
QString BaseName(const QString& path, const QString& fallback) {
  const QString base = QFileInfo(path).completeBaseName();
  return base.isEmpty() ? fallback : base;
}

}  // namespace

bool MainWindow::SaveProfileTable() {
  const std::optional<QString> path = AskSaveName(
      QCoreApplication::translate("Quorvane", "Save profile table as"), ProfileFileFilters(),
      QStringLiteral("txt"), QFileInfo(form_->table_file()).fileName());
  // False for a cancelled dialog as well as a failed write; closeEvent treats both as staying
  // open.
  return path.has_value() && SaveProfileTableTo(*path);
}

bool MainWindow::SaveProfileTableTo(const QString& path) {
  return RunCommand([this, &path] {
    // The steps after the write run only if it did not throw, so a failed write leaves the table
    // counted as edited and the recent list unchanged.
    SaveBytesAtomically(path, ProfileTableFileText(*form_));
    form_->MarkTableSaved(path);
    StartDialogsIn(path);
    recent_.Add(path);
    RebuildRecentMenu();
  });
}

ChartTitles MainWindow::ExportedChartTitles() const {
  ChartTitles titles;
  titles.dose_axis = DoseAxisTitle(panel_->quantity());
  // The accumulated series' title names the action, e.g. action "CalHS" appends " (CalHS)".
  if (!form_->accumulated_action().isEmpty()) {
    titles.accumulated += QStringLiteral(" (%1)").arg(form_->accumulated_action());
  }
  return titles;
}

QString MainWindow::SuggestedAccumulatedName() const {
  // E.g. an accumulated table "/data/scan.txt" and action "CalMS" give
  // "scan_CalMS_accumulated.txt"; with no file, "profile_CalMS_accumulated.txt".
  return QStringLiteral("%1_%2_accumulated.txt")
      .arg(BaseName(form_->accumulated_table_file(), QStringLiteral("profile")),
           form_->accumulated_action());
}

void MainWindow::SaveAccumulatedProfile() {
  const std::optional<QString> path =
      AskSaveName(QCoreApplication::translate("Quorvane", "Save accumulated profile as"),
                  ProfileFileFilters(), QStringLiteral("txt"), SuggestedAccumulatedName());
  if (path.has_value()) SaveAccumulatedProfileTo(*path);
}

bool MainWindow::SaveAccumulatedProfileTo(const QString& path) {
  return RunCommand([this, &path] {
    // A .csv name gets the text converted to CSV in Form1's text format; any other name gets the
    // text exactly as Form1 holds it.
    if (IsCsv(path)) {
      SaveBytesAtomically(
          path, ProfileTextAsCsv(form_->last_profile_text(), form_->last_profile_text_format()));
    } else {
      SaveBytesAtomically(path, form_->last_profile_text());
    }
    StartDialogsIn(path);
  });
}

void MainWindow::ExportChart() {
  const std::optional<QString> path = AskSaveName(
      QCoreApplication::translate("Quorvane", "Export chart"), ChartFileFilters(),
      QStringLiteral("png"),
      BaseName(form_->table_file(), QStringLiteral("chart")) + QStringLiteral("_chart.png"));
  if (path.has_value()) ExportChartTo(*path);
}

bool MainWindow::ExportChartTo(const QString& path) {
  return RunCommand([this, &path] {
    const std::optional<ChartFileType> type = ChartFileTypeOf(path);
    // An unknown type is thrown as an input/output error, which RunCommand shows, and nothing is
    // written.
    if (!type.has_value()) {
      throw InputOutputError(
          Say(MessageId::kUnknownChartType, EncodeUtf8(QDir::toNativeSeparators(path))));
    }
    // SaveAtomically hands the writer a device; the chart carries the same titles the report uses.
    SaveAtomically(path, [this, &type](QIODevice& device) {
      return WriteChart(*form_->Chart1, *type, device, ExportedChartTitles());
    });
    StartDialogsIn(path);
  });
}

void MainWindow::WriteReport() {
  const std::optional<QString> path = AskSaveName(
      QCoreApplication::translate("Quorvane", "Report (PDF)"),
      {QCoreApplication::translate("Quorvane", "PDF document (*.pdf)")}, QStringLiteral("pdf"),
      BaseName(form_->table_file(), QStringLiteral("profile")) + QStringLiteral("_report.pdf"));
  if (path.has_value()) WriteReportTo(*path);
}

bool MainWindow::WriteReportTo(const QString& path) {
  return RunCommand([this, &path] {
    // Collected before the file is opened, so the report gives the window's state at this moment.
    const ReportContent content = ReportNow();
    SaveAtomically(path, [this, &content](QIODevice& device) {
      return WriteReportPdf(content, *form_->Chart1, device);
    });
    StartDialogsIn(path);
  });
}

ReportContent MainWindow::ReportNow() const {
  ReportContent content;
  content.program = ProgramNameAndVersion();
  content.created = QDateTime::currentDateTime();
  content.profile_path = DecodeUtf8(form_->FieldText(Field::kEdit1));
  content.parameters = {
      {QStringLiteral("SliceWidth(mm)"), DecodeUtf8(form_->FieldText(Field::kEditSW))},
      {QStringLiteral("SliceNumber"), DecodeUtf8(form_->FieldText(Field::kEditSN))},
      {QStringLiteral("BeamPitch"), DecodeUtf8(form_->FieldText(Field::kEditBP))},
      {QStringLiteral("Rot.Number"), DecodeUtf8(form_->FieldText(Field::kEditnRot))},
  };
  // The panel's own table comes first, the calculation details after it.
  content.tables.push_back(panel_->AsReportTable());
  content.notes = panel_->Notes();
  content.chart_titles = ExportedChartTitles();
  ReportTable details{QCoreApplication::translate("Quorvane", "Calculation details"),
                      {QCoreApplication::translate("Quorvane", "Item"),
                       QCoreApplication::translate("Quorvane", "Value")},
                      {},
                      {1.2, 3.8}};
  details.rows.push_back(
      {QCoreApplication::translate("Quorvane", "Measured column"), panel_->measured_heading()});
  details.rows.push_back({QCoreApplication::translate("Quorvane", "Accumulated column"),
                          panel_->accumulated_heading()});
  details.rows.push_back({QCoreApplication::translate("Quorvane", "Profile values"),
                          QuantityChoiceText(panel_->quantity())});
  // The rotation time is listed only for a dose rate.
  if (panel_->quantity() == ProfileQuantity::kDoseRate) {
    details.rows.push_back({QCoreApplication::translate("Quorvane", "Rotation time (s)"),
                            panel_->rotation_time_text()});
  }
  const std::pair<QString, QString> bands[] = {
      {QCoreApplication::translate("Quorvane", "Pitch"), panel_->pitch_warning()},
      {QCoreApplication::translate("Quorvane", "Sample spacing"), panel_->spacing_warning()},
      {QCoreApplication::translate("Quorvane", "Rotation time"), panel_->rotation_time_note()}};
  for (const auto& [item, band] : bands) {
    // Empty bands are left out; line breaks in a band become spaces, so each fits on one row.
    if (!band.isEmpty())
      details.rows.push_back({item, QString(band).replace(QLatin1Char('\n'), QLatin1Char(' '))});
  }
  details.rows.push_back({QCoreApplication::translate("Quorvane", "PeakValue (result field)"),
                          DecodeUtf8(form_->FieldText(Field::kEditMax))});
  details.rows.push_back({QCoreApplication::translate("Quorvane", "FWHM(mm) (result field)"),
                          DecodeUtf8(form_->FieldText(Field::kEditFWHM))});
  details.rows.push_back({QCoreApplication::translate("Quorvane", "Result fields written by"),
                          form_->results_action()});
  details.rows.push_back({QCoreApplication::translate("Quorvane", "Data rows of the table"),
                          QString::number(std::max(PointCount(*form_), 0))});
  details.rows.push_back({QCoreApplication::translate("Quorvane", "Decimal separator"),
                          DecodeUtf8(form_->number_format().decimal_separator())});
  content.tables.push_back(details);
  return content;
}

void MainWindow::ShowAbout() { about_presenter_(this); }

// Modal: exec returns when the box closes, and the dialog lives on the stack only that long.
void ShowAboutDialog(QWidget* parent) {
  AboutDialog about(parent);
  about.exec();
}

bool MainWindow::IsMenuShortcut(const QKeyEvent& key) const {
  // The key and its modifiers as one sequence, compared with each listed action's shortcut.
  const QKeySequence pressed(key.keyCombination());
  for (const QAction* action :
       {load_action_, import_action_, save_table_action_, save_accumulated_action_,
        export_chart_action_, report_action_, quit_action_, draw_action_}) {
    // A disabled action does not count, so its keys stay with the text field; Ctrl+Shift+S is one
    // of these before any accumulation.
    if (action->isEnabled() && action->shortcut() == pressed) return true;
  }
  return false;
}

bool MainWindow::HandleDrop(QWidget* target, QDropEvent& event, bool drop) {
  // Only widgets of this window; drags over other top-level windows, such as a dialog, pass by.
  if (target == nullptr || target->window() != this) return false;
  const std::optional<QString> file = DroppedFile(*event.mimeData());
  if (!file.has_value()) return false;
  // Copy, so the program the file comes from keeps its file.
  event.setDropAction(Qt::CopyAction);
  event.accept();
  // Loaded once the drop has ended: an error box must not hold up the
  // program the file came from. A spreadsheet's .csv goes to the import.
  if (drop) {
    // singleShot 0 runs after the drop event has returned; the path is captured by value because
    // the event is gone by then.
    QTimer::singleShot(0, this, [this, path = *file] {
      if (IsCsv(path)) {
        OfferImport(path);
      } else {
        form_->LoadFile(path);
      }
    });
  }
  return true;
}

// Watches every widget of the window: a file dragged onto any of them goes to
// "Load", not into a text field; the menu's shortcuts win over a text
// field's own use of the same keys (Ctrl+E moves to the end of a line).
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
      // Returning true stops the event here, so no text field takes the dragged file as text.
      return HandleDrop(qobject_cast<QWidget*>(watched), *static_cast<QDropEvent*>(event), false);
    case QEvent::Drop:
      return HandleDrop(qobject_cast<QWidget*>(watched), *static_cast<QDropEvent*>(event), true);
    case QEvent::ShortcutOverride: {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget != nullptr && widget->window() == this &&
          IsMenuShortcut(*static_cast<QKeyEvent*>(event))) {
        // An ignored override lets the key go on to the menu shortcut, and returning true keeps
        // the text field from seeing it.
        event->ignore();
        return true;
      }
      return false;
    }
    default:
      return false;
  }
}

}  // namespace quorvane
