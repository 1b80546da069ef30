/*
 * Picks the delimiter and decimal mark by scoring each allowed pair over all lines. ScoresOf
 * splits every line once per delimiter and, for both marks, tallies the lines with at least two
 * numeric fields and those among them with no text field. DetectTableLayout keeps the pair whose
 * Score compares greatest.
 */
#include "import/table_layout.h"

#include <array>
#include <string>

#include "errors/error.h"
#include "import/import_number.h"

namespace quorvane {
namespace {

constexpr std::array<char, 2> kDecimalMarks = {'.', ','};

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

// The scores of both decimal marks under one delimiter, each line split once.
std::array<Score, 2> ScoresOf(const std::vector<std::string_view>& lines, Delimiter delimiter) {
  std::array<Score, 2> scores;
  for (const std::string_view line : lines) {
    const std::vector<std::string> fields = SplitFields(line, delimiter);
    for (std::size_t m = 0; m < scores.size(); ++m) {
      int numbers = 0;
      int texts = 0;
      for (const std::string& field : fields) {
        if (field.empty()) continue;
        if (HasNumberForm(field, kDecimalMarks[m])) {
          ++numbers;
        } else {
          ++texts;
        }
      }
      // Lines with fewer than two numbers, such as titles and headers, count for no pair.
      if (numbers < 2) continue;
      ++scores[m].lines_with_two_numbers;
      // A clean line is also counted as a line with two numbers.
      if (texts == 0) ++scores[m].clean_lines;
    }
  }
  return scores;
}

}  // namespace

TableLayout DetectTableLayout(const std::vector<std::string_view>& lines,
                              std::optional<Delimiter> delimiter,
                              std::optional<char> decimal_mark) {
  // Refused only when both options say so; with one given, the loop below skips the comma-comma
  // pair.
  if (delimiter == Delimiter::kComma && decimal_mark == ',') {
    throw RefusalError(Say(MessageId::kImportCommaForBoth));
  }
  std::optional<TableLayout> best;
  Score best_score;
  for (const Delimiter candidate : kAllDelimiters) {
    if (delimiter && *delimiter != candidate) continue;
    const std::array<Score, 2> scores = ScoresOf(lines, candidate);
    for (std::size_t m = 0; m < scores.size(); ++m) {
      const char mark = kDecimalMarks[m];
      if (decimal_mark && *decimal_mark != mark) continue;
      if (candidate == Delimiter::kComma && mark == ',') continue;
      const Score& score = scores[m];
      // A pair with no line of two numbers never wins. The strict comparison lets an equal later
      // pair lose, so the order of kAllDelimiters, then '.' before ',', breaks ties.
      if (score.lines_with_two_numbers > 0 && (!best || score > best_score)) {
        best = TableLayout{candidate, mark};
        best_score = score;
      }
    }
  }
  // Also reached when the given options leave only pairs without such lines.
  if (!best) throw RefusalError(Say(MessageId::kImportNoTwoNumbers));
  return *best;
}

}  // namespace quorvane
