// One catalogue of every text the tool says, in both its languages: each
// message's English and Japanese pattern, and which of the two the tool has
// always shown (the platform's Japanese for the four errors, the file errors
// and the refusals of the accumulations; its own English for the rest).
// Patterns carry "%s" for a text and "%d" for an integer, the same places
// in the same order in both languages; message.h fills them.
//
//   Pattern(MessageId::kNotANumber, Language::kEnglish)
//     -> "'%s' is not a valid floating point value"
//   Pattern(MessageId::kNotANumber, Language::kAsAlways)
//     -> "'%s' は浮動小数点数ではありません"
//   Pattern(MessageId::kCellHoldsTab, Language::kAsAlways)
//     -> "%s holds a tab, which separates the two columns of a line"
#pragma once

#include <span>
#include <string_view>

#include "errors/message_id.h"
#include "language/language.h"

namespace quorvane {

// The language of a message's as-always text.
enum class AlwaysShown { kJapanese, kEnglish };

struct CatalogueEntry {
  MessageId id;
  AlwaysShown always;
  std::string_view english;
  std::string_view japanese;
};

// Every message but kVerbatim, in the order of MessageId.
std::span<const CatalogueEntry> MessageCatalogue();

std::string_view Pattern(MessageId id, Language language);

}  // namespace quorvane
