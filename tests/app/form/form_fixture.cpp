/*
 * Builds a main window whose file dialog and error box are replaced by callbacks. The dialog takes
 * the answers queued by AnswerDialogWith in order and records each start name, and the error box
 * records each caption and text. Load queues its path before the click so that the dialog opened
 * by Load finds it.
 */
#include "form/form_fixture.h"

#include <QDir>
#include <QtGlobal>

namespace quorvane::test_support {

QString ExamplePath(const QString& name) {
  QString source = qEnvironmentVariable("QUORVANE_SOURCE_DIR");
  // The build-time directory is used when the variable is unset or empty.
  if (source.isEmpty()) source = QStringLiteral(QUORVANE_SOURCE_DIR_FALLBACK);
  const QDir examples(QDir(source).filePath(QStringLiteral("examples")));
  return name.isEmpty() ? examples.path() : examples.filePath(name);
}

// owned_form_ is declared before form_, so it is built before form_ reads it.
FormFixture::FormFixture() : owned_form_(std::make_unique<TForm1>()), form_(owned_form_.get()) {
  HookDialogAndErrorBox();
}

FormFixture::FormFixture(TForm1& form) : form_(&form) { HookDialogAndErrorBox(); }

void FormFixture::HookDialogAndErrorBox() {
  form_->OpenDialog1->set_chooser([this](QWidget*, const QString& start_name) {
    dialog_start_names_.push_back(start_name);
    std::optional<QString> answer;
    // With an empty queue the answer stays empty, which the form reads as a cancel.
    if (!answers_.empty()) {
      answer = answers_.front();
      answers_.pop_front();
    }
    return answer;
  });
  form_->error_box().set_presenter([this](QWidget*, const QString& caption, const QString& text) {
    shown_errors_.push_back({caption, text});
  });
}

void FormFixture::AnswerDialogWith(std::optional<QString> answer) {
  answers_.push_back(std::move(answer));
}

void FormFixture::Load(const QString& path) {
  AnswerDialogWith(path);
  form_->ButtonLoad->click();
}

}  // namespace quorvane::test_support
