/*
 * Splits one line into fields for a chosen delimiter. It also maps delimiters to and from their
 * names for the report and the options. SplitFields calls ReadField once per field and shares the
 * index `i` with it. ReadField skips leading blanks and reads an optional quoted part, where a
 * doubled quote stands for one quote. It then appends the trimmed text up to the next delimiter
 * and leaves `i` on that delimiter. SplitFields then steps past the delimiter, and for spaces past
 * the whole run of blanks.
 */
#include "import/delimiter.h"

#include <array>
#include <utility>

namespace quorvane {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsDelimiterAt(std::string_view line, std::size_t i, Delimiter delimiter) {
  switch (delimiter) {
    case Delimiter::kTab:
      return line[i] == '\t';
    case Delimiter::kSemicolon:
      return line[i] == ';';
    case Delimiter::kComma:
      return line[i] == ',';
    case Delimiter::kSpaces:
      return IsBlank(line[i]);
  }
  return false;
}

// Reads one field from `i` up to the next delimiter (or the line's end), and
// leaves `i` on that delimiter.
std::string ReadField(std::string_view line, std::size_t& i, Delimiter delimiter) {
  while (i < line.size() && IsBlank(line[i]) && !IsDelimiterAt(line, i, delimiter)) ++i;
  std::string field;
  // A quote counts only as the first character after the blanks. A quote further in is kept as
  // plain text.
  if (i < line.size() && line[i] == '"') {
    ++i;
    while (i < line.size()) {
      if (line[i] == '"') {
        // A doubled quote inside the quotes adds one quote and goes on reading.
        if (i + 1 < line.size() && line[i + 1] == '"') {
          field += '"';
          i += 2;
          continue;
        }
        // An unclosed quote runs to the line's end, taking in any delimiters on the way.
        ++i;
        break;
      }
      field += line[i++];
    }
  }
  // Text after the closing quote is trimmed and appended: "\"a\" b,c" with kComma gives "ab" and
  // "c".
  const std::size_t rest = i;
  while (i < line.size() && !IsDelimiterAt(line, i, delimiter)) ++i;
  field += Trimmed(line.substr(rest, i - rest));
  return field;
}

}  // namespace

std::string_view DelimiterName(Delimiter delimiter) {
  switch (delimiter) {
    case Delimiter::kTab:
      return "tab";
    case Delimiter::kSemicolon:
      return ";";
    case Delimiter::kComma:
      return ",";
    case Delimiter::kSpaces:
      return "spaces";
  }
  return "";
}

std::optional<Delimiter> DelimiterFromName(std::string_view name) {
  // The array's size of 9 has to match the number of pairs listed.
  static constexpr std::array<std::pair<std::string_view, Delimiter>, 9> kNames = {{
      {"tab", Delimiter::kTab},
      {"\t", Delimiter::kTab},
      {";", Delimiter::kSemicolon},
      {"semicolon", Delimiter::kSemicolon},
      {",", Delimiter::kComma},
      {"comma", Delimiter::kComma},
      {"space", Delimiter::kSpaces},
      {"spaces", Delimiter::kSpaces},
      {" ", Delimiter::kSpaces},
  }};
  for (const auto& [text, named] : kNames) {
    // Exact, case-sensitive match: "Tab" or "TAB" gives none.
    if (text == name) return named;
  }
  return std::nullopt;
}

std::vector<std::string> SplitFields(std::string_view line, Delimiter delimiter) {
  std::vector<std::string> fields;
  // Trimming first means a kSpaces line has no empty field at its start or end.
  if (delimiter == Delimiter::kSpaces) line = Trimmed(line);
  std::size_t i = 0;
  while (true) {
    // Always yields at least one field, so an empty line gives {""}.
    fields.push_back(ReadField(line, i, delimiter));
    // `i` reaches the end only when the last field ends there. A trailing ";" therefore leaves `i`
    // on it and adds one more empty field.
    if (i >= line.size()) break;
    ++i;  // past the delimiter
    // A run of blanks counts as one delimiter for kSpaces.
    if (delimiter == Delimiter::kSpaces) {
      while (i < line.size() && IsBlank(line[i])) ++i;
    }
  }
  return fields;
}

}  // namespace quorvane
