/*
 * Renders a Message tree to text and rewrites its verbatim leaves. MessageText takes the entry's
 * pattern for the language and fills each "%s" or "%d" place, left to right, with the next value's
 * own rendered text, recursing into nested messages. ReplaceVerbatim rebuilds the tree, swapping
 * each matching verbatim leaf.
 */
#include "errors/message.h"

#include "errors/message_catalogue.h"

namespace quorvane {

Message Verbatim(std::string text) { return Message{MessageId::kVerbatim, std::move(text), {}}; }

std::string MessageText(const Message& message, Language language) {
  if (message.id == MessageId::kVerbatim) return message.text;
  const std::string_view pattern = Pattern(message.id, language);
  std::string text;
  auto value = message.values.begin();
  std::size_t i = 0;
  while (i < pattern.size()) {
    const bool place = pattern[i] == '%' && i + 1 < pattern.size() &&
                       (pattern[i + 1] == 's' || pattern[i + 1] == 'd');
    // A place left without a value stays literal, and so does a '%' not followed by s or d, such
    // as the last character of "100%". Surplus values are dropped.
    if (place && value != message.values.end()) {
      text += MessageText(*value++, language);
      i += 2;
    } else {
      text += pattern[i++];
    }
  }
  return text;
}

Message ReplaceVerbatim(const Message& message, std::string_view from, const Message& to) {
  if (message.id == MessageId::kVerbatim) return message.text == from ? to : message;
  Message replaced{message.id, message.text, {}};
  replaced.values.reserve(message.values.size());
  for (const Message& value : message.values) {
    replaced.values.push_back(ReplaceVerbatim(value, from, to));
  }
  return replaced;
}

}  // namespace quorvane
