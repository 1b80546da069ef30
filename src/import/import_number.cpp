#include "import/import_number.h"

#include <string>

#include "errors/error.h"
#include "numbers/number_format.h"
#include "numbers/number_parse.h"

namespace quorvane {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Copies the number's characters to `normal` (when given) with "." as
// decimal mark, or returns false when the text is no number of the grammar.
template <typename Out>
bool Scan(std::string_view text, char decimal_mark, Out& normal) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) normal += text[i++];
  bool digits = false;
  bool mark = false;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      digits = true;
      normal += text[i];
    } else if (text[i] == decimal_mark && !mark) {
      mark = true;
      normal += '.';
    } else {
      break;
    }
  }
  if (!digits) return false;
  if (i == text.size()) return true;
  if (text[i] != 'e' && text[i] != 'E') return false;
  normal += 'e';
  ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) normal += text[i++];
  const std::size_t exponent_start = i;
  while (i < text.size() && IsDigit(text[i])) normal += text[i++];
  return i == text.size() && i > exponent_start;
}

}  // namespace

ImportNumber ReadImportNumber(std::string_view text, char decimal_mark) {
  std::string normal;
  normal.reserve(text.size());
  if (!Scan(text, decimal_mark, normal)) return {};
  try {
    return {ImportNumber::Kind::kNumber, ParseStoredNumber(normal, NumberFormat())};
  } catch (const Error&) {
    // The grammar is number(t)'s: only a value beyond the extended range
    // (a conversion error) or beyond the double range (overflow) fails.
    return {ImportNumber::Kind::kBeyondRange, 0};
  }
}

bool HasNumberForm(std::string_view text, char decimal_mark) {
  struct Nowhere {
    void operator+=(char) {}
  } nowhere;
  return Scan(text, decimal_mark, nowhere);
}

}  // namespace quorvane
