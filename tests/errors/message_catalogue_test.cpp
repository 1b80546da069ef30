// The catalogue says every message in both languages with the same places,
// and an error says itself in a language with where it happened, while its
// text as always stays byte for byte what the tool has always shown.
#include "errors/message_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "errors/error.h"
#include "errors/error_box_text.h"
#include "errors/message.h"

namespace quorvane {
namespace {

// The places of a pattern in order: "%s ... %d" -> "sd".
std::string Places(std::string_view pattern) {
  // Places collects the letters after each '%' that is followed by 's' or 'd', in order; a '%'
  // followed by any other character adds nothing, so "%%s" gives "s".
  std::string places;
  // The bound i + 1 < size keeps pattern[i + 1] in range, so a '%' as the last character is never
  // a place, and an empty or one-character pattern gives "".
  for (std::size_t i = 0; i + 1 < pattern.size(); ++i) {
    if (pattern[i] == '%' && (pattern[i + 1] == 's' || pattern[i + 1] == 'd')) {
      // The pre-increment moves past the letter just taken, so the scan resumes after it: "%s%d"
      // gives "sd".
      places += pattern[++i];
    }
  }
  return places;
}

TEST(MessageCatalogue, EveryEntryInBothLanguagesWithTheSamePlaces) {
  // On an empty catalogue the loop below would pass without checking anything, so emptiness is
  // asserted first and ends the test.
  ASSERT_FALSE(MessageCatalogue().empty());
  for (const CatalogueEntry& entry : MessageCatalogue()) {
    // The id is cast to int so that failure output streams it as a number.
    const int id = static_cast<int>(entry.id);
    EXPECT_FALSE(entry.english.empty()) << "message " << id;
    EXPECT_FALSE(entry.japanese.empty()) << "message " << id;
    // Comparing the place strings checks both the count and the order: an English "%s ... %d"
    // against a Japanese "%d ... %s" gives "sd" against "ds" and fails.
    EXPECT_EQ(Places(entry.english), Places(entry.japanese))
        << "message " << id << ": " << entry.english << " / " << entry.japanese;
    // A percent sign that is no place would be taken for one by a translator.
    const auto percents = [](std::string_view text) {
      return static_cast<std::size_t>(std::count(text.begin(), text.end(), '%'));
    };
    // Each '%' must be one that Places counted; a trailing '%' or a '%' before any letter other
    // than 's' or 'd' makes the count larger than the number of places.
    EXPECT_EQ(percents(entry.english), Places(entry.english).size()) << entry.english;
    EXPECT_EQ(percents(entry.japanese), Places(entry.japanese).size()) << entry.japanese;
  }
}

TEST(MessageCatalogue, ThePlatformsEnglishWordForWord) {
  struct Case {
    Message message;
    const char* english;
    const char* as_always;
  };
  // Each case sets a message against its expected English text and its expected as-always text.
  const std::vector<Case> cases = {
      {Say(MessageId::kNotANumber, "1,5"), "'1,5' is not a valid floating point value",
       "'1,5' は浮動小数点数ではありません"},
      {Say(MessageId::kNotAnInteger, "x"), "'x' is not a valid integer value",
       "'x' は整数ではありません"},
      {Say(MessageId::kInvalidOperation), "Invalid floating point operation",
       "不正な浮動小数点数演算命令"},
      {Say(MessageId::kDivisionByZero), "Floating point division by zero",
       "0 による浮動小数点数除算"},
      {Say(MessageId::kOverflow), "Floating point overflow", "浮動小数点数のオーバーフロー"},
      {Say(MessageId::kFileNotFound), "File not found", "ファイルが見つかりません"},
      {Say(MessageId::kInvalidFileName), "Invalid filename", "不正なファイル名です"},
      {Say(MessageId::kTooManyOpenFiles), "Too many open files",
       "オープンしたファイルが多すぎます"},
      {Say(MessageId::kAccessDenied), "File access denied", "ファイルへのアクセスが拒否されました"},
      {Say(MessageId::kInputOutputError, "21"), "I/O error 21", "I/O エラー (21)"},
      {Say(MessageId::kClipboardOpen), "Cannot open clipboard",
       "クリップボードを開くことができません"},
      {Say(MessageId::kProfileTooLong, "1026", "1025"),
       "The profile has 1026 points; at most 1025 can be accumulated",
       "プロファイルの点数 (1026) が上限の 1025 を超えています"},
      {Say(MessageId::kTooFewRotations, "0"), "The number of rotations (0) must be at least 1",
       "回転数 (0) は 1 以上でなければなりません"},
      // The tool's own English texts stay English as always.
      {Say(MessageId::kTableRefusal, Say(MessageId::kTableRow, "3"),
           Say(MessageId::kCellHoldsTab, Say(MessageId::kCellPosition))),
       "Row 3: the position holds a tab, which separates the two columns of a line",
       "Row 3: the position holds a tab, which separates the two columns of a line"},
  };
  for (const Case& c : cases) {
    // kEnglish gives the English wording, and kAsAlways gives the Japanese texts; the last case
    // shows that the tool's own English texts stay English under kAsAlways.
    EXPECT_EQ(MessageText(c.message, Language::kEnglish), c.english);
    EXPECT_EQ(MessageText(c.message, Language::kAsAlways), c.as_always);
  }
}

TEST(MessageText, FillsThePlacesInOrderAndNeverSearchesAValue) {
  // The values "%s" and "b%d" look like places, yet the expected text keeps them literally, so
  // values are put in as they are and are not searched for places again.
  const Message quoted = Say(MessageId::kUsageSameOutputFile, "%s", "b%d", "out/a.ms.tsv");
  EXPECT_EQ(MessageText(quoted, Language::kEnglish),
            "'%s' and 'b%d' would both be written to 'out/a.ms.tsv'");
  // The inner messages are values too, and they are shown in the same language as the outer one,
  // so all three parts come out in Japanese here.
  EXPECT_EQ(MessageText(Say(MessageId::kTableRefusal, Say(MessageId::kTableRow, "3"),
                            Say(MessageId::kCellHoldsTab, Say(MessageId::kCellPosition))),
                        Language::kJapanese),
            "3 行目: 位置にタブがあります。タブは 1 行の 2 つの列を区切ります");
}

TEST(ReplaceVerbatim, NamesACopyOfStandardInputAsStandardInput) {
  const Message place = Say(MessageId::kPlaceFileLine, "/tmp/copy-123", "4");
  // The argument that equals "/tmp/copy-123" is replaced by the standard-input message, and the
  // line number argument "4" is kept.
  const Message named = ReplaceVerbatim(place, "/tmp/copy-123", Say(MessageId::kStandardInput));
  EXPECT_EQ(MessageText(named, Language::kEnglish), "in standard input, line 4");
  EXPECT_EQ(MessageText(named, Language::kJapanese), "ファイル: 標準入力、4 行目");
}

// The error box: the full stop belongs to the message, the place follows
// on a line of its own in a language and never as always.
TEST(ErrorBoxText, InALanguageThePlaceFollowsOnItsOwnLine) {
  struct Case {
    Error error;
    std::optional<Message> place;
    Language language;
    const char* expected;
  };
  // Both places are shared by several cases, and row nests a column message inside a table-cell
  // place.
  const Message slice_width = Say(MessageId::kPlaceField, "SliceWidth(mm)");
  const Message row = Say(MessageId::kPlaceTableCell, "3", Say(MessageId::kColumnDoseRate));
  const std::vector<Case> cases = {
      {NumberConversionError(""), slice_width, Language::kEnglish,
       "'' is not a valid floating point value.\nin SliceWidth(mm)"},
      {NumberConversionError(""), slice_width, Language::kJapanese,
       "'' は浮動小数点数ではありません.\n入力欄: SliceWidth(mm)"},
      {NumberConversionError(""), slice_width, Language::kAsAlways,
       "'' は浮動小数点数ではありません."},
      {NumberConversionError("x"), row, Language::kEnglish,
       "'x' is not a valid floating point value.\nin row 3 of the table, dose rate (mGy/s)"},
      {InputOutputError(Say(MessageId::kInputOutputError, "21")),
       Say(MessageId::kPlaceFile, "a.txt"), Language::kEnglish, "I/O error 21.\nin a.txt"},
      {InputOutputError(Say(MessageId::kInputOutputError, "21")),
       Say(MessageId::kPlaceFile, "a.txt"), Language::kJapanese,
       "I/O エラー (21)\nファイル: a.txt"},
      {OverflowError(), std::nullopt, Language::kEnglish, "Floating point overflow."},
  };
  for (const Case& c : cases) {
    // The cases are const, so each error is copied before set_place; the nullopt case gives the
    // message with its full stop alone.
    Error error = c.error;
    error.set_place(c.place);
    // For example, the first case is "'' is not a valid floating point value", then ".", then a
    // newline and "in SliceWidth(mm)"; under kAsAlways the place is left out.
    EXPECT_EQ(ErrorBoxText(error, c.language), c.expected);
  }
}

TEST(AtPlace, TheInnermostStepThatKnowsWhereNamesIt) {
  try {
    // The outer AtPlace wraps the inner one, and the throw happens inside the inner body, so both
    // place functions are in effect when the error leaves.
    AtPlace([] { return Say(MessageId::kPlaceField, "outer"); },
            [] {
              AtPlace([] { return Say(MessageId::kPlaceField, "Rot.Number"); },
                      [] { throw RefusalError(Say(MessageId::kTooFewRotations, "0")); });
            });
    // This line is reached only if no Error was thrown.
    FAIL() << "no error";
  } catch (const Error& error) {
    ASSERT_TRUE(error.place());
    // The place is "Rot.Number" rather than "outer", so an outer AtPlace does not overwrite a
    // place that is already set.
    EXPECT_EQ(MessageText(*error.place(), Language::kEnglish), "in Rot.Number");
    // message() gives the as-always Japanese text, even though the place above was read in
    // English.
    EXPECT_EQ(error.message(), "回転数 (0) は 1 以上でなければなりません");
  }
}

}  // namespace
}  // namespace quorvane
