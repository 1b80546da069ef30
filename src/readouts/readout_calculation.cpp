/*
 * Turns failures into notes: Require raises Unavailable carrying one catalogue message, and
 * NoteForError picks the message a caught Error becomes.
 */
#include "readouts/readout_calculation.h"

namespace quorvane {

void Require(bool condition, MessageId note) {
  if (!condition) throw Unavailable(Say(note));
}

Message NoteForError(const Error& error) {
  switch (error.kind()) {
    case ErrorKind::kOverflow:
      return Say(MessageId::kNoteBeyondDoubleRange);
    case ErrorKind::kDivisionByZero:
      return Say(MessageId::kNoteDivisionByZero);
    case ErrorKind::kInvalidOperation:
      return Say(MessageId::kNoteInvalidOperation);
    case ErrorKind::kConversion:
      return Say(MessageId::kNoteNotANumber);
    case ErrorKind::kInputOutput:
    // These kinds, and any value not listed, get kNoteCannotBeCalculated.
    case ErrorKind::kRefusal:
    case ErrorKind::kInternal:
      break;
  }
  return Say(MessageId::kNoteCannotBeCalculated);
}

}  // namespace quorvane
