// A message as the tool says it: a catalogue entry and the values for its
// places, each value a text of its own (a number's text, a file name) or
// a message in turn, so that every part of it can be said in either
// language. MessageText puts the values into the pattern of the language
// from left to right; a value is never searched for places of its own, so
// a text holding "%s" stays as it is.
//
//   MessageText(Say(MessageId::kTooFewRotations, "0"), Language::kEnglish)
//     -> "The number of rotations (0) must be at least 1"
//   MessageText(Say(MessageId::kTableRefusal, Say(MessageId::kTableRow, "3"),
//                   Say(MessageId::kCellHoldsTab, Say(MessageId::kCellPosition))),
//               Language::kJapanese)
//     -> "3 行目: 位置にタブがあります。タブは 1 行の 2 つの列を区切ります"
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "errors/message_id.h"
#include "language/language.h"

namespace quorvane {

struct Message {
  MessageId id = MessageId::kVerbatim;
  std::string text;             // the text of a kVerbatim message
  std::vector<Message> values;  // the values of the pattern's places, in order

  friend bool operator==(const Message&, const Message&) = default;
};

// A text said as it is, in every language.
Message Verbatim(std::string text);

inline Message AsMessageValue(Message message) { return message; }
inline Message AsMessageValue(std::string_view text) { return Verbatim(std::string(text)); }

template <typename... Values>
Message Say(MessageId id, Values&&... values) {
  Message message{id, {}, {}};
  message.values.reserve(sizeof...(values));
  (message.values.push_back(AsMessageValue(std::forward<Values>(values))), ...);
  return message;
}

std::string MessageText(const Message& message, Language language);

// The same message with every verbatim value `from` replaced by `to`, at
// any depth: the loaded copy of standard input named as standard input.
Message ReplaceVerbatim(const Message& message, std::string_view from, const Message& to);

}  // namespace quorvane
