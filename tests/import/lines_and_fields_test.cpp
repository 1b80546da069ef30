// The lines of an imported text, the lines skipped, and a line split into
// fields.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "import/delimiter.h"
#include "import/line_kinds.h"
#include "import/text_lines.h"

namespace quorvane {
namespace {

using Lines = std::vector<std::string_view>;
using Fields = std::vector<std::string>;

// LF, CR LF and a lone CR each end a line. A terminator at the very end adds no empty line, so
// "\n" is one empty line and "" is none. In "a\r\r\nb" the lone CR ends "a" and the CR LF ends an
// empty line.
TEST(SplitLines, LfCrLfAndCrEachEndALine) {
  EXPECT_EQ(SplitLines("a\r\nb\rc\n"), (Lines{"a", "b", "c"}));
  EXPECT_EQ(SplitLines("a\n\n"), (Lines{"a", ""}));
  EXPECT_EQ(SplitLines("a\r\r\nb"), (Lines{"a", "", "b"}));
  EXPECT_EQ(SplitLines("\n"), (Lines{""}));
  EXPECT_EQ(SplitLines(""), Lines{});
}

// The flag matters only for a leading ";". That starts a comment when ";" does not separate
// fields, but is an empty first field when it does. A line of text with no comment sign is still a
// table line.
TEST(LineKinds, BlankAndCommentLines) {
  const struct {
    std::string_view line;
    bool semicolon_separates;
    bool blank;
    bool comment;
  } cases[] = {
      {"", false, true, false},
      {" \t ", false, true, false},
      {"  # probe 3", false, false, true},
      {"// exported", false, false, true},
      {"% end of data", false, false, true},
      {"; Messung", false, false, true},
      {";0,012", true, false, false},  // ";"-separated: an empty first field
      {"-30\t0.1", false, false, false},
      {"Axial scan, 4 x 5 mm", false, false, false},  // text, but no comment
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsBlankLine(c.line), c.blank) << c.line;
    EXPECT_EQ(IsCommentLine(c.line, c.semicolon_separates), c.comment) << c.line;
    EXPECT_EQ(IsTableLine(c.line, c.semicolon_separates), !c.blank && !c.comment) << c.line;
  }
}

// Fields are trimmed. A doubled quote inside quotes gives one quote, text after a closing quote is
// appended, and an unclosed quote runs to the line's end. With spaces, runs of blanks and tabs
// separate once and edge blanks make no field, whereas a trailing tab or ";" yields an empty last
// field.
TEST(SplitFields, EachDelimiterTrimsAndKeepsQuotedFields) {
  const struct {
    std::string_view line;
    Delimiter delimiter;
    Fields fields;
  } cases[] = {
      {" -30,0 ; 0,012 ", Delimiter::kSemicolon, {"-30,0", "0,012"}},
      {"1;;3;", Delimiter::kSemicolon, {"1", "", "3", ""}},
      {"\"1,5\",\"a \"\"b\"\"\"", Delimiter::kComma, {"1,5", "a \"b\""}},
      {"\"-1,5\";\"2\" x;", Delimiter::kSemicolon, {"-1,5", "2x", ""}},
      {"\"open, to the end", Delimiter::kComma, {"open, to the end"}},
      {"  1.5   2.5 ", Delimiter::kSpaces, {"1.5", "2.5"}},
      {"1 \t 2\t\t3", Delimiter::kSpaces, {"1", "2", "3"}},
      {"\"a b\" 2", Delimiter::kSpaces, {"a b", "2"}},
      {" 1.5 \t 2 \t", Delimiter::kTab, {"1.5", "2", ""}},
      {"x", Delimiter::kTab, {"x"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SplitFields(c.line, c.delimiter), c.fields) << c.line;
  }
}

// Each delimiter's name maps back to it. "semicolon" and a literal tab are also accepted, and an
// unknown name such as "|" gives nullopt.
TEST(DelimiterNames, NamesAndWhatTheyName) {
  for (const Delimiter delimiter : kAllDelimiters) {
    EXPECT_EQ(DelimiterFromName(DelimiterName(delimiter)), delimiter);
  }
  EXPECT_EQ(DelimiterFromName("semicolon"), Delimiter::kSemicolon);
  EXPECT_EQ(DelimiterFromName("\t"), Delimiter::kTab);
  EXPECT_EQ(DelimiterFromName("|"), std::nullopt);
}

}  // namespace
}  // namespace quorvane
