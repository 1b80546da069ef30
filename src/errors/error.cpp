/*
 * Builds Error values. Both constructors end in the Message one, which renders the as-always text
 * once, so message() and what() only return a stored string. Each helper pairs a kind with its
 * catalogue message.
 */
#include "errors/error.h"

#include <utility>

namespace quorvane {

// The plain text is wrapped with Verbatim, so it reads the same in every language.
Error::Error(ErrorKind kind, std::string message) : Error(kind, Verbatim(std::move(message))) {}

Error::Error(ErrorKind kind, Message statement)
    : kind_(kind),
      statement_(std::move(statement)),
      message_(MessageText(statement_, Language::kAsAlways)) {}

Error InvalidOperationError() {
  return Error(ErrorKind::kInvalidOperation, Say(MessageId::kInvalidOperation));
}

Error DivisionByZeroError() {
  return Error(ErrorKind::kDivisionByZero, Say(MessageId::kDivisionByZero));
}

Error OverflowError() { return Error(ErrorKind::kOverflow, Say(MessageId::kOverflow)); }

Error NumberConversionError(std::string_view text) {
  return Error(ErrorKind::kConversion, Say(MessageId::kNotANumber, text));
}

Error IntegerConversionError(std::string_view text) {
  return Error(ErrorKind::kConversion, Say(MessageId::kNotAnInteger, text));
}

Error InputOutputError(std::string message) {
  return Error(ErrorKind::kInputOutput, std::move(message));
}

Error InputOutputError(Message statement) {
  return Error(ErrorKind::kInputOutput, std::move(statement));
}

Error RefusalError(Message statement) { return Error(ErrorKind::kRefusal, std::move(statement)); }

}  // namespace quorvane
