#include "import/table_layout.h"

#include <string>

#include "errors/error.h"
#include "errors/messages.h"
#include "import/import_number.h"

namespace quorvane {
namespace {

constexpr char kDecimalMarks[] = {'.', ','};

struct Score {
  int clean_lines = 0;
  int lines_with_two_numbers = 0;

  // Lines with numbers among text decide only where no pair gives a clean
  // line; otherwise a tie keeps the pair tried first.
  bool operator>(const Score& other) const {
    if (clean_lines != other.clean_lines) return clean_lines > other.clean_lines;
    return clean_lines == 0 && lines_with_two_numbers > other.lines_with_two_numbers;
  }
};

Score ScoreOf(const std::vector<std::string_view>& lines, const TableLayout& layout) {
  Score score;
  for (const std::string_view line : lines) {
    int numbers = 0;
    int texts = 0;
    for (const std::string& field : SplitFields(line, layout.delimiter)) {
      if (field.empty()) continue;
      if (IsImportNumber(field, layout.decimal_mark)) {
        ++numbers;
      } else {
        ++texts;
      }
    }
    if (numbers < 2) continue;
    ++score.lines_with_two_numbers;
    if (texts == 0) ++score.clean_lines;
  }
  return score;
}

}  // namespace

TableLayout DetectTableLayout(const std::vector<std::string_view>& lines,
                              std::optional<Delimiter> delimiter,
                              std::optional<char> decimal_mark) {
  if (delimiter == Delimiter::kComma && decimal_mark == ',') {
    throw RefusalError(std::string(messages::kImportCommaForBoth));
  }
  std::optional<TableLayout> best;
  Score best_score;
  for (const Delimiter candidate : kAllDelimiters) {
    if (delimiter && *delimiter != candidate) continue;
    for (const char mark : kDecimalMarks) {
      if (decimal_mark && *decimal_mark != mark) continue;
      if (candidate == Delimiter::kComma && mark == ',') continue;
      const TableLayout layout{candidate, mark};
      const Score score = ScoreOf(lines, layout);
      if (score.lines_with_two_numbers > 0 && (!best || score > best_score)) {
        best = layout;
        best_score = score;
      }
    }
  }
  if (!best) throw RefusalError(std::string(messages::kImportNoTwoNumbers));
  return *best;
}

}  // namespace quorvane
