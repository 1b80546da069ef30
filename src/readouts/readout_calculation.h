// How a readout's calculation says that it cannot give a value: it raises
// Unavailable with a short note (a message of the catalogue), and the row is
// made with no value and that note. The floating-point errors of extended.h
// are caught the same way, so a readout never ends an action (only a broken
// invariant of the program itself passes through, as everywhere).
//
//   MakeReadout("ctdi100", "value", [&] {
//     Require(width > 0, MessageId::kNoteNominalBeamWidthNotPositive);
//     return NotedValue{Divide(integral, width), {}};
//   })
//   -> with width 0: {key "ctdi100", no value, note "nominal beam width not positive"}
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "errors/error.h"
#include "errors/message.h"
#include "numbers/extended.h"
#include "readouts/readout.h"

namespace quorvane {

class Unavailable {
 public:
  explicit Unavailable(NoteList notes) : notes_(std::move(notes)) {}
  explicit Unavailable(Message note) : notes_{std::move(note)} {}
  const NoteList& notes() const { return notes_; }

 private:
  NoteList notes_;
};

// Raises Unavailable(note) unless the condition holds.
void Require(bool condition, MessageId note);

// The note for a floating-point error: "beyond the double range", "division
// by zero", "invalid operation", "not a number".
Message NoteForError(const Error& error);

// A value at extended precision with the notes gathered on the way to it.
struct NotedValue {
  Extended value = 0;
  NoteList notes;
};

// A quantity several readouts share: its value, or the notes why there is
// none. Get() raises those notes as Unavailable, so a readout built on a
// missing quantity carries the quantity's notes.
template <typename T>
class Maybe {
 public:
  Maybe(T value) : value_(std::move(value)) {}  // NOLINT: a value is a present Maybe
  static Maybe Missing(NoteList notes) { return Maybe(std::nullopt, std::move(notes)); }

  bool has_value() const { return value_.has_value(); }
  const T& Get() const {
    if (!value_) throw Unavailable(notes_);
    return *value_;
  }
  const NoteList& notes() const { return notes_; }

 private:
  Maybe(std::nullopt_t, NoteList notes) : notes_(std::move(notes)) {}

  std::optional<T> value_;
  NoteList notes_;
};

// Runs a calculation; an Unavailable or an Error it raises becomes the
// missing quantity's notes. A broken invariant (ErrorKind::kInternal) is a
// fault of this program, not of the profile, and passes through.
template <typename Calculation>
auto Attempt(Calculation&& calculate) -> Maybe<std::invoke_result_t<Calculation>> {
  using Result = Maybe<std::invoke_result_t<Calculation>>;
  try {
    return Result(calculate());
  } catch (const Unavailable& unavailable) {
    return Result::Missing(unavailable.notes());
  } catch (const Error& error) {
    if (error.kind() == ErrorKind::kInternal) throw;
    return Result::Missing({NoteForError(error)});
  }
}

// A row from a calculation giving a NotedValue: the value rounded to double
// as a store does (a value beyond the double range is noted, not raised).
template <typename Calculation>
Readout MakeReadout(std::string key, std::string unit, Calculation&& calculate) {
  Readout row;
  row.key = std::move(key);
  row.unit = std::move(unit);
  const Maybe<std::pair<double, NoteList>> result = Attempt([&] {
    NotedValue noted = calculate();
    return std::pair<double, NoteList>(StoreDouble(noted.value), std::move(noted.notes));
  });
  if (result.has_value()) {
    row.value = result.Get().first;
    SetNotes(row, result.Get().second);
  } else {
    SetNotes(row, result.notes());
  }
  return row;
}

}  // namespace quorvane
