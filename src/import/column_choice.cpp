/*
 * Picks the two columns an import reads, as indices counted from 0. With a user request, ColumnOf
 * resolves each part on its own. A text of up to nine digits is a column number counted from 1.
 * Any other text is matched against the header names in ASCII lower case, either whole or without
 * the bracketed unit. Without a request, the first two cells of the first data line that have a
 * number's form are taken. Every refusal lists all columns with their numbers and names, so the
 * user can choose again.
 */
#include "import/column_choice.h"

#include <vector>

#include "errors/error.h"
#include "errors/invariant.h"
#include "import/import_number.h"
#include "numbers/integer_text.h"

namespace quorvane {
namespace {

// Folds only ASCII 'A' to 'Z'. Other bytes, including those of UTF-8 letters, stay as they are, so
// such names match only in the same case.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// The name before its first bracket, without the spaces and "_" before it:
// "Distance_(mm)" -> "Distance".
std::string_view NameWithoutUnit(std::string_view name) {
  // With no bracket, find_first_of gives npos, and substr(0, npos) keeps the whole name.
  name = name.substr(0, name.find_first_of("(["));
  while (!name.empty() && (name.back() == ' ' || name.back() == '_')) name.remove_suffix(1);
  return name;
}

bool IsWholeNumber(std::string_view text) {
  // At most nine digits, so the value stays below 1,000,000,000 and std::stoul cannot overflow. A
  // signed or empty text is looked up as a name instead.
  if (text.empty() || text.size() > 9) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Numbers from 1, like the request: names {"Distance_(mm)", "Gray_Value"} give "1 'Distance_(mm)',
// 2 'Gray_Value'". A column without a name is listed by its number alone.
std::string ColumnList(const TableStart& start) {
  std::string list;
  for (std::size_t column = 0; column < start.header_cells.size(); ++column) {
    if (!list.empty()) list += ", ";
    list += IntegerText(static_cast<std::int64_t>(column + 1));
    const std::string name = start.ColumnName(column);
    if (!name.empty()) list += " '" + name + "'";
  }
  return list;
}

std::size_t ColumnOf(const TableStart& start, std::string_view request) {
  const std::size_t columns = start.first_data_fields.size();
  if (IsWholeNumber(request)) {
    const std::size_t number = std::stoul(std::string(request));
    // With 3 columns, "3" gives index 2, while "0" and "4" are refused.
    if (number >= 1 && number <= columns) return number - 1;
    throw RefusalError(Say(MessageId::kImportNoColumnNumber, request, ColumnList(start)));
  }
  const std::string wanted = Lower(request);
  for (std::size_t column = 0; column < columns; ++column) {
    const std::string name = start.ColumnName(column);
    // A column without a name can only be chosen by its number.
    if (name.empty()) continue;
    // The leftmost match wins, so two columns with the same name resolve to the first one.
    if (Lower(name) == wanted || Lower(NameWithoutUnit(name)) == wanted) return column;
  }
  throw RefusalError(Say(MessageId::kImportNoColumnNamed, request, ColumnList(start)));
}

}  // namespace

ChosenColumns ChooseColumns(const TableStart& start, char decimal_mark,
                            const std::optional<ColumnRequest>& request) {
  if (request) {
    const ChosenColumns chosen{ColumnOf(start, request->position), ColumnOf(start, request->dose)};
    // Covers both forms naming one column, such as "1" and "distance" when column 1 is "Distance
    // (mm)".
    if (chosen.position == chosen.dose) {
      throw RefusalError(Say(MessageId::kImportSameColumnTwice));
    }
    return chosen;
  }
  std::vector<std::size_t> numeric;
  for (std::size_t column = 0; column < start.first_data_fields.size(); ++column) {
    if (HasNumberForm(start.first_data_fields[column], decimal_mark)) numeric.push_back(column);
    // Any numeric column after the second is ignored, such as a third column of uncertainties.
    if (numeric.size() == 2) break;
  }
  QUORVANE_CHECK(numeric.size() == 2);  // a data line holds two numbers
  return {numeric[0], numeric[1]};
}

}  // namespace quorvane
