// The errors that end an action. Each carries its kind, what happened (a
// message of the catalogue with its values) and, where the action knows it,
// where it happened (a field, a table cell, a file and its line). The front
// ends catch them once, where they show them, and nothing in the core
// reports an error any other way.
//
// message() is the text the tool has always shown for it, in every front
// end that shows no chosen language; error_box_text.h says it in a
// language, with the place on a line of its own:
//   NumberConversionError("").message() -> "'' は浮動小数点数ではありません"
//   with the place Say(MessageId::kPlaceField, "BeamPitch"), in English:
//     "'' is not a valid floating point value.\nin BeamPitch"
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "errors/message.h"

namespace quorvane {

enum class ErrorKind {
  kConversion,        // a text that is no number or integer
  kDivisionByZero,    // a non-zero value divided by 0
  kInvalidOperation,  // 0 / 0, or an integer conversion out of range
  kOverflow,          // a result beyond the range of its destination
  kInputOutput,       // the profile file or the clipboard
  kRefusal,           // an input outside what the actions can hold
  kInternal,          // a broken invariant: a fault of this program
};

class Error : public std::exception {
 public:
  // A text said as it is in every language (a front end's own).
  Error(ErrorKind kind, std::string message);
  Error(ErrorKind kind, Message statement);

  ErrorKind kind() const { return kind_; }
  // The as-always text.
  const std::string& message() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

  const Message& statement() const { return statement_; }
  const std::optional<Message>& place() const { return place_; }
  void set_place(std::optional<Message> place) { place_ = std::move(place); }

 private:
  ErrorKind kind_;
  Message statement_;
  std::string message_;
  std::optional<Message> place_;
};

// Runs the step; an Error it raises that names no place yet leaves with
// the place `where()` makes, so the innermost step that knows where names
// it. The place is made only for an error:
//   AtPlace([] { return Say(MessageId::kPlaceField, "Rot.Number"); },
//           [&] { CheckRotationsAtLeastOne(rotations); });
template <typename Where, typename Step>
auto AtPlace(Where&& where, Step&& step) -> decltype(step()) {
  try {
    return step();
  } catch (Error& error) {
    if (!error.place()) error.set_place(where());
    throw;
  }
}

Error InvalidOperationError();
Error DivisionByZeroError();
Error OverflowError();

// "'%s' は浮動小数点数ではありません" with the text, unchanged, for %s.
Error NumberConversionError(std::string_view text);
// "'%s' は整数ではありません" with the text, unchanged, for %s.
Error IntegerConversionError(std::string_view text);

Error InputOutputError(std::string message);
Error InputOutputError(Message statement);
Error RefusalError(Message statement);

}  // namespace quorvane
