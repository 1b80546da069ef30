/*
 * Tints two line edits, and gives each a tooltip, while they hold values carried over from before.
 * It also reports that state as a one-line note. Each field is kept as a MarkedField: the widget,
 * its caption, whether it is marked, and the palette it had at construction, which every unmark
 * gives back. Mark records the file name and marks both fields, while Clear or a user edit unmarks
 * them. Every change goes through Show, which emits changed() so listeners can rebuild Note().
 */
#include "app/window/carried_over_fields.h"

#include <QColor>
#include <QCoreApplication>
#include <QPalette>

namespace quorvane {
namespace {

// The Base colour of a marked field; only this one role of the designed palette is replaced.
const QColor kCarriedOver(255, 236, 150);

}  // namespace

CarriedOverFields::CarriedOverFields(QLineEdit& slice_width, QLineEdit& slice_number,
                                     QObject* parent)
    : QObject(parent),
      width_{&slice_width, "SliceWidth(mm)", false, slice_width.palette()},
      number_{&slice_number, "SliceNumber", false, slice_number.palette()} {
  // Only what the user types counts as taking the value for this profile.
  connect(&slice_width, &QLineEdit::textEdited, this, [this] { Show(width_, false); });
  connect(&slice_number, &QLineEdit::textEdited, this, [this] { Show(number_, false); });
}

void CarriedOverFields::Mark(const QString& file) {
  // Stored before Show, so that the tooltips built there name this file.
  file_ = file;
  Show(width_, true);
  Show(number_, true);
}

void CarriedOverFields::Clear() {
  Show(width_, false);
  Show(number_, false);
}

void CarriedOverFields::Show(MarkedField& field, bool marked) {
  const bool was_marked = field.marked;
  field.marked = marked;
  if (marked) {
    // The tint starts from the designed palette each time, so marking twice never stacks colours.
    QPalette tinted = field.designed_palette;
    tinted.setColor(QPalette::Base, kCarriedOver);
    field.field->setPalette(tinted);
    field.field->setToolTip(QCoreApplication::translate(
                                "Quorvane",
                                "%1 was not in %2: the value from before is used. Type a value to "
                                "take one for this profile.")
                                .arg(QString::fromLatin1(field.caption), file_));
  } else {
    field.field->setPalette(field.designed_palette);
    field.field->setToolTip(QString());
  }
  // Emits on every mark, a repeated one too, but on an unmark only when the field was marked, so a
  // Clear of unmarked fields stays silent.
  if (marked || was_marked) emit changed();
}

bool CarriedOverFields::IsMarked(const QLineEdit& field) const {
  // Compared by address: only the two fields given at construction can be marked, and any other
  // field answers false.
  if (&field == width_.field) return width_.marked;
  if (&field == number_.field) return number_.marked;
  return false;
}

QString CarriedOverFields::Note() const {
  if (width_.marked && number_.marked) {
    return QCoreApplication::translate(
               "Quorvane", "slice width and number were not in %1: the values from before are used")
        .arg(file_);
  }
  if (!width_.marked && !number_.marked) return QString();
  // Exactly one field is marked here; with only the width marked and file_ "a.txt" the note reads
  // "slice width was not in a.txt: the value from before is used".
  return QCoreApplication::translate("Quorvane",
                                     "slice %1 was not in %2: the value from before is used")
      .arg(width_.marked ? QCoreApplication::translate("Quorvane", "width")
                         : QCoreApplication::translate("Quorvane", "number"),
           file_);
}

}  // namespace quorvane
