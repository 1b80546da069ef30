/*
 * Asks the close question through a replaceable presenter, which starts as AskWithMessageBox. The
 * stored parent is passed along, with the program title as caption, so tests can swap the
 * presenter through set_presenter.
 */
#include "app/window/close_question.h"

#include <QMessageBox>

#include "app/common/program_title.h"

namespace quorvane {

CloseQuestion::CloseQuestion(QWidget* parent) : parent_(parent), presenter_(AskWithMessageBox) {}

CloseAnswer CloseQuestion::Ask(const QString& text) const {
  return presenter_(parent_, ProgramTitle(), text);
}

CloseAnswer AskWithMessageBox(QWidget* parent, const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::Warning, caption, text,
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  // exec blocks until the user answers; any result other than Save or Discard counts as Cancel, so
  // the window stays.
  switch (box.exec()) {
    case QMessageBox::Save:
      return CloseAnswer::kSave;
    case QMessageBox::Discard:
      return CloseAnswer::kDiscard;
    default:
      return CloseAnswer::kCancel;
  }
}

}  // namespace quorvane
