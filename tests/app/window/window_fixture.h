// The program's window for tests: Form1 inside it hooked as FormFixture
// hooks it, the save dialog and the question before closing answering from
// lists and recording what they were asked, the import's file chooser and
// dialog cancelling, and the recent profiles and the last folder kept in a
// settings file of the test's own.
#pragma once

#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "app/window/main_window.h"
#include "form/form_fixture.h"

namespace quorvane::test_support {

class WindowFixture {
 public:
  // `settings_file` empty: a fresh settings file of this fixture.
  explicit WindowFixture(const QString& settings_file = QString());

  MainWindow& window() { return *window_; }
  TForm1& form() { return window_->form(); }
  FormFixture& form_fixture() { return *form_fixture_; }
  const std::vector<ShownError>& shown_errors() const { return form_fixture_->shown_errors(); }
  QString settings_file() const { return settings_file_; }

  // The next save dialog returns `answer`; nothing stands for a cancel.
  void AnswerSaveDialogWith(std::optional<QString> answer);
  const std::vector<SaveRequest>& save_requests() const { return save_requests_; }

  // The next question before closing returns `answer`; unanswered, it
  // cancels.
  void AnswerCloseQuestionWith(CloseAnswer answer);
  // The texts the question was asked with.
  const std::vector<QString>& close_questions() const { return close_questions_; }

  // Shows the window and waits until it is active.
  bool ShowAndActivate();

 private:
  QTemporaryDir folder_;
  QString settings_file_;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<FormFixture> form_fixture_;
  std::deque<std::optional<QString>> save_answers_;
  std::vector<SaveRequest> save_requests_;
  std::deque<CloseAnswer> close_answers_;
  std::vector<QString> close_questions_;
};

}  // namespace quorvane::test_support
