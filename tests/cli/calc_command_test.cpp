/*
 * Checks ParseCommandLine on argument lists alone, without running any action. Each test passes
 * the words that follow the program name and compares the returned Kind with the fields of the
 * command it builds: the action, files, field texts, import settings and output choices. For
 * refused lists the tests compare the exact problem text. The two PrintTo functions let GoogleTest
 * print CalcAction and Kind values by name when an expectation fails.
 */
#include "cli/calc_command.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/printers.h"

namespace quorvane::cli {

// Printers for the command line's enumerations, in their namespace, where
// GoogleTest finds them.
void PrintTo(CalcAction action, std::ostream* out) {
  // Every case returns, so only a value that no case names reaches the numeric form below, printed
  // as CalcAction followed by its integer in parentheses.
  switch (action) {
    case CalcAction::kDraw:
      *out << "kDraw";
      return;
    case CalcAction::kMultipleScans:
      *out << "kMultipleScans";
      return;
    case CalcAction::kHelicalScan:
      *out << "kHelicalScan";
      return;
    case CalcAction::kImport:
      *out << "kImport";
      return;
  }
  *out << "CalcAction(" << static_cast<int>(action) << ")";
}

// Same scheme as for CalcAction: a named case prints its name, and any other value prints as Kind
// with its integer.
void PrintTo(ParsedCommandLine::Kind kind, std::ostream* out) {
  switch (kind) {
    case ParsedCommandLine::Kind::kRun:
      *out << "kRun";
      return;
    case ParsedCommandLine::Kind::kHelp:
      *out << "kHelp";
      return;
    case ParsedCommandLine::Kind::kVersion:
      *out << "kVersion";
      return;
    case ParsedCommandLine::Kind::kUsageError:
      *out << "kUsageError";
      return;
  }
  *out << "Kind(" << static_cast<int>(kind) << ")";
}

namespace {

using Kind = ParsedCommandLine::Kind;
using FieldTexts = std::vector<std::pair<Field, std::string>>;

// Options may follow the file. Here "-1" is taken as the pitch text rather than as an option.
// "--rotations=$A" keeps its text literally, and "--slice-width=" gives an empty text. --pitch,
// --rotations and --slice-width map to kEditBP, kEditnRot and kEditSW, in the order they were
// typed.
TEST(ParseCommandLine, ActionsFilesAndFieldTexts) {
  const ParsedCommandLine parsed = ParseCommandLine(
      {"hs", "--pitch", "-1", "p.txt", "--rotations=$A", "--slice-width=", "--summary"});
  ASSERT_EQ(parsed.kind, Kind::kRun) << parsed.problem;
  EXPECT_EQ(parsed.command.action, CalcAction::kHelicalScan);
  EXPECT_EQ(parsed.command.files, std::vector<std::string>{"p.txt"});
  EXPECT_TRUE(parsed.command.summary);
  const FieldTexts texts = {{Field::kEditBP, "-1"}, {Field::kEditnRot, "$A"}, {Field::kEditSW, ""}};
  EXPECT_EQ(parsed.command.field_texts, texts);

  // "-" is kept as a file name that stands for standard input.
  EXPECT_EQ(ParseCommandLine({"draw", "-"}).command.files, std::vector<std::string>{"-"});
  // --help after an action and a file still yields kHelp rather than a run. --version is accepted
  // alone.
  EXPECT_EQ(ParseCommandLine({"ms", "f", "--help"}).kind, Kind::kHelp);
  EXPECT_EQ(ParseCommandLine({"--version"}).kind, Kind::kVersion);
}

// Each text is taken whole, whatever it looks like, and an option given
// twice is typed twice, the later text staying in the field.
TEST(ParseCommandLine, TextsAreTakenAsGivenInTheirOrder) {
  // --pitch swallows "--summary" as its text, so summary stays false. --slice-width swallows "--",
  // which therefore does not end the options. "--slice-number=x=y" splits at the first '=' only,
  // and --output-dir sets output_folder.
  const ParsedCommandLine parsed = ParseCommandLine(
      {"ms", "--pitch", "--summary", "a", "--slice-number", "", "b", "--pitch=", "--slice-width",
       "--", "--slice-number=x=y", "--output-dir", "o"});
  ASSERT_EQ(parsed.kind, Kind::kRun) << parsed.problem;
  const FieldTexts texts = {{Field::kEditBP, "--summary"},
                            {Field::kEditSN, ""},
                            {Field::kEditBP, ""},
                            {Field::kEditSW, "--"},
                            {Field::kEditSN, "x=y"}};
  EXPECT_EQ(parsed.command.field_texts, texts);
  EXPECT_EQ(parsed.command.files, (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(parsed.command.summary);
  EXPECT_EQ(parsed.command.output_folder, "o");
}

TEST(ParseCommandLine, DoubleDashEndsTheOptions) {
  const struct {
    std::vector<std::string> arguments;
    std::vector<std::string> files;
  } cases[] = {
      {{"draw", "--", "-x"}, {"-x"}},
      {{"draw", "a", "--", "--pitch", "--", "-h"}, {"a", "--pitch", "--", "-h"}},
      {{"draw", "--pitch", "2", "--", "--json"}, {"--json"}},
      {{"draw", "ms", "hs"}, {"ms", "hs"}},  // an action's name after the action is a file
      {{"draw", "-1", "-"}, {"-1", "-"}},    // "-1" is no option; "-" is standard input
  };
  // Everything after the first "--" is a file, including later "--" words and option names. That
  // is why json stays false even when "--json" follows.
  for (const auto& c : cases) {
    const ParsedCommandLine parsed = ParseCommandLine(c.arguments);
    ASSERT_EQ(parsed.kind, Kind::kRun) << parsed.problem;
    EXPECT_EQ(parsed.command.files, c.files) << c.arguments[1];
    EXPECT_FALSE(parsed.command.json);
  }
}

// With ms, several files and --output-dir, Output() is kProfile. The csv format is then stored as
// ProfileFormat::kCsv.
TEST(ParseCommandLine, OutputsAndTheirOptions) {
  const ParsedCommandLine csv =
      ParseCommandLine({"ms", "a", "b", "--format", "csv", "--output-dir", "out"});
  ASSERT_EQ(csv.kind, Kind::kRun) << csv.problem;
  EXPECT_EQ(csv.command.Output(), CalcOutput::kProfile);
  EXPECT_EQ(csv.command.format, ProfileFormat::kCsv);
  // --json with -o accepts several files and writes one output file, here r.jsonl. By contrast,
  // several profiles with -o are refused in UsageErrors.
  const ParsedCommandLine json = ParseCommandLine({"draw", "a", "b", "--json", "-o", "r.jsonl"});
  ASSERT_EQ(json.kind, Kind::kRun) << json.problem;
  EXPECT_EQ(json.command.Output(), CalcOutput::kJson);
  EXPECT_EQ(json.command.output, "r.jsonl");
  // With no output option, draw gives kSummary. --readouts gives kReadouts, and "-oout.txt" takes
  // the text glued to -o.
  EXPECT_EQ(ParseCommandLine({"draw", "a"}).command.Output(), CalcOutput::kSummary);
  EXPECT_EQ(ParseCommandLine({"hs", "a", "--readouts"}).command.Output(), CalcOutput::kReadouts);
  EXPECT_EQ(ParseCommandLine({"hs", "a", "-oout.txt"}).command.output, "out.txt");
}

// The help text depends on the action. draw's help omits --rotations, since draw takes no options,
// while hs lists it as "--rotations TEXT".
TEST(ParseCommandLine, HelpForTheProgramAndForEachAction) {
  const ParsedCommandLine program = ParseCommandLine({"--help"});
  ASSERT_EQ(program.kind, Kind::kHelp);
  EXPECT_TRUE(program.help.starts_with("usage: quorvane-calc {draw|ms|hs}")) << program.help;
  const ParsedCommandLine draw = ParseCommandLine({"draw", "-h"});
  ASSERT_EQ(draw.kind, Kind::kHelp);
  EXPECT_TRUE(draw.help.starts_with("usage: quorvane-calc draw ")) << draw.help;
  EXPECT_EQ(draw.help.find("--rotations"), std::string::npos);
  const ParsedCommandLine hs = ParseCommandLine({"hs", "a", "--help"});
  ASSERT_EQ(hs.kind, Kind::kHelp);
  EXPECT_TRUE(hs.help.starts_with("usage: quorvane-calc hs ")) << hs.help;
  EXPECT_NE(hs.help.find("--rotations TEXT"), std::string::npos);
}

// Where --output-dir puts p.ms.tsv in the folder d: the two joined by the
// system's own separator.
#ifdef _WIN32
#define QUORVANE_SHARED_PROFILE_PATH "d\\p.ms.tsv"
#else
#define QUORVANE_SHARED_PROFILE_PATH "d/p.ms.tsv"
#endif

// Each case must yield kUsageError with exactly this problem text. "-xyz" is reported by its first
// letter, '-x'. --version after an action is an unknown option, although it is accepted alone.
// --quantity is case sensitive, so 'Rate' is refused.
TEST(ParseCommandLine, UsageErrors) {
  const struct {
    std::vector<std::string> arguments;
    const char* problem;
  } cases[] = {
      {{}, "no action given"},
      {{"--json"}, "no action given"},
      {{"calms", "f"}, "unknown action 'calms'"},
      {{"--pitch", "2", "ms", "f"}, "option '--pitch' before the action"},
      {{"ms"}, "no profile file given"},
      {{"ms", "--"}, "no profile file given"},
      {{"ms", "f", "-p", "1.5"}, "unknown option '-p'"},
      {{"ms", "f", "-xyz"}, "unknown option '-x'"},
      {{"ms", "f", "--beam-pitch=2"}, "unknown option '--beam-pitch'"},
      {{"ms", "f", "--version"}, "unknown option '--version'"},
      {{"draw", "f", "--summary"}, "draw takes no option ('--summary')"},
      {{"draw", "f", "--rotations=2"}, "draw takes no option ('--rotations')"},
      {{"ms", "f", "--pitch"}, "option '--pitch' needs a text"},
      {{"ms", "f", "-o"}, "option '-o' needs a text"},
      {{"ms", "f", "--summary=yes"}, "option '--summary' takes no text"},
      {{"ms", "f", "--format", "xls"}, "--format takes tsv or csv, not 'xls'"},
      {{"ms", "f", "--summary", "--json"},
       "--summary cannot be combined with --readouts or --json"},
      {{"ms", "f", "-o", "a", "--output-dir", "b"}, "-o and --output-dir exclude each other"},
      {{"ms", "f", "--readouts", "--format", "tsv"},
       "--format applies to the accumulated profile only"},
      {{"hs", "f", "--summary", "--output-dir", "d"},
       "--output-dir applies to the accumulated profile only; use -o FILE"},
      {{"draw", "-", "x", "-"}, "standard input '-' given more than once"},
      {{"ms", "a", "b"}, "several files give several profiles: add --output-dir DIR"},
      {{"ms", "a", "b", "-o", "both.tsv"},
       "several files give several profiles: add --output-dir DIR"},
      {{"ms", "-", "--output-dir", "d"}, "standard input '-' has no name for --output-dir"},
      {{"ms", "f", "--json", "--quantity", "Rate"},
       "--quantity takes rate, dose or relative, not 'Rate'"},
      {{"ms", "f", "--summary", "--quantity", "dose"},
       "--quantity applies to --readouts and --json only"},
      {{"draw", "f", "--rotation-time", "0.5"},
       "--rotation-time applies to --readouts and --json only"},
      {{"hs", "f", "--readouts", "--quantity", "dose", "--rotation-time", "0.5"},
       "--rotation-time applies to a dose-rate profile (--quantity rate) only"},
      {{"ms", "x/p.txt", "y/p.dat", "--output-dir", "d"},
       "'x/p.txt' and 'y/p.dat' would both be written to '" QUORVANE_SHARED_PROFILE_PATH "'"},
  };
  // In the last case, both files keep only their base name p, lose their extension and gain
  // ".ms.tsv" in folder d. Both would therefore become d/p.ms.tsv, so the pair is refused.
  for (const auto& c : cases) {
    const ParsedCommandLine parsed = ParseCommandLine(c.arguments);
    EXPECT_EQ(parsed.kind, Kind::kUsageError) << c.problem;
    EXPECT_EQ(parsed.problem, c.problem);
  }
}

// Import options are kept as texts keyed by ImportSetting, not read as numbers here, so "0,5" is
// stored as given. The true beside the three texts matches --centre, the one import option given
// without a text. --slice-width still goes to field_texts, and --report sets report.
TEST(ParseCommandLine, ImportAndItsOptions) {
  const ParsedCommandLine parsed =
      ParseCommandLine({"import", "f.csv", "--delimiter", ";", "--columns", "2,Dose", "--centre",
                        "--spacing=0,5", "-o", "out.txt", "--report", "--slice-width", "5"});
  ASSERT_EQ(parsed.kind, Kind::kRun) << parsed.problem;
  EXPECT_EQ(parsed.command.action, CalcAction::kImport);
  EXPECT_EQ(parsed.command.files, std::vector<std::string>{"f.csv"});
  ASSERT_TRUE(parsed.command.import.has_value());
  const ImportSettings expected{{{ImportSetting::kDelimiter, ";"},
                                 {ImportSetting::kColumns, "2,Dose"},
                                 {ImportSetting::kSpacing, "0,5"}},
                                true};
  EXPECT_EQ(*parsed.command.import, expected);
  EXPECT_EQ(parsed.command.output, "out.txt");
  EXPECT_TRUE(parsed.command.report);
  EXPECT_EQ(parsed.command.field_texts, (FieldTexts{{Field::kEditSW, "5"}}));

  // draw --import applies one set of import settings to both files, keeping "80" as the
  // table-speed text. Without --import, the import settings stay empty.
  const ParsedCommandLine draw =
      ParseCommandLine({"draw", "--import", "a.csv", "b.csv", "--table-speed", "80"});
  ASSERT_EQ(draw.kind, Kind::kRun) << draw.problem;
  ASSERT_TRUE(draw.command.import.has_value());
  EXPECT_EQ(draw.command.import->texts.at(ImportSetting::kTableSpeed), "80");
  EXPECT_FALSE(ParseCommandLine({"draw", "a.txt"}).command.import.has_value());

  const ParsedCommandLine help = ParseCommandLine({"import", "--help"});
  ASSERT_EQ(help.kind, Kind::kHelp);
  EXPECT_TRUE(help.help.starts_with("usage: quorvane-calc import FILE")) << help.help;
}

// The three --acquisition-... options must be given together, and they exclude --table-speed. Each
// value-checked option names the texts it accepts in its problem.
TEST(ParseCommandLine, ImportUsageErrors) {
  const struct {
    std::vector<std::string> arguments;
    const char* problem;
  } cases[] = {
      {{"import"}, "no profile file given"},
      {{"import", "a", "b"}, "import takes one FILE"},
      {{"import", "a", "--pitch", "2"}, "import takes no option ('--pitch')"},
      {{"import", "a", "--readouts"}, "import takes no option ('--readouts')"},
      {{"draw", "a", "--spacing", "1"}, "--spacing applies to --import only"},
      {{"ms", "a", "--centre"}, "--centre applies to --import only"},
      {{"import", "a", "--delimiter", "|"}, "--delimiter takes tab, ';', ',' or spaces, not '|'"},
      {{"import", "a", "--decimal", ";"}, "--decimal takes '.' or ',', not ';'"},
      {{"import", "a", "--columns", "2"}, "--columns takes two columns, A,B, not '2'"},
      {{"import", "a", "--position-unit", "px"},
       "--position-unit takes mm, cm, m, s or ms, not 'px'"},
      {{"hs", "--import", "a", "--dose-unit", "mSv"},
       "--dose-unit takes a dose unit such as mGy/s, uGy/s, mGy/min, mGy, uGy or relative, not "
       "'mSv'"},
      {{"import", "a", "--acquisition-pitch", "1"},
       "--acquisition-pitch, --acquisition-rotation-time and --acquisition-beam-width go "
       "together"},
      {{"import", "a", "--table-speed", "80", "--acquisition-pitch", "1",
        "--acquisition-rotation-time", "0.5", "--acquisition-beam-width", "40"},
       "--table-speed and the --acquisition-... options exclude each other"},
  };
  // As in UsageErrors, each case must yield kUsageError with exactly this problem text.
  for (const auto& c : cases) {
    const ParsedCommandLine parsed = ParseCommandLine(c.arguments);
    EXPECT_EQ(parsed.kind, Kind::kUsageError) << c.problem;
    EXPECT_EQ(parsed.problem, c.problem);
  }
}

}  // namespace
}  // namespace quorvane::cli
