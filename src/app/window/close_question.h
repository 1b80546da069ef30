// The question before the window closes over table edits that were not
// saved, as every editor asks it: Save (the table is saved first, and the
// window closes only once it is), Discard (the edits are lost) or Cancel
// (the window stays). A modal message box with the warning icon, captioned
// with the program title; Save is the default button, Escape cancels.
//
// The asking itself is a function, so tests can answer in place of the
// user.
#pragma once

#include <QString>
#include <functional>
#include <utility>

class QWidget;

namespace quorvane {

enum class CloseAnswer { kSave, kDiscard, kCancel };

class CloseQuestion {
 public:
  using Presenter =
      std::function<CloseAnswer(QWidget* parent, const QString& caption, const QString& text)>;

  explicit CloseQuestion(QWidget* parent);

  // Asks and returns once the user has answered.
  CloseAnswer Ask(const QString& text) const;

  void set_presenter(Presenter presenter) { presenter_ = std::move(presenter); }

 private:
  QWidget* parent_;
  Presenter presenter_;
};

// The question as a QMessageBox with Save, Discard and Cancel.
CloseAnswer AskWithMessageBox(QWidget* parent, const QString& caption, const QString& text);

}  // namespace quorvane
