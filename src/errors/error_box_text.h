// The text of the error box, and of the command-line calculator's message
// line: the message, then a full stop unless the message is empty or its
// last byte sorts at or before ".". ErrorBoxText("I/O エラー (21)") keeps the
// ")" last; a message ending in a Japanese character gets ".".
//
// In a language, an error that knows where it happened adds the place on
// a line of its own, after the message and its full stop; the as-always
// text is ErrorBoxText(error.message()), byte for byte, and names no place:
//   NumberConversionError("") at the field SliceWidth(mm):
//     kEnglish  -> "'' is not a valid floating point value.\nin SliceWidth(mm)"
//     kJapanese -> "'' は浮動小数点数ではありません.\n入力欄: SliceWidth(mm)"
//     kAsAlways -> "'' は浮動小数点数ではありません."
#pragma once

#include <string>
#include <string_view>

#include "errors/error.h"
#include "language/language.h"

namespace quorvane {

std::string ErrorBoxText(std::string_view message);

std::string ErrorBoxText(const Error& error, Language language);

}  // namespace quorvane
