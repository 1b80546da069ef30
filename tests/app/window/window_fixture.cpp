/*
 * Builds the program's main window over an INI settings file and replaces its modal prompts so
 * tests run without a user. The constructor hooks the save chooser and the close question to
 * queues that AnswerSaveDialogWith and AnswerCloseQuestionWith fill, and each prompt records what
 * it was asked before taking one queued answer. Members initialise in declaration order, so
 * folder_ exists before settings_file_ takes a path inside it, and window_ exists before
 * form_fixture_ wraps its form.
 */
#include "window/window_fixture.h"

#include <QTest>

namespace quorvane::test_support {

WindowFixture::WindowFixture(const QString& settings_file)
    : settings_file_(settings_file.isEmpty() ? folder_.filePath(QStringLiteral("quorvane.ini"))
                                             : settings_file),
      window_(std::make_unique<MainWindow>(
          std::make_unique<QSettings>(settings_file_, QSettings::IniFormat))),
      form_fixture_(std::make_unique<FormFixture>(window_->form())) {
  // Each save request takes at most one queued answer, and an empty queue gives nullopt, which the
  // window treats as a cancel.
  window_->save_dialog().set_chooser([this](QWidget*, const SaveRequest& request) {
    save_requests_.push_back(request);
    std::optional<QString> answer;
    if (!save_answers_.empty()) {
      answer = save_answers_.front();
      save_answers_.pop_front();
    }
    return answer;
  });
  // The import asks for no file and its dialog is cancelled unless a test
  // answers them itself: nothing modal waits for a user.
  window_->set_import_file_chooser([](QWidget*, const QString&) { return std::nullopt; });
  window_->set_import_presenter([](ImportDialog&) { return false; });
  // Each question takes one queued answer, and with none queued it returns kCancel.
  window_->close_question().set_presenter([this](QWidget*, const QString&, const QString& text) {
    close_questions_.push_back(text);
    CloseAnswer answer = CloseAnswer::kCancel;
    if (!close_answers_.empty()) {
      answer = close_answers_.front();
      close_answers_.pop_front();
    }
    return answer;
  });
}

void WindowFixture::AnswerCloseQuestionWith(CloseAnswer answer) {
  close_answers_.push_back(answer);
}

void WindowFixture::AnswerSaveDialogWith(std::optional<QString> answer) {
  save_answers_.push_back(std::move(answer));
}

bool WindowFixture::ShowAndActivate() {
  window_->show();
  // This is false if the window does not become active within QTest's default wait.
  return QTest::qWaitForWindowActive(window_.get());
}

}  // namespace quorvane::test_support
