/*
 * Drives the main window the way a random user would, one step at a time, and records as faults
 * whatever the window does against its rules. Step draws one kind of action from the seeded
 * generator and performs it through key, mouse, input method, drag-and-drop and menu events, then
 * closes stray popups and checks the table, the editor, the tooltips and that the window is alive.
 * Load, draw and the two scan actions are first run on a MemoryWorkspace copy of the form. The
 * window's error boxes, row count, fields, cells and kept scan text are then compared with what
 * the copy produced. The window's dialogs and boxes are replaced in HookWindow by choosers and
 * presenters that take queued answers or draw from HostileFiles and count each call, while a 20 ms
 * watchdog closes any other modal.
 */
#include "window/careless_user.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <exception>

#include "accumulation/profile_csv.h"
#include "accumulation/scan_actions.h"
#include "analysis/draw_measured_profile.h"
#include "app/chart/chart_export.h"
#include "app/common/program_title.h"
#include "app/common/utf8_text.h"
#include "app/import/import_dialog.h"
#include "app/window/about_dialog.h"
#include "errors/capacities.h"
#include "errors/error.h"
#include "errors/error_box_text.h"
#include "errors/messages.h"
#include "profile_io/load_profile_file.h"
#include "profile_io/save_profile_table.h"
#include "window/careless_texts.h"
#include "workspace/memory_workspace.h"

namespace quorvane::test_support {
namespace {

// Log keeps only this many of the latest actions, and Replay prints them.
constexpr std::size_t kActionsKept = 20;
// The most rows a table can have: a full profile file and the two fixed rows.
constexpr std::int32_t kMostRows = kMaxDataLines + 2;

// Texts that only a fault lets reach the error box: a broken invariant, or
// the what() of a standard library exception.
const char* const kInternalMarks[] = {
    "内部エラー", "std::",     "basic_string", "bad_alloc",   "_M_",
    "vector::",   "bad_array", "stoi",         "out_of_range"};

// Makes a text fit a one-line log. It keeps at most 40 characters and escapes tab, line ends, NUL
// and character 26. A cut text gets its length appended: a 50-character text shows its first 40
// followed by "...(50 characters)".
QString Shown(const QString& text) {
  QString shown = text.left(40);
  shown.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
  shown.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
  shown.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
  shown.replace(QChar(0), QStringLiteral("\\0"));
  shown.replace(QChar(26), QStringLiteral("^Z"));
  if (text.size() > 40) shown += QStringLiteral("...(%1 characters)").arg(text.size());
  return QLatin1Char('"') + shown + QLatin1Char('"');
}

// A cancelled dialog has no answer at all, while an empty name is shown as "".
QString Shown(const std::optional<QString>& answer) {
  return answer.has_value() ? Shown(*answer) : QStringLiteral("a cancel");
}

// Byte texts such as error messages are shown as their UTF-8 decoding.
QString Shown(const std::string& bytes) { return Shown(DecodeUtf8(bytes)); }

// Names the action index that RunOnCopy's switch uses, so the index must be 0..3.
const char* ActionName(int action) {
  static const char* const kNames[] = {"Load", "draw", "CalMS", "CalHS"};
  return kNames[action];
}

// A copy of everything the actions read: the table, also the texts beyond
// its row count that a longer profile shows again, every field, the number
// format.
MemoryWorkspace CopyOf(const TForm1& form) {
  MemoryWorkspace copy(form.number_format());
  copy.SetRowCount(form.RowCount());
  // Rows up to kMostRows are copied whatever RowCount says. The copy's leftover texts then equal
  // the form's, and a load that lengthens the table shows the same leftovers in both.
  for (std::int32_t row = 0; row < kMostRows; ++row) {
    for (int column = 0; column < kProfileColumns; ++column) {
      copy.SetCellText(column, row, form.CellText(column, row));
    }
  }
  for (const Field field : kAllFields) copy.SetFieldText(field, form.FieldText(field));
  return copy;
}

// Runs on the copy the same code the window's action runs and turns the outcome into the message
// the error box should carry. An Error gives its message, any other standard exception its what(),
// and success gives nullopt. Only the load (index 0) uses the path.
std::optional<std::string> RunOnCopy(int action, MemoryWorkspace& copy, const std::string& path) {
  try {
    switch (action) {
      case 0:
        LoadProfileFile(copy, path);
        break;
      case 1:
        DrawMeasuredProfile(copy);
        break;
      case 2:
        RunMultipleScanAction(copy);
        break;
      default:
        RunHelicalScanAction(copy);
        break;
    }
  } catch (const Error& e) {
    return e.message();
  } catch (const std::exception& e) {
    return std::string(e.what());
  }
  return std::nullopt;
}

// A file that cannot be opened reads as the marker text instead of as empty bytes.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QByteArray("<unreadable>");
  return file.readAll();
}

// Encodes the path the way the file system takes it, which gives the bytes the copy's load is
// handed.
std::string PathBytes(const QString& path) {
  const QByteArray bytes = QFile::encodeName(path);
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Every command of the menu bar, submenus included, separators left out.
QList<QAction*> MenuCommands(const QMenuBar& bar) {
  QList<QAction*> commands;
  // A std::function is used because a lambda cannot call itself. Submenus are descended into, and
  // their own entries are not collected.
  std::function<void(const QList<QAction*>&)> collect = [&](const QList<QAction*>& actions) {
    for (QAction* action : actions) {
      if (action->isSeparator()) continue;
      if (action->menu() != nullptr) {
        collect(action->menu()->actions());
      } else {
        commands.append(action);
      }
    }
  };
  // Top-level entries without a menu are not collected.
  for (QAction* top : bar.actions()) {
    if (top->menu() != nullptr) collect(top->menu()->actions());
  }
  return commands;
}

}  // namespace

// The generator gets the same seed that Replay prints, so the run can be repeated. Setting
// QUORVANE_CARELESS_TRACE makes Log print each action as it happens.
CarelessUser::CarelessUser(WindowFixture& fixture, HostileFiles& files, std::uint64_t seed)
    : fixture_(fixture),
      files_(files),
      seed_(seed),
      random_(seed),
      trace_(qEnvironmentVariableIsSet("QUORVANE_CARELESS_TRACE")) {
  // The window's dialogs are hooked before any step runs.
  HookWindow();
  connect(&watchdog_, &QTimer::timeout, this, &CarelessUser::Watch);
  // Watch runs every 20 ms. Qt timers also fire inside the nested event loops of menus and
  // dialogs, so Watch runs there too.
  watchdog_.start(20);
}

CarelessUser::~CarelessUser() { watchdog_.stop(); }

void CarelessUser::HookWindow() {
  MainWindow& window = fixture_.window();
  TForm1& form = fixture_.form();
  // The open dialog first serves answers that a step queued for a load it checks, so the copy and
  // the window load the same file. Only when the queue is empty does it draw an answer itself, and
  // it logs that answer.
  form.OpenDialog1->set_chooser([this](QWidget*, const QString&) {
    // Counted so that CheckTable accepts a new row count after a step in which a file was asked
    // for.
    ++open_asks_;
    if (!open_answers_.empty()) {
      std::optional<QString> answer = open_answers_.front();
      open_answers_.pop_front();
      return answer;
    }
    std::optional<QString> answer = files_.OpenAnswer(random_);
    Log(QStringLiteral("  the open dialog answers %1").arg(Shown(answer)));
    return answer;
  });
  // SaveThroughMenu queues save answers; a save that no step planned draws its own answer.
  window.save_dialog().set_chooser([this](QWidget*, const SaveRequest& request) {
    ++save_asks_;
    std::optional<QString> answer;
    if (!save_answers_.empty()) {
      answer = save_answers_.front();
      save_answers_.pop_front();
    } else {
      answer = files_.SaveAnswer(random_);
    }
    Log(QStringLiteral("  \"%1\" answers %2").arg(request.caption, Shown(answer)));
    return answer;
  });
  // Every error box must carry the program title and a non-empty text without any internal mark.
  // Its text is kept for the comparisons in CheckAgainstCopy, OpenRecentProfile and
  // SaveThroughMenu.
  form.error_box().set_presenter([this](QWidget*, const QString& caption, const QString& text) {
    ++error_boxes_;
    if (caption != ProgramTitle()) Fault(QStringLiteral("error box caption %1").arg(caption));
    if (text.isEmpty()) Fault(QStringLiteral("an empty error box"));
    for (const char* mark : kInternalMarks) {
      if (text.contains(QString::fromUtf8(mark))) {
        Fault(QStringLiteral("error box shows internal text: %1").arg(text.left(300)));
      }
    }
    last_box_text_ = text;
  });
  // The import: a hostile file or a cancel; the dialog's OK is enabled
  // exactly while it shows an import, and is pressed now and then.
  window.set_import_file_chooser([this](QWidget*, const QString&) {
    std::optional<QString> answer = files_.OpenAnswer(random_);
    Log(QStringLiteral("  the import asks for a file, answered %1").arg(Shown(answer)));
    return answer;
  });
  window.set_import_presenter([this](ImportDialog& dialog) {
    ++import_dialogs_;
    // The OK button must be enabled, and the error text empty, exactly when the dialog holds an
    // import.
    const bool shows_import = dialog.imported().has_value();
    if (dialog.OkButton()->isEnabled() != shows_import ||
        dialog.error_text().isEmpty() != shows_import) {
      Fault(QStringLiteral("the import dialog's OK and error disagree: %1")
                .arg(dialog.error_text().left(300)));
    }
    // OK is pressed on half of the dialogs that show an import. Because && skips Below otherwise,
    // a draw is made only in that case, which matters for replay.
    const bool ok = shows_import && Below(2) == 0;
    Log(QStringLiteral("  the import dialog is answered %1").arg(ok ? "OK" : "Cancel"));
    // An import fills the table as a load does.
    if (ok) load_elsewhere_ = true;
    return ok;
  });
  window.set_about_presenter([this](QWidget* parent) {
    ++about_boxes_;
    // The About box is built but never shown; only its two texts are checked.
    const AboutDialog about(parent);
    if (about.summary().isEmpty() || about.licence_text().isEmpty()) {
      Fault(QStringLiteral("the About box is empty"));
    }
  });
  window.close_question().set_presenter(
      [this](QWidget*, const QString& caption, const QString& text) {
        ++close_questions_;
        if (caption != ProgramTitle())
          Fault(QStringLiteral("close question caption %1").arg(caption));
        if (text.isEmpty()) Fault(QStringLiteral("an empty close question"));
        // Save, Discard and Cancel are equally likely. The pick is kept in close_answer_ so that
        // CheckWindow can tell whether the window had to stay.
        static const CloseAnswer kAnswers[] = {CloseAnswer::kSave, CloseAnswer::kDiscard,
                                               CloseAnswer::kCancel};
        static const char* const kNames[] = {"Save", "Discard", "Cancel"};
        const int pick = Below(3);
        close_answer_ = kAnswers[pick];
        Log(QStringLiteral("  the close question is answered %1").arg(kNames[pick]));
        return *close_answer_;
      });
  // Set whenever Quit is triggered, by key, menu or popup. CheckWindow then knows that this step
  // asked for a close.
  connect(window.quit_action(), &QAction::triggered, this, [this] { quit_triggered_ = true; });
}

// The same remainder draw as the text generator, on this user's generator, so every draw shares
// one sequence. The bound must be positive.
int CarelessUser::Below(int bound) {
  return static_cast<int>(random_() % static_cast<std::uint64_t>(bound));
}

void CarelessUser::Log(const QString& action) {
  // Each entry carries the current step number, so Replay shows when it happened.
  recent_actions_.push_back(QStringLiteral("step %1: %2").arg(step_).arg(action));
  // For a run that ends without a report (a crash, a hang): every action as
  // it happens.
  if (trace_) qInfo("%s", qPrintable(recent_actions_.back()));
  // The oldest entry goes first, so at most kActionsKept remain.
  if (recent_actions_.size() > kActionsKept) recent_actions_.pop_front();
}

void CarelessUser::Fault(const QString& what) {
  // Faults are never trimmed, unlike actions, and a single step can add several.
  faults_.append(QStringLiteral("step %1: %2").arg(step_).arg(what));
}

QString CarelessUser::Replay() const {
  // The replay text names the seed and how to set it, then lists every fault and the kept actions.
  QString text = QStringLiteral("seed %1, step %2 (replay with QUORVANE_CARELESS_SEED=%1)\n")
                     .arg(seed_)
                     .arg(step_);
  text += QStringLiteral("faults:\n  ") + faults_.join(QStringLiteral("\n  "));
  text += QStringLiteral("\nthe last actions:\n");
  for (const QString& action : recent_actions_) text += QStringLiteral("  ") + action + '\n';
  return text;
}

QWidget* CarelessUser::Focused() const {
  // Keys go to the focus widget, or to the window when nothing has the focus, so every key event
  // has a receiver.
  QWidget* focus = QApplication::focusWidget();
  return focus != nullptr ? focus : &fixture_.window();
}

void CarelessUser::Step(int number) {
  step_ = number;
  // The per-step state is reset first, so the checks after the action see only what this step did.
  // The row count is taken before the action for CheckTable.
  open_asks_ = 0;
  load_elsewhere_ = false;
  quit_triggered_ = false;
  close_answer_.reset();
  row_count_before_ = fixture_.form().RowCount();
  QElapsedTimer timer;
  timer.start();
  // Weights out of 100: checked actions 14, field typing 16, cell edits 16, keys 16, menu commands
  // 10, drops 6, chart use 8, clicks 9, context menus 4 and file deletion 1.
  const int kind = Below(100);
  if (kind < 14) {
    RunCheckedAction();
  } else if (kind < 30) {
    TypeIntoField();
  } else if (kind < 46) {
    EditCell();
  } else if (kind < 62) {
    PressKey();
  } else if (kind < 72) {
    TriggerMenuCommand();
  } else if (kind < 78) {
    DropFiles();
  } else if (kind < 86) {
    UseChart();
  } else if (kind < 95) {
    ClickSomewhere();
  } else if (kind < 99) {
    OpenContextMenu();
  } else {
    DeleteASavedFile();
  }
  // Posted events are handled before the checks, so the checks see the action's effects.
  QCoreApplication::processEvents();
  CloseStrayPopups();
  CheckWindow();
  const auto took = std::chrono::milliseconds(timer.elapsed());
  if (trace_) qInfo("step %d took %lld ms", step_, static_cast<long long>(took.count()));
  // The slowest step is remembered with its last logged action, which may be a dialog's answer
  // instead of the step's own entry.
  if (took > slowest_time_) {
    slowest_time_ = took;
    slowest_step_ = recent_actions_.empty() ? QString() : recent_actions_.back();
  }
}

// ---- The steps -------------------------------------------------------------

void CarelessUser::RunCheckedAction() {
  TForm1& form = fixture_.form();
  // The four actions are equally likely. Draw is reached three ways: Space on its focused button,
  // Ctrl+D in whatever has the focus, and the menu command.
  switch (Below(4)) {
    case 0:
      RunLoadSomehow();
      return;
    case 1:
      switch (Below(3)) {
        case 0:
          Log(QStringLiteral("draw (focus it, Space)"));
          CheckAgainstCopy(Action::kDraw, std::nullopt, [&form] {
            form.ButtonDraw->setFocus(Qt::TabFocusReason);
            QTest::keyClick(form.ButtonDraw, Qt::Key_Space);
          });
          return;
        case 1:
          Log(QStringLiteral("Ctrl+D in %1").arg(Focused()->metaObject()->className()));
          CheckAgainstCopy(Action::kDraw, std::nullopt,
                           [this] { QTest::keyClick(Focused(), Qt::Key_D, Qt::ControlModifier); });
          return;
        default:
          Log(QStringLiteral("Profile > Draw"));
          CheckAgainstCopy(Action::kDraw, std::nullopt,
                           [this] { fixture_.window().draw_action()->trigger(); });
          return;
      }
    case 2:
      Log(QStringLiteral("click CalMS"));
      CheckAgainstCopy(Action::kCalMS, std::nullopt,
                       [&form] { QTest::mouseClick(form.ButtonCalMS, Qt::LeftButton); });
      return;
    default:
      Log(QStringLiteral("click CalHS"));
      CheckAgainstCopy(Action::kCalHS, std::nullopt,
                       [&form] { QTest::mouseClick(form.ButtonCalHS, Qt::LeftButton); });
      return;
  }
}

void CarelessUser::RunLoadSomehow() {
  TForm1& form = fixture_.form();
  MainWindow& window = fixture_.window();
  // The answer is drawn before the way of loading is chosen, so the copy and the window's dialog
  // get the same file whichever way is taken.
  const std::optional<QString> answer = files_.OpenAnswer(random_);
  switch (Below(4)) {
    case 0:
      Log(QStringLiteral("click Load, the dialog answers %1").arg(Shown(answer)));
      // The answer is queued inside perform, after the copy has run, so that the open chooser
      // finds it. CheckAgainstCopy faults when a queued answer is left unused.
      CheckAgainstCopy(Action::kLoad, answer, [this, &form, &answer] {
        open_answers_.push_back(answer);
        QTest::mouseClick(form.ButtonLoad, Qt::LeftButton);
      });
      return;
    case 1:
      Log(QStringLiteral("File > Load..., the dialog answers %1").arg(Shown(answer)));
      CheckAgainstCopy(Action::kLoad, answer, [this, &window, &answer] {
        open_answers_.push_back(answer);
        window.load_action()->trigger();
      });
      return;
    case 2:
      Log(QStringLiteral("Ctrl+O in %1, the dialog answers %2")
              .arg(Focused()->metaObject()->className(), Shown(answer)));
      CheckAgainstCopy(Action::kLoad, answer, [this, &answer] {
        open_answers_.push_back(answer);
        QTest::keyClick(Focused(), Qt::Key_O, Qt::ControlModifier);
      });
      return;
    default: {
      // A recent-menu entry with a path in its data opens that profile, and an entry without data
      // is triggered as it is. The menu must have at least one entry.
      const QList<QAction*> entries = window.recent_menu()->actions();
      QAction* entry = entries[Below(static_cast<int>(entries.size()))];
      if (entry->data().isValid()) {
        OpenRecentProfile(entry);
      } else {
        Log(QStringLiteral("Recent profiles > %1").arg(entry->text()));
        entry->trigger();
      }
      return;
    }
  }
}

void CarelessUser::OpenRecentProfile(QAction* entry) {
  const QString path = entry->data().toString();
  Log(QStringLiteral("Recent profiles > %1").arg(Shown(path)));
  // Set before either branch, so that CheckTable accepts a new row count.
  load_elsewhere_ = true;
  // An existing file is loaded and compared like any other load. A missing one must give exactly
  // one box with the gone-profile message and must leave the recent list.
  if (QFileInfo::exists(path)) {
    CheckAgainstCopy(Action::kLoad, path, [entry] { entry->trigger(); });
    return;
  }
  const int boxes = error_boxes_;
  entry->trigger();
  const QString expected = DecodeUtf8(
      ErrorBoxText(messages::RecentProfileGone(EncodeUtf8(QDir::toNativeSeparators(path)))));
  if (error_boxes_ != boxes + 1 || last_box_text_ != expected) {
    Fault(QStringLiteral("a missing recent profile showed %1 boxes, the last %2")
              .arg(error_boxes_ - boxes)
              .arg(Shown(last_box_text_)));
  }
  if (fixture_.window().recent_profiles().paths().contains(path)) {
    Fault(QStringLiteral("the missing recent profile stays in the list"));
  }
}

void CarelessUser::CheckAgainstCopy(Action action, const std::optional<QString>& answer,
                                    const std::function<void()>& perform) {
  // Performs the action on a copy of the form first and on the window after, then compares them.
  // The compared items are the number and text of error boxes, the row count, every field, the
  // cells for a load, and the kept text for the scans.
  ++checked_actions_;
  TForm1& form = fixture_.form();
  const int index = static_cast<int>(action);
  MemoryWorkspace copy = CopyOf(form);
  // A load with a cancel or an empty name does not run on the copy. The window must then show no
  // box and leave the copy's state as it is.
  const bool runs = action != Action::kLoad || (answer.has_value() && !answer->isEmpty());
  std::optional<std::string> expected_error;
  if (runs) {
    expected_error = RunOnCopy(index, copy, answer.has_value() ? PathBytes(*answer) : "");
  }
  // The box count is taken just before perform, so only boxes raised by this action are compared.
  const int boxes = error_boxes_;
  perform();
  QCoreApplication::processEvents();
  // A queued answer still waiting means the window never asked for a file. The other checks would
  // then compare against a load that did not happen, so they are skipped.
  if (!open_answers_.empty()) {
    open_answers_.clear();
    Fault(QStringLiteral("Load did not ask for a file"));
    return;
  }

  const QString name = QString::fromLatin1(ActionName(index));
  if (expected_error.has_value()) {
    const QString expected = DecodeUtf8(ErrorBoxText(*expected_error));
    // The window must show exactly one box, holding the copy's message as ErrorBoxText renders it.
    if (error_boxes_ != boxes + 1 || last_box_text_ != expected) {
      Fault(QStringLiteral("%1 showed %2 error boxes, the last %3, where the copy raised %4")
                .arg(name)
                .arg(error_boxes_ - boxes)
                .arg(Shown(last_box_text_), Shown(expected)));
    }
  } else if (error_boxes_ != boxes) {
    Fault(QStringLiteral("%1 showed %2, where the copy ran without an error")
              .arg(name, Shown(last_box_text_)));
  }
  if (form.RowCount() != copy.RowCount()) {
    Fault(QStringLiteral("%1 left %2 rows, the copy %3")
              .arg(name)
              .arg(form.RowCount())
              .arg(copy.RowCount()));
  }
  for (const Field field : kAllFields) {
    if (form.FieldText(field) != copy.FieldText(field)) {
      Fault(QStringLiteral("%1 left %2 as %3, the copy as %4")
                .arg(name,
                     QString::fromLatin1(FieldName(field).data(),
                                         static_cast<qsizetype>(FieldName(field).size())),
                     Shown(form.FieldText(field)), Shown(copy.FieldText(field))));
    }
  }
  if (action == Action::kLoad) {
    // Cells are compared only over the rows both have, since a difference in row count is already
    // reported above. The first cell that differs ends the checks, so one wrong load gives one
    // cell fault.
    for (std::int32_t row = 0; row < std::min(form.RowCount(), copy.RowCount()); ++row) {
      for (int column = 0; column < kProfileColumns; ++column) {
        if (form.CellText(column, row) != copy.CellText(column, row)) {
          Fault(QStringLiteral("Load left cell (%1, %2) as %3, the copy as %4")
                    .arg(column)
                    .arg(row)
                    .arg(Shown(form.CellText(column, row)), Shown(copy.CellText(column, row))));
          return;
        }
      }
    }
  }
  // The text the window kept from a scan must equal what the copy put on its clipboard, unless the
  // copy raised an error.
  if ((action == Action::kCalMS || action == Action::kCalHS) && !expected_error.has_value() &&
      form.last_profile_text() != copy.clipboard_text()) {
    Fault(QStringLiteral("%1 copied %2, the copy %3")
              .arg(name, Shown(form.last_profile_text()), Shown(copy.clipboard_text())));
  }
}

void CarelessUser::TypeText(QWidget* target, const QString& text) {
  // The three ways are equally likely: key events to the focus, one input method commit to the
  // target, or the clipboard followed by Ctrl+V on the target.
  switch (Below(3)) {
    case 0:
      // Texts longer than 32 characters fall through to the commit, so a 40000-digit run is never
      // sent key by key.
      if (text.size() <= 32) {
        // Key by key, each to whatever has the focus by then (a Tab or a
        // line end in the text moves it); a character beyond the 16-bit
        // range comes as one event.
        for (qsizetype i = 0; i < text.size(); ++i) {
          QString key(text[i]);
          if (text[i].isHighSurrogate() && i + 1 < text.size()) key += text[++i];
          Qt::Key code = Qt::Key_unknown;
          if (key == QStringLiteral("\t")) code = Qt::Key_Tab;
          if (key == QStringLiteral("\n") || key == QStringLiteral("\r")) code = Qt::Key_Return;
          // Only ASCII letters and digits get a key code, the upper-case code that Qt's letter
          // keys use. Everything else is sent as Key_unknown with its text.
          if (key.size() == 1 && key[0].isLetterOrNumber() && key[0].unicode() < 128) {
            code = Qt::Key(key[0].toUpper().unicode());
          }
          QTest::sendKeyEvent(QTest::Click, Focused(), code, key, Qt::NoModifier);
        }
        return;
      }
      [[fallthrough]];
    case 1: {
      // As an input method commits it.
      QInputMethodEvent commit;
      commit.setCommitString(text);
      QApplication::sendEvent(target, &commit);
      return;
    }
    default:
      // This overwrites the clipboard, which a later Ctrl+V from PressKey pastes again.
      QGuiApplication::clipboard()->setText(text);
      QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
      return;
  }
}

void CarelessUser::TypeIntoField() {
  TForm1& form = fixture_.form();
  // One of these seven fields is picked with equal chance. The text uses the form's current
  // decimal separator, so plausible numbers are well formed for it.
  QLineEdit* const fields[] = {form.Edit1,    form.EditSW,  form.EditSN,  form.EditBP,
                               form.EditnRot, form.EditMax, form.EditFWHM};
  QLineEdit* field = fields[Below(7)];
  const QString text = CarelessText(random_, DecodeUtf8(form.number_format().decimal_separator()));
  // Two times in three, Ctrl+A selects the field's text and the typing replaces it; otherwise the
  // text is added where the click put the cursor.
  const bool replace = Below(3) != 0;
  Log(QStringLiteral("%1 %2 in %3")
          .arg(replace ? "type" : "add", Shown(text), field->objectName()));
  field->setFocus(Qt::MouseFocusReason);
  // The click lands at a random x at mid-height, which moves the cursor to varying places.
  QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(Below(field->width()), field->height() / 2));
  if (replace) QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  TypeText(field, text);
  // One time in four, Return follows. It goes to whatever has the focus by then, since the typed
  // text may have moved the focus.
  if (Below(4) == 0) QTest::keyClick(Focused(), Qt::Key_Return);
}

void CarelessUser::EditCell() {
  TForm1& form = fixture_.form();
  ProfileGridView& view = *form.StringGridRProf;
  QAbstractItemModel& model = *view.model();
  const int rows = model.rowCount();
  // Half of the rows come from the model, the other half from this list of edges: the first and
  // last rows, one and two past the end, rows near the starting 1024 and one far out. With 1023
  // model rows, any row from 1023 upward gives an invalid index.
  const int near[] = {0, 1, rows - 2, rows - 1, rows, rows + 1, 1021, 1022, 1023, 1024, 1025, 5000};
  const int row = Below(2) == 0 ? Below(rows) : near[Below(12)];
  const int column = Below(2);
  const QString text = CarelessText(random_, DecodeUtf8(form.number_format().decimal_separator()));
  Log(QStringLiteral("edit data row %1, column %2 of %3 rows: %4")
          .arg(row)
          .arg(column)
          .arg(rows)
          .arg(Shown(text)));
  const QModelIndex cell = model.index(row, column);
  // setData must refuse an invalid index, and the step ends there.
  if (!cell.isValid()) {
    if (model.setData(cell, text, Qt::EditRole)) {
      Fault(QStringLiteral("a cell outside the table took a text"));
    }
    return;
  }
  view.setFocus(Qt::MouseFocusReason);
  view.setCurrentIndex(cell);
  view.scrollTo(cell);
  // A current cell must have a line edit open; without one there is nothing to type into.
  auto* editor = qobject_cast<QLineEdit*>(view.CurrentEditor());
  if (editor == nullptr) {
    Fault(QStringLiteral("no editor on the current cell"));
    return;
  }
  // One time in three, End is pressed first, so the text follows the cell's content.
  if (Below(3) == 0) QTest::keyClick(editor, Qt::Key_End);
  TypeText(editor, text);
}

void CarelessUser::PressKey() {
  struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
  };
  // Navigation, editing keys and the window's shortcuts, plus Alt chords that can open menus.
  static const Key kKeys[] = {
      {Qt::Key_Tab, Qt::NoModifier, "Tab"},
      {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
      {Qt::Key_Return, Qt::NoModifier, "Enter"},
      {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
      {Qt::Key_Space, Qt::NoModifier, "Space"},
      {Qt::Key_Delete, Qt::NoModifier, "Delete"},
      {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
      {Qt::Key_Escape, Qt::NoModifier, "Escape"},
      {Qt::Key_Up, Qt::NoModifier, "Up"},
      {Qt::Key_Down, Qt::NoModifier, "Down"},
      {Qt::Key_Left, Qt::NoModifier, "Left"},
      {Qt::Key_Right, Qt::NoModifier, "Right"},
      {Qt::Key_Home, Qt::NoModifier, "Home"},
      {Qt::Key_End, Qt::NoModifier, "End"},
      {Qt::Key_PageUp, Qt::NoModifier, "PageUp"},
      {Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
      {Qt::Key_End, Qt::ControlModifier, "Ctrl+End"},
      {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
      {Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"},
      {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
      {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
      {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
      {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
      {Qt::Key_O, Qt::ControlModifier, "Ctrl+O"},
      {Qt::Key_S, Qt::ControlModifier, "Ctrl+S"},
      {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+S"},
      {Qt::Key_E, Qt::ControlModifier, "Ctrl+E"},
      {Qt::Key_P, Qt::ControlModifier, "Ctrl+P"},
      {Qt::Key_Q, Qt::ControlModifier, "Ctrl+Q"},
      {Qt::Key_F, Qt::AltModifier, "Alt+F"},
      {Qt::Key_H, Qt::AltModifier, "Alt+H"},
      {Qt::Key_F1, Qt::NoModifier, "F1"},
      {Qt::Key_F10, Qt::NoModifier, "F10"},
      {Qt::Key_Minus, Qt::NoModifier, "-"},
      {Qt::Key_5, Qt::NoModifier, "5"},
  };
  const Key& key = kKeys[Below(static_cast<int>(std::size(kKeys)))];
  QWidget* target = Focused();
  Log(QStringLiteral("press %1 in %2 %3")
          .arg(QString::fromLatin1(key.name), target->metaObject()->className(),
               target->objectName()));
  // Only keys that type a character carry a text; the rest are sent with an empty text.
  QString text;
  if (key.key == Qt::Key_Minus) text = QStringLiteral("-");
  if (key.key == Qt::Key_5) text = QStringLiteral("5");
  if (key.key == Qt::Key_Space) text = QStringLiteral(" ");
  // Sent to the widget taken before logging, so the log names the widget that got the key.
  QTest::sendKeyEvent(QTest::Click, target, key.key, text, key.modifiers);
}

void CarelessUser::TriggerMenuCommand() {
  MainWindow& window = fixture_.window();
  // Commands come from the whole menu tree, disabled ones included. Load, recent profiles and the
  // four saves go to the checks that know their outcome; anything else is only triggered.
  const QList<QAction*> commands = MenuCommands(*window.menuBar());
  QAction* command = commands[Below(static_cast<int>(commands.size()))];
  if (command == window.load_action()) {
    RunLoadSomehow();
  } else if (command->data().isValid()) {
    OpenRecentProfile(command);
  } else if (command == window.save_table_action() || command == window.save_accumulated_action() ||
             command == window.export_chart_action() || command == window.report_action()) {
    SaveThroughMenu(command);
  } else {
    Log(QStringLiteral("menu %1%2")
            .arg(command->text(), command->isEnabled() ? "" : " (disabled)"));
    command->trigger();
  }
}

// A save with the bytes its rule gives: the table's file text, the last
// clipboard text (or its CSV); a chart or a report that is not empty.
void CarelessUser::SaveThroughMenu(QAction* command) {
  MainWindow& window = fixture_.window();
  TForm1& form = fixture_.form();
  const std::optional<QString> answer = files_.SaveAnswer(random_);
  Log(QStringLiteral("menu %1%2, the dialog answers %3")
          .arg(command->text(), command->isEnabled() ? "" : " (disabled)", Shown(answer)));
  std::optional<std::string> expected_bytes;
  std::optional<std::string> expected_error;
  if (command == window.save_table_action()) {
    try {
      // The table's file text is computed from the form before the save. A table that its rule
      // refuses gives instead the message the box must show.
      expected_bytes = ProfileTableFileText(form);
    } catch (const Error& e) {
      expected_error = e.message();
    }
  } else if (command == window.save_accumulated_action() && answer.has_value()) {
    // The accumulated save writes the last scan text, or its CSV form when the name ends in .csv
    // in any letter case.
    expected_bytes =
        QFileInfo(*answer).suffix().compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0
            ? ProfileTextAsCsv(form.last_profile_text(), form.last_profile_text_format())
            : form.last_profile_text();
  }
  const bool asks = command->isEnabled();
  // A file is expected only when the command is enabled, a name was given, HostileFiles calls it
  // writable, and a chart name has a known chart type.
  const bool writes =
      asks && answer.has_value() && files_.IsWritableAnswer(*answer) &&
      !(command == window.export_chart_action() && !ChartFileTypeOf(*answer).has_value());
  // Queued even for a disabled command, and cleared below when that command does not ask.
  save_answers_.push_back(answer);
  const int boxes = error_boxes_;
  const int asked = save_asks_;
  command->trigger();
  if (!asks) {
    save_answers_.clear();
    // A disabled command must not reach the save chooser at all.
    if (save_asks_ != asked) Fault(QStringLiteral("a disabled command asked for a name"));
    return;
  }
  // A cancel or an empty name must end the save without a box.
  if (!answer.has_value() || answer->isEmpty()) {
    if (error_boxes_ != boxes) Fault(QStringLiteral("a cancelled save showed an error box"));
    return;
  }
  if (expected_error.has_value()) {
    if (error_boxes_ != boxes + 1 || last_box_text_ != DecodeUtf8(ErrorBoxText(*expected_error))) {
      Fault(QStringLiteral("a refused table save showed %1").arg(Shown(last_box_text_)));
    }
    return;
  }
  if (!writes) {
    // A name that cannot be written to must give exactly one box.
    if (error_boxes_ != boxes + 1) {
      Fault(QStringLiteral("a save to %1 showed %2 error boxes")
                .arg(Shown(*answer))
                .arg(error_boxes_ - boxes));
    }
    return;
  }
  if (error_boxes_ != boxes) {
    Fault(QStringLiteral("a save to %1 failed: %2").arg(Shown(*answer), Shown(last_box_text_)));
    return;
  }
  const QByteArray written = ReadAll(*answer);
  // A save with a rule must match its bytes exactly; the chart export and the report need only be
  // non-empty.
  if (expected_bytes.has_value() ? written != QByteArray::fromStdString(*expected_bytes)
                                 : written.isEmpty()) {
    Fault(QStringLiteral("%1 holds %2 bytes not as its rule gives them")
              .arg(Shown(*answer))
              .arg(written.size()));
  }
  // The written name is passed to HostileFiles.AddSaved.
  files_.AddSaved(*answer);
}

void CarelessUser::DropFiles() {
  const std::optional<QString> first = files_.OpenAnswer(random_);
  QList<QUrl> urls;
  if (first.has_value()) urls.append(QUrl::fromLocalFile(*first));
  // One drop in five carries a second URL. A cancelled second answer becomes an empty local file
  // URL.
  if (Below(5) == 0) urls.append(QUrl::fromLocalFile(files_.OpenAnswer(random_).value_or("")));
  QMimeData data;
  data.setUrls(urls);
  // One drop in four also carries a plain text.
  if (Below(4) == 0) data.setText(QStringLiteral("dropped text"));
  const QList<QWidget*> widgets = fixture_.window().findChildren<QWidget*>();
  // The children may include widgets whose top-level window is not the main window; on_window
  // below tells them apart.
  QWidget* target = widgets[Below(static_cast<int>(widgets.size()))];
  Log(QStringLiteral("drop %1 URLs, the first %2, on %3 %4")
          .arg(urls.size())
          .arg(Shown(first), target->metaObject()->className(), target->objectName()));
  const std::optional<QString> dropped = DroppedFile(data);
  const QPoint at(Below(std::max(target->width(), 1)), Below(std::max(target->height(), 1)));
  // Enter, move and drop are sent in the order that a real drag delivers them.
  const auto drop = [&data, target, at] {
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &move);
    QDropEvent dropped_here(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &dropped_here);
  };
  // Set for every drop, so CheckTable accepts a changed row count whether the drop loaded or not.
  load_elsewhere_ = true;
  const bool on_window = target->window() == &fixture_.window();
  // A spreadsheet's .csv goes to the import once the drop has ended: its
  // dialog, or the error box of a file that cannot be read.
  if (dropped.has_value() && on_window &&
      QFileInfo(*dropped).suffix().compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0) {
    // The import opens only after the drop has ended, so events are processed before counting. The
    // drop must give exactly one import dialog or one error box.
    const int offers = import_dialogs_ + error_boxes_;
    drop();
    QTest::qWait(0);
    if (import_dialogs_ + error_boxes_ != offers + 1) {
      Fault(QStringLiteral("a dropped .csv offered the import %1 times")
                .arg(import_dialogs_ + error_boxes_ - offers));
    }
    return;
  }
  // A drop on a widget of the window loads once the drop has ended; the
  // menu bar's and the panel's widgets belong to the window as well.
  if (dropped.has_value() && on_window) {
    CheckAgainstCopy(Action::kLoad, dropped, drop);
  } else {
    drop();
  }
}

void CarelessUser::UseChart() {
  ZoomableChartView& chart = *fixture_.form().Chart1;
  QWidget* viewport = chart.viewport();
  const auto point = [this, viewport] {
    // Points reach 20 pixels beyond each edge, so drags and clicks also start or end outside the
    // chart.
    return QPoint(Below(viewport->width() + 40) - 20, Below(viewport->height() + 40) - 20);
  };
  const QPoint from = point();
  const QPoint to = point();
  switch (Below(6)) {
    case 0:
    case 1: {
      const Qt::MouseButton button = Below(2) == 0 ? Qt::LeftButton : Qt::RightButton;
      Log(QStringLiteral("drag on the chart with the %1 button")
              .arg(button == Qt::LeftButton ? "left" : "right"));
      QTest::mousePress(viewport, button, {}, from);
      QTest::mouseMove(viewport, (from + to) / 2);
      QTest::mouseMove(viewport, to);
      QTest::mouseRelease(viewport, button, {}, to);
      return;
    }
    case 2: {
      Log(QStringLiteral("wheel on the chart"));
      // Scrolls by one notch up or three notches down, at Qt's 120 units per notch.
      QWheelEvent wheel(from, viewport->mapToGlobal(from), QPoint(),
                        QPoint(0, Below(2) == 0 ? 120 : -360), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
      QApplication::sendEvent(viewport, &wheel);
      return;
    }
    case 3:
      Log(QStringLiteral("double-click on the chart"));
      QTest::mouseDClick(viewport, Qt::LeftButton, {}, from);
      return;
    case 4:
      Log(QStringLiteral("hover over the chart"));
      QTest::mouseMove(viewport, from);
      return;
    default:
      Log(QStringLiteral("click the chart, press Home"));
      QTest::mouseClick(viewport, Qt::LeftButton, {}, from);
      QTest::keyClick(&chart, Qt::Key_Home);
      return;
  }
}

void CarelessUser::ClickSomewhere() {
  QWidget& central = *fixture_.window().centralWidget();
  // A point of the central widget is chosen first, then the deepest child under it is clicked in
  // that child's own coordinates. A point that lies on no child clicks the central widget itself.
  const QPoint at(Below(central.width()), Below(central.height()));
  QWidget* target = central.childAt(at);
  if (target == nullptr) target = &central;
  // One click in five uses the right button, and one in six is a double click.
  const Qt::MouseButton button = Below(5) == 0 ? Qt::RightButton : Qt::LeftButton;
  Log(QStringLiteral("click at (%1, %2) on %3 %4")
          .arg(at.x())
          .arg(at.y())
          .arg(target->metaObject()->className(), target->objectName()));
  const QPoint local = target->mapFrom(&central, at);
  if (Below(6) == 0) {
    QTest::mouseDClick(target, button, {}, local);
  } else {
    QTest::mouseClick(target, button, {}, local);
  }
}

void CarelessUser::OpenContextMenu() {
  QWidget* targets[] = {&fixture_.window().readouts_panel().table(),
                        fixture_.form().Edit1,
                        fixture_.form().EditBP,
                        fixture_.form().StringGridRProf->CurrentEditor(),
                        fixture_.form().Chart1->viewport(),
                        Focused()};
  // The cell editor is null when no cell is being edited, and the focus then takes its place.
  QWidget* target = targets[Below(6)];
  if (target == nullptr) target = Focused();
  // The choice is drawn now, before the menu runs its loop, so the order of draws does not depend
  // on when the timer fires.
  const std::uint64_t choice = random_();
  Log(QStringLiteral("context menu on %1 %2, choice %3")
          .arg(target->metaObject()->className(), target->objectName())
          .arg(choice % 16));
  // The menu may run its own event loop: answered from there.
  QTimer::singleShot(0, this, [this, choice] {
    // Only an active QMenu popup is answered; a target without a context menu leaves nothing to
    // answer.
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      AnswerPopup(menu, choice);
    }
  });
  const QPoint at(target->width() / 2, target->height() / 2);
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
  QApplication::sendEvent(target, &event);
}

void CarelessUser::AnswerPopup(QMenu* menu, std::uint64_t choice) {
  QList<QAction*> actions;
  for (QAction* action : menu->actions()) {
    if (!action->isSeparator() && action->isEnabled() && action->menu() == nullptr) {
      actions.append(action);
    }
  }
  // Picks run over 0..15 among the enabled, non-submenu, non-separator entries. With 4 entries,
  // picks 4 to 15 close the menu without choosing.
  const auto pick = static_cast<qsizetype>(choice % 16);
  menu->close();
  if (pick < actions.size()) {
    Log(QStringLiteral("  picks %1").arg(actions[pick]->text()));
    actions[pick]->trigger();
  }
}

void CarelessUser::DeleteASavedFile() {
  const std::optional<QString> answer = files_.SaveAnswer(random_);
  // Only names that HostileFiles calls writable are removed, and a cancel does nothing.
  if (!answer.has_value() || !files_.IsWritableAnswer(*answer)) return;
  Log(QStringLiteral("delete %1 outside the program").arg(Shown(*answer)));
  QFile::remove(*answer);
}

// What is left open (a menu the menu bar opened with Alt+F, a text
// field's context menu) is closed, and the window is made the active one
// again: the user comes back to it.
void CarelessUser::CloseStrayPopups() {
  // At most ten rounds, so a popup that keeps reopening cannot hold up the step.
  for (int i = 0; i < 10 && QApplication::activePopupWidget() != nullptr; ++i) {
    QApplication::activePopupWidget()->close();
    QCoreApplication::processEvents();
  }
  MainWindow& window = fixture_.window();
  if (window.isVisible() && QApplication::activeWindow() != &window) {
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) Fault(QStringLiteral("the window stays inactive"));
  }
}

// ---- The checks ------------------------------------------------------------

void CarelessUser::Watch() {
  // Any modal open at a tick is a fault. A QDialog is rejected and any other modal closed, so the
  // loop waiting on it can return.
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr) return;
  Fault(QStringLiteral("an unexpected modal %1 \"%2\"")
            .arg(modal->metaObject()->className(), modal->windowTitle()));
  if (auto* dialog = qobject_cast<QDialog*>(modal)) {
    dialog->reject();
  } else {
    modal->close();
  }
}

void CarelessUser::CheckWindow() {
  if (quit_triggered_) {
    // Cancel keeps the window, and so does a Save that did not save: the
    // table still has its edits then.
    const bool kept = close_answer_ == CloseAnswer::kCancel ||
                      (close_answer_ == CloseAnswer::kSave && fixture_.form().table_edited());
    if (kept) {
      if (!fixture_.window().isVisible())
        Fault(QStringLiteral("the close question did not keep the window"));
      Log(QStringLiteral("  the window stays open"));
    } else {
      if (fixture_.window().isVisible()) Fault(QStringLiteral("Quit left the window open"));
      Log(QStringLiteral("  Quit closed the window; it is started again"));
      // A closed window is shown and activated again, so the following steps have a window to act
      // on.
      if (!fixture_.ShowAndActivate()) Fault(QStringLiteral("the window did not come back"));
    }
  }
  // These checks also run after a Quit, on the window shown again.
  CheckAlive();
  CheckTable();
  CheckEditorShowsItsCell();
  CheckResultToolTips();
}

void CarelessUser::CheckAlive() {
  if (!fixture_.window().isVisible()) Fault(QStringLiteral("the window is gone"));
  bool answered = false;
  // A queued call runs only when the event loop dispatches. A flag still false after processEvents
  // therefore means the loop did not answer.
  QMetaObject::invokeMethod(
      this, [&answered] { answered = true; }, Qt::QueuedConnection);
  QCoreApplication::processEvents();
  if (!answered) Fault(QStringLiteral("the event loop does not answer"));
}

// At least 2 rows (1024 at the start), at most a full profile file's; the
// model and the view show one row less (row 0 is the header). Only a load
// changes the count.
void CarelessUser::CheckTable() {
  const TForm1& form = fixture_.form();
  const std::int32_t rows = form.RowCount();
  if (rows < 2 || rows > kMostRows) Fault(QStringLiteral("the table holds %1 rows").arg(rows));
  // Row 0 is the header, so 1024 rows in the form appear as 1023 in the model and in the view.
  if (form.table_model().rowCount() != rows - 1) {
    Fault(QStringLiteral("the model shows %1 rows of %2")
              .arg(form.table_model().rowCount())
              .arg(rows));
  }
  if (form.StringGridRProf->verticalHeader()->count() != rows - 1) {
    Fault(QStringLiteral("the view shows %1 rows of %2")
              .arg(form.StringGridRProf->verticalHeader()->count())
              .arg(rows));
  }
  // A change in row count with no file asked for, no recent profile, no import OK and no drop in
  // this step is a fault.
  if (rows != row_count_before_ && open_asks_ == 0 && !load_elsewhere_) {
    Fault(QStringLiteral("the row count went from %1 to %2 without a load")
              .arg(row_count_before_)
              .arg(rows));
  }
}

// What the current cell's editor shows is what the next action reads.
void CarelessUser::CheckEditorShowsItsCell() {
  const ProfileGridView& view = *fixture_.form().StringGridRProf;
  const auto* editor = qobject_cast<const QLineEdit*>(view.CurrentEditor());
  if (editor == nullptr) return;
  // A cell beyond the editor's maximum length shows its start.
  const QString cell = view.currentIndex().data(Qt::EditRole).toString().left(editor->maxLength());
  if (editor->text() != cell) {
    Fault(QStringLiteral("the editor of data row %1, column %2 shows %3, the cell holds %4")
              .arg(view.currentIndex().row())
              .arg(view.currentIndex().column())
              .arg(Shown(editor->text()), Shown(cell)));
  }
}

void CarelessUser::CheckResultToolTips() {
  const TForm1& form = fixture_.form();
  for (const QLineEdit* result :
       {static_cast<QLineEdit*>(form.EditMax), static_cast<QLineEdit*>(form.EditFWHM)}) {
    if (result->toolTip() != result->text()) {
      Fault(QStringLiteral("%1's tooltip %2 is not its text %3")
                .arg(result->objectName(), Shown(result->toolTip()), Shown(result->text())));
    }
  }
}

}  // namespace quorvane::test_support
