// What separates the columns of an imported line, and how a line splits
// into fields.
//
//   kTab        one TAB between two fields
//   kSemicolon  ";" (spreadsheets where "," is the decimal mark)
//   kComma      ","
//   kSpaces     a run of spaces or TABs; none before the first field or
//               after the last
//
// A field is trimmed of the spaces and TABs around it. A field that starts
// with a double quote runs to the closing quote, a doubled quote inside
// standing for one, so a quoted field may hold the delimiter; text between
// the closing quote and the next delimiter is kept after it.
//   SplitFields(" -30,0 ; 0,012 ", kSemicolon)   -> {"-30,0", "0,012"}
//   SplitFields("\"1,5\",\"a \"\"b\"\"\"", kComma) -> {"1,5", "a \"b\""}
//   SplitFields("  1.5   2.5 ", kSpaces)         -> {"1.5", "2.5"}
//   SplitFields("1;;3;", kSemicolon)             -> {"1", "", "3", ""}
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

enum class Delimiter { kTab, kSemicolon, kComma, kSpaces };

// In the order the detection prefers them when they fit a file equally well.
inline constexpr Delimiter kAllDelimiters[] = {Delimiter::kTab, Delimiter::kSemicolon,
                                               Delimiter::kComma, Delimiter::kSpaces};

// "tab", ";", ",", "spaces": the names the report and the options use.
std::string_view DelimiterName(Delimiter delimiter);

// The delimiter a name gives: "tab", "\t", ";", "semicolon", ",", "comma",
// "space", "spaces", " "; none for any other text.
std::optional<Delimiter> DelimiterFromName(std::string_view name);

std::vector<std::string> SplitFields(std::string_view line, Delimiter delimiter);

}  // namespace quorvane
