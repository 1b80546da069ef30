/*
 * Adds the error box's full stop and, in a chosen language, the error's place on a second line.
 */
#include "errors/error_box_text.h"

namespace quorvane {

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  // The bytes compare as unsigned, so UTF-8 bytes (0x80 and up) sort after '.' and get the stop.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) {
    text += '.';
  }
  return text;
}

std::string ErrorBoxText(const Error& error, Language language) {
  // kAsAlways returns the stored message() text, which names no place.
  if (language == Language::kAsAlways) return ErrorBoxText(error.message());
  std::string text = ErrorBoxText(MessageText(error.statement(), language));
  if (error.place()) text += "\n" + MessageText(*error.place(), language);
  return text;
}

}  // namespace quorvane
