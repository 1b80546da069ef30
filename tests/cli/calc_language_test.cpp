// quorvane-calc in the user's language: English and Japanese chosen by
// --lang, QUORVANE_LANG and the locale's variables, each error saying where
// it happened; under the C locale exactly the texts it has always printed.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cli/process.h"
#include "errors/message_catalogue.h"
#include "readouts/readout_catalogue.h"
#include "support/temp_folder.h"

namespace quorvane {
namespace {

using test_support::ProcessResult;

// Every variable of the language choice, set to the given values and
// emptied (which counts as not set) otherwise.
struct Variables {
  // Each of the five variables the language choice reads, from --lang's environment counterpart
  // down to LANG.
  std::string quorvane_lang = {};
  std::string language = {};
  std::string lc_all = {};
  std::string lc_messages = {};
  std::string lang = {};
};

ProcessResult Calc(const std::vector<std::string>& arguments, const Variables& variables,
                   const std::string& input = "") {
  // Each call names all five variables, so every case fixes the whole language choice and none
  // comes from the environment the test runs in.
  return test_support::RunProcess(QUORVANE_CALC_PATH, arguments, input,
                                  {{"QUORVANE_LANG", variables.quorvane_lang},
                                   {"LANGUAGE", variables.language},
                                   {"LC_ALL", variables.lc_all},
                                   {"LC_MESSAGES", variables.lc_messages},
                                   {"LANG", variables.lang}});
}

std::string Example(const char* name) {
  return (test_support::SourceFolder() / "examples" / name).string();
}

const std::string kNoHeader = Example("helical_16x0.625mm_noheader.txt");
const std::string kHeader = Example("axial_4x5mm_header.txt");

// The three forms of one error: English and Japanese each add a line naming the field, and the
// as-always text has no such line.
constexpr const char* kEnglishEmptySliceWidth =
    "'' is not a valid floating point value.\nin SliceWidth(mm)\n";
constexpr const char* kJapaneseEmptySliceWidth =
    "'' は浮動小数点数ではありません.\n入力欄: SliceWidth(mm)\n";
constexpr const char* kAsAlwaysEmptySliceWidth = "'' は浮動小数点数ではありません.\n";

// A file without a header line leaves SliceWidth(mm) empty, which ms reads.
TEST(CalcLanguage, TheErrorOfAnEmptySliceWidthInEveryEnvironment) {
  struct Case {
    const char* what;
    std::vector<std::string> options;
    Variables variables;
    const char* expected;
  };
  // The cases fix the order of precedence: --lang, then QUORVANE_LANG, then LC_ALL, LC_MESSAGES
  // and LANG. LANGUAGE wins over LANG but not over LC_ALL=C. C, C.UTF-8 or no variable at all give
  // the as-always text, and a language the tool lacks falls back to English.
  const std::vector<Case> cases = {
      {"LANG English", {}, {.lang = "en_US.UTF-8"}, kEnglishEmptySliceWidth},
      {"LANG Japanese", {}, {.lang = "ja_JP.UTF-8"}, kJapaneseEmptySliceWidth},
      {"LANG of another language", {}, {.lang = "zh_CN.UTF-8"}, kEnglishEmptySliceWidth},
      {"LC_ALL=C", {}, {.lc_all = "C", .lang = "en_US.UTF-8"}, kAsAlwaysEmptySliceWidth},
      {"LANG=C.UTF-8", {}, {.lang = "C.UTF-8"}, kAsAlwaysEmptySliceWidth},
      {"nothing set", {}, {}, kAsAlwaysEmptySliceWidth},
      {"LANGUAGE under LC_ALL=C", {}, {.language = "en", .lc_all = "C"}, kAsAlwaysEmptySliceWidth},
      {"LANGUAGE before LANG",
       {},
       {.language = "ja", .lang = "en_US.UTF-8"},
       kJapaneseEmptySliceWidth},
      {"LC_MESSAGES before LANG",
       {},
       {.lc_messages = "en_GB.UTF-8", .lang = "ja_JP.UTF-8"},
       kEnglishEmptySliceWidth},
      {"QUORVANE_LANG before LC_ALL",
       {},
       {.quorvane_lang = "ja", .lc_all = "en_US.UTF-8"},
       kJapaneseEmptySliceWidth},
      {"--lang en under LANG Japanese",
       {"--lang", "en"},
       {.lang = "ja_JP.UTF-8"},
       kEnglishEmptySliceWidth},
      {"--lang=ja under LC_ALL=C", {"--lang=ja"}, {.lc_all = "C"}, kJapaneseEmptySliceWidth},
      {"--lang before QUORVANE_LANG",
       {"--lang", "en"},
       {.quorvane_lang = "ja"},
       kEnglishEmptySliceWidth},
  };
  for (const Case& c : cases) {
    // ms on the header-less example reads the empty SliceWidth(mm) field, so every case fails with
    // status 1 and prints nothing on standard output.
    std::vector<std::string> arguments = {"ms", kNoHeader};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const ProcessResult result = Calc(arguments, c.variables);
    EXPECT_EQ(result.status, 1) << c.what;
    EXPECT_EQ(result.out, "") << c.what;
    EXPECT_EQ(result.err, c.expected) << c.what;
  }
}

// Each kind of place an error names, in both languages; as always none.
TEST(CalcLanguage, ErrorsNameTheFieldTheRowAndTheFile) {
  // A path under the source folder that no file has, for the "file not found" case.
  const std::string missing = (test_support::SourceFolder() / "no-such-profile.txt").string();
  struct Case {
    std::vector<std::string> arguments;
    std::string input;
    std::string english;
    std::string japanese;
    std::string as_always;
  };
  // Each case gives one error in English, Japanese and the C locale. In the table case the line
  // "1<TAB>2" is taken as the header line, so "3<TAB>x" is row 1.
  const std::vector<Case> cases = {
      {{"ms", kHeader, "--rotations", "0"},
       "",
       "The number of rotations (0) must be at least 1.\nin Rot.Number\n",
       "回転数 (0) は 1 以上でなければなりません.\n入力欄: Rot.Number\n",
       "回転数 (0) は 1 以上でなければなりません.\n"},
      {{"hs", kHeader, "--pitch", "x"},
       "",
       "'x' is not a valid floating point value.\nin BeamPitch\n",
       "'x' は浮動小数点数ではありません.\n入力欄: BeamPitch\n",
       "'x' は浮動小数点数ではありません.\n"},
      {{"draw", "-"},
       "1\t2\n3\tx\n",
       "'x' is not a valid floating point value.\nin row 1 of the table, dose rate (mGy/s)\n",
       "'x' は浮動小数点数ではありません.\n表の 1 行目、線量率 (mGy/s)\n",
       "'x' は浮動小数点数ではありません.\n"},
      {{"draw", missing},
       "",
       "File not found.\nin " + missing + "\n",
       "ファイルが見つかりません.\nファイル: " + missing + "\n",
       "ファイルが見つかりません.\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Calc(c.arguments, {.lang = "en_US.UTF-8"}, c.input).err, c.english);
    EXPECT_EQ(Calc(c.arguments, {.lang = "ja_JP.UTF-8"}, c.input).err, c.japanese);
    EXPECT_EQ(Calc(c.arguments, {.lc_all = "C"}, c.input).err, c.as_always);
  }
}

TEST(CalcLanguage, UsageErrorsAndTheLangOptionItself) {
  // --lang ja overrides LC_ALL=C even for usage errors, which exit with status 2. The synopsis is
  // taken from the message catalogue.
  const ProcessResult japanese = Calc({"ms", kHeader, "--bogus", "--lang", "ja"}, {.lc_all = "C"});
  EXPECT_EQ(japanese.status, 2);
  EXPECT_EQ(japanese.err, "quorvane-calc: 不明なオプション '--bogus'\n" +
                              std::string(Pattern(MessageId::kUsageSynopsis, Language::kJapanese)));
  const ProcessResult as_always = Calc({"ms", kHeader, "--bogus"}, {.lc_all = "C"});
  EXPECT_EQ(as_always.err,
            "quorvane-calc: unknown option '--bogus'\n"
            "usage: quorvane-calc {draw|ms|hs} [OPTION]... [--] FILE...\n"
            "       quorvane-calc ACTION --help   lists the options of an action\n");
  // A language the tool does not speak is a usage error, in the
  // environment's language.
  const ProcessResult french = Calc({"ms", kHeader, "--lang", "fr"}, {.lang = "ja_JP.UTF-8"});
  EXPECT_EQ(french.status, 2);
  EXPECT_TRUE(french.err.starts_with(
      "quorvane-calc: --lang には en か ja を指定します ('fr' は使えません)\n"))
      << french.err;
  EXPECT_EQ(french.out, "");
}

// The help lists every readout with its Japanese definition from the
// readout catalogue; the keys and the options stay as they are.
TEST(CalcLanguage, HelpInJapanese) {
  const ProcessResult help = Calc({"hs", "--help", "--lang", "ja"}, {});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("使い方: quorvane-calc hs ")) << help.out;
  EXPECT_NE(help.out.find("  --rotations TEXT     回転数"), std::string::npos);
  // For each catalogue entry, the help must hold a line starting "  section.key " whose last
  // characters, just before the newline, are that entry's Japanese definition.
  for (const ReadoutEntry& entry : ReadoutCatalogue()) {
    const std::string line =
        std::string(SectionText(entry.section)) + "." + std::string(KeyText(entry.key));
    const std::size_t at = help.out.find("  " + line + " ");
    ASSERT_NE(at, std::string::npos) << line;
    const std::string definition(ReadoutDefinition(entry, Language::kJapanese));
    EXPECT_EQ(help.out.substr(help.out.find('\n', at) - definition.size(), definition.size()),
              definition)
        << line;
  }
  const ProcessResult english = Calc({"hs", "--help"}, {.lang = "en_US.UTF-8"});
  EXPECT_TRUE(english.out.starts_with("usage: quorvane-calc hs ")) << english.out;
  EXPECT_NE(english.out.find("  --lang en|ja         the language of messages and help"),
            std::string::npos);
}

// The notes of --readouts follow the language, row for row; JSON's stay
// English, as scripts read them.
TEST(CalcLanguage, ReadoutNotesInTheLanguageJsonAsAlways) {
  // Collects (place, text) pairs from lines "note<TAB>place: text". The 5 skips "note<TAB>", and
  // the search resumes at the line's newline.
  const auto notes = [](const std::string& out) {
    std::vector<std::pair<std::string, std::string>> found;
    std::size_t at = 0;
    while ((at = out.find("note\t", at)) != std::string::npos) {
      const std::size_t colon = out.find(": ", at);
      const std::size_t end = out.find('\n', at);
      found.emplace_back(out.substr(at + 5, colon - at - 5),
                         out.substr(colon + 2, end - colon - 2));
      at = end;
    }
    return found;
  };
  const auto english = notes(Calc({"draw", kNoHeader, "--readouts"}, {.lc_all = "C"}).out);
  const auto japanese =
      notes(Calc({"draw", kNoHeader, "--readouts", "--lang", "ja"}, {.lc_all = "C"}).out);
  ASSERT_FALSE(english.empty());
  // Both runs must give the same notes in the same places; only their text may differ.
  ASSERT_EQ(english.size(), japanese.size());
  const std::string slice_width_en(
      Pattern(MessageId::kNoteSliceWidthNotANumber, Language::kEnglish));
  const std::string slice_width_ja(
      Pattern(MessageId::kNoteSliceWidthNotANumber, Language::kJapanese));
  // Counts the translated notes, so the loop cannot pass without comparing any.
  int translated = 0;
  for (std::size_t i = 0; i < english.size(); ++i) {
    EXPECT_EQ(english[i].first, japanese[i].first);
    if (english[i].second == slice_width_en) {
      EXPECT_EQ(japanese[i].second, slice_width_ja) << english[i].first;
      ++translated;
    }
  }
  EXPECT_GT(translated, 0);
  const std::string json_en = Calc({"draw", kNoHeader, "--json"}, {.lc_all = "C"}).out;
  // JSON output is byte for byte the same with --lang ja.
  EXPECT_EQ(Calc({"draw", kNoHeader, "--json", "--lang", "ja"}, {.lc_all = "C"}).out, json_en);
}

}  // namespace
}  // namespace quorvane
