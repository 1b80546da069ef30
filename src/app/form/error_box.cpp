/*
 * Routes every message through one presenter, captioned with the program title. The string
 * overload applies ErrorBoxText's full stop rule, the Message overload first renders the text in
 * the set language, and ShowText passes ready text through unchanged.
 */
#include "app/form/error_box.h"

#include <QMessageBox>

#include "app/common/program_title.h"
#include "app/common/utf8_text.h"
#include "errors/error_box_text.h"

namespace quorvane {

ErrorBox::ErrorBox(QWidget* parent) : parent_(parent), presenter_(ShowMessageBox) {}

void ErrorBox::Show(std::string_view message) const { ShowText(ErrorBoxText(message)); }

void ErrorBox::ShowText(std::string_view text) const {
  presenter_(parent_, ProgramTitle(), DecodeUtf8(text));
}

void ErrorBox::Show(const Message& message) const {
  ShowText(ErrorBoxText(MessageText(message, language_)));
}

void ShowMessageBox(QWidget* parent, const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, parent);
  box.exec();
}

}  // namespace quorvane
