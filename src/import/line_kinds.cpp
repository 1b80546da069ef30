/*
 * Sorts import lines into blank, comment and table lines; each test first drops leading spaces and
 * TABs, and a table line is one that neither of the other tests claims.
 */
#include "import/line_kinds.h"

namespace quorvane {
namespace {

std::string_view WithoutLeadingBlanks(std::string_view line) {
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  return line;
}

}  // namespace

bool IsBlankLine(std::string_view line) { return WithoutLeadingBlanks(line).empty(); }

bool IsCommentLine(std::string_view line, bool semicolon_separates_columns) {
  const std::string_view text = WithoutLeadingBlanks(line);
  if (text.starts_with('#') || text.starts_with("//") || text.starts_with('%')) return true;
  return text.starts_with(';') && !semicolon_separates_columns;
}

bool IsTableLine(std::string_view line, bool semicolon_separates_columns) {
  return !IsBlankLine(line) && !IsCommentLine(line, semicolon_separates_columns);
}

}  // namespace quorvane
