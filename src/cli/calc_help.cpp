/*
 * Builds the help texts of quorvane-calc in English or Japanese: the program-wide help, one help
 * per action, and a separate layout for import. A constant table of option lines carries each
 * option's synopsis, its text in both languages and the group of help pages it belongs to.
 * OptionLines picks the lines of the requested groups in table order, and FormatOptionLine lays
 * each one out so that its text starts at a fixed column. HelpText and ActionHelpText join these
 * lists with fixed paragraphs, and both end with the readout keys from ReadoutKeysText.
 */
#include "cli/calc_help.h"

#include "cli/readout_keys.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace quorvane::cli {
namespace {

// The group an option line belongs to, chosen per help page: HelpText lists kAllActions with
// kProgramOnly, then kScansOnly, then kImportFlag with kImportSettings. The help of draw, ms and
// hs lists kAllActions (plus kScansOnly for ms and hs) and the import groups. Import's own help
// lists only kImportOnly and kImportSettings, so kImportOnly lines never appear in HelpText and
// kProgramOnly lines appear only there.
enum Takers { kAllActions, kScansOnly, kProgramOnly, kImportFlag, kImportOnly, kImportSettings };

struct OptionLine {
  std::string_view synopsis;
  // Each "\n" starts a continued line indented to kTextColumn; a text that begins with "\n" puts
  // all its words on the lines under the synopsis.
  std::string_view text;  // continued lines after "\n"
  Takers takers;
  std::string_view japanese;  // the same in Japanese, with its own line breaks
};

// Table order is print order within a list. Some synopses (--slice-width, --json, -o, --lang, -h)
// appear twice with different takers, because import's help describes them in its own words; a
// page shows only the copy whose group it asks for.
constexpr OptionLine kOptionLines[] = {
    {"--slice-width TEXT", "slice width in mm (default: from the header line, else\nempty)",
     kAllActions, "スライス幅 (mm) (既定: ヘッダー行の値、なければ空)"},
    {"--slice-number TEXT", "slice number (default: from the header line, else empty)", kAllActions,
     "スライス数 (既定: ヘッダー行の値、なければ空)"},
    {"--pitch TEXT",
     "beam pitch (default 1.0 in the locale's decimal separator:\n1,0 in a comma locale)",
     kAllActions, "ビームピッチ (既定 1.0、ロケールの小数点で: コンマの\nロケールでは 1,0)"},
    {"--readouts",
     "print the dosimetric readouts instead: section.key TAB\nvalue lines, then note TAB text "
     "lines (see below)",
     kAllActions,
     "代わりに線量の読み値を出力: section.key TAB 値 の行、\n続いて note TAB 注記 の行 (下記参照)"},
    {"--json", "print the readouts as one JSON object per FILE and line", kAllActions,
     "読み値を FILE ごとに 1 行 1 つの JSON オブジェクトで出力"},
    {"--quantity rate|dose|relative",
     "\nwhat the profile's second column holds, for the readouts'\nunits: dose rate in mGy/s "
     "(rate, "
     "the default), dose per\nrotation in mGy (dose: film, TLD, OSL) or relative\n(uncalibrated, "
     "e.g. gray values)",
     kAllActions,
     "\nプロファイルの 2 列目が表すもの (読み値の単位を決める):\nmGy/s の線量率 (rate、既定)、mGy "
     "の 1 回転あたりの線量\n(dose: フィルム、TLD、OSL)、または相対値 "
     "(relative:\n未校正、例えばグレー値)"},
    {"--rotation-time S",
     "one rotation's exposure time in seconds (a positive\nnumber); with a dose-rate profile the "
     "readouts gain\nthe dose section: every mGy/s readout times S, in mGy",
     kAllActions,
     "1 回転の照射時間 (秒、正の数)。線量率のプロファイルでは\n読み値に線量の節が加わる: mGy/s "
     "の読み値 x S (mGy)"},
    {"-o, --output FILE",
     "write what would go to standard output to FILE instead;\nFILE is replaced whole, or left "
     "as it was after an error",
     kAllActions,
     "標準出力に出すものを代わりに FILE に書く。FILE "
     "は丸ごと\n置き換えられ、エラーのときは元のまま"},
    {"--lang en|ja",
     "the language of messages and help (default: the first set\nof QUORVANE_LANG, LANGUAGE, "
     "LC_ALL, LC_MESSAGES, LANG)",
     kAllActions,
     "メッセージとヘルプの言語 (既定: QUORVANE_LANG、LANGUAGE、\nLC_ALL、LC_MESSAGES、LANG "
     "の順に最初に設定されたもの)"},
    {"-h, --help", "print this text", kAllActions, "このテキストを出力"},
    {"--version", "print the version", kProgramOnly, "バージョンを出力"},
    {"--rotations TEXT", "number of rotations, an integer (default 10)", kScansOnly,
     "回転数、整数 (既定 10)"},
    {"--summary", "print the peak and FWHM of the accumulated profile\ninstead of the profile",
     kScansOnly, "積算プロファイルの代わりにそのピークと FWHM を出力"},
    {"--format tsv|csv",
     "write the accumulated profile as the clipboard text (tsv,\nthe default) or as CSV "
     "(position_mm,dose header, \".\"\ndecimal point, LF)",
     kScansOnly,
     "積算プロファイルをクリップボードのテキスト (tsv、既定)\nまたは CSV (position_mm,dose "
     "の見出し、小数点 \".\"、\nLF) で書く"},
    {"--output-dir DIR",
     "write each FILE's accumulated profile to DIR/STEM.ms.tsv\n(.hs.tsv, .ms.csv, .hs.csv), "
     "one file per FILE",
     kScansOnly,
     "FILE ごとの積算プロファイルを DIR/STEM.ms.tsv (.hs.tsv、\n.ms.csv、.hs.csv) に書く。FILE 1 "
     "つにつき 1 ファイル"},
    {"--import",
     "import each FILE as `quorvane-calc import` does, instead of\nloading it; the import "
     "options below apply",
     kImportFlag,
     "FILE を読み込む代わりに `quorvane-calc import` "
     "と同じく\n取り込む。下の取り込みのオプションが使える"},
    {"--slice-width TEXT", "slice width in mm, for the header line", kImportOnly,
     "ヘッダー行のスライス幅 (mm)"},
    {"--slice-number TEXT",
     "slice number; with both and a whole power of two, the\nprofile file starts with a "
     "header line",
     kImportOnly,
     "スライス数。両方があり 2 のべき乗なら、プロファイル\nファイルはヘッダー行で始まる"},
    {"-o, --output OUT",
     "write the profile file to OUT (replaced whole, or left as\nit was after an error)",
     kImportOnly, "プロファイルファイルを OUT に書く (丸ごと置き換え、\nエラーのときは元のまま)"},
    {"--report",
     "print what the import found and did, key TAB value lines\n(instead of the profile file "
     "when there is no -o)",
     kImportOnly,
     "取り込みで見つけたことと行ったことを key TAB value の行で\n出力 (-o "
     "がなければプロファイルファイルの代わりに)"},
    {"--json", "print the report as one JSON object", kImportOnly,
     "報告を 1 つの JSON オブジェクトで出力"},
    {"--lang en|ja", "the language of messages and help (default: from the environment)",
     kImportOnly, "メッセージとヘルプの言語 (既定: 環境変数から)"},
    {"-h, --help", "print this text", kImportOnly, "このテキストを出力"},
    {"--delimiter D", "tab, ';', ',' or spaces (default: detected)", kImportSettings,
     "tab、';'、','、spaces (既定: 検出)"},
    {"--decimal M", "'.' or ',' (default: detected)", kImportSettings, "'.' か ',' (既定: 検出)"},
    {"--columns A,B",
     "the position and the dose column, by number from 1 or\nheader name (default: the first "
     "two numeric columns)",
     kImportSettings,
     "位置と線量の列、1 からの番号かヘッダーの名前で\n(既定: 最初の 2 つの数値の列)"},
    {"--position-unit U", "mm, cm, m, or the times s, ms (default: header, else mm)",
     kImportSettings, "mm、cm、m、または時間の s、ms (既定: ヘッダー、\nなければ mm)"},
    {"--dose-unit U",
     "mGy/s, uGy/s, nGy/s, Gy/s, mGy/min, mGy/h (rate), mGy, uGy\n(dose per rotation) or "
     "relative (default: header, a gray\nvalue column's name, else mGy/s)",
     kImportSettings,
     "mGy/s、uGy/s、nGy/s、Gy/s、mGy/min、mGy/h (線量率)、mGy、\nuGy (1 "
     "回転あたりの線量)、relative (既定: ヘッダー、\nグレー値の列の名前、なければ mGy/s)"},
    {"--table-speed V",
     "for times (s, ms): the table speed of the recorded scan in\nmm/s; or instead the three "
     "below, with\ntable speed = P x W / S",
     kImportSettings,
     "時間 (s、ms) のとき: 記録したスキャンのテーブル速度\n(mm/s)。または代わりに下の 3 "
     "つで\nテーブル速度 = P x W / S"},
    {"--acquisition-pitch P", "\nthe recorded scan's pitch", kImportSettings,
     "\n記録したスキャンのピッチ"},
    {"--acquisition-rotation-time S", "\nits rotation time in s", kImportSettings,
     "\nその回転時間 (s)"},
    {"--acquisition-beam-width W", "\nits nominal beam width in mm (slice width x slice number)",
     kImportSettings, "\nその公称ビーム幅 (mm) (スライス幅 x スライス数)"},
    {"--spacing MM",
     "resample onto steps of MM (default: the median step, where\nthe steps are unequal)",
     kImportSettings, "MM の間隔に再標本化 (既定: 間隔が不等なとき中央値)"},
    {"--centre", "put 0 at the sample nearest the half-maximum centre", kImportSettings,
     "半値の中心に最も近いサンプルを 0 にする"},
};

// The column, counted in bytes from the line start, at which option texts begin and to which
// continued lines are indented.
constexpr std::size_t kTextColumn = 23;

// English for the texts as always: the help has always been English.
std::string_view In(Language language, std::string_view english, std::string_view japanese) {
  // Any other language, kAsAlways included, gets the English text.
  return language == Language::kJapanese ? japanese : english;
}

// Pads the synopsis with spaces so the text starts at kTextColumn, but always with at least one
// space. "  --pitch TEXT" is 14 bytes, so 9 spaces follow and the text starts at byte 23. A
// 21-byte line gets 2 spaces, a 22-byte line gets 1, and a longer line gets 1 space and starts
// past the column.
std::string FormatOptionLine(const OptionLine& line, Language language) {
  const std::string_view words = In(language, line.text, line.japanese);
  std::string text = "  " + std::string(line.synopsis);
  // A text that starts on the next line leaves no padding behind the synopsis.
  if (!words.starts_with('\n')) {
    // The padding counts bytes of the ASCII synopsis only, so the Japanese text gets the same
    // alignment as the English.
    text.append(kTextColumn > text.size() + 1 ? kTextColumn - text.size() : 1, ' ');
  }
  // Copies the text byte by byte, and after each embedded newline adds 23 spaces. The final "\n"
  // is added after the loop, so no line ends with trailing indentation.
  for (const char c : words) {
    text += c;
    if (c == '\n') text.append(kTextColumn, ' ');
  }
  return text + "\n";
}

// Keeps table order, not the order of `takers`. With {kImportFlag, kImportSettings}, --import
// comes first only because it precedes the settings in kOptionLines. A group with no lines yields
// an empty string.
std::string OptionLines(std::initializer_list<Takers> takers, Language language) {
  std::string text;
  for (const OptionLine& line : kOptionLines) {
    if (std::find(takers.begin(), takers.end(), line.takers) != takers.end()) {
      text += FormatOptionLine(line, language);
    }
  }
  return text;
}

// Each paragraph ends with its own "\n"; the callers add one more, which leaves a blank line
// before the next section.
constexpr std::string_view kLoading =
    "Loads each single-rotation dose profile FILE (position in mm, TAB, dose rate in\n"
    "mGy/s, one sample per line, optionally headed by a slice width, TAB, slice number\n"
    "line) as the window's \"Load\" does, types the option texts into their fields (so\n"
    "an option overrides a header line), then runs the action as a fresh window would.\n"
    "Several FILEs run one after another, each on its own, with the same options.\n";

// Mirrors kLoading line for line; its line breaks are its own, not those of the English.
constexpr std::string_view kLoadingJapanese =
    "単一回転の線量プロファイル FILE (位置 mm、TAB、線量率 mGy/s、1 行に 1 サンプル、\n"
    "先頭にスライス幅、TAB、スライス数 の行があってもよい) をウィンドウの \"Load\" と\n"
    "同じく読み込み、オプションのテキストを各入力欄に入れ (オプションはヘッダー行に\n"
    "優先する)、新しいウィンドウと同じくアクションを実行します。FILE が複数なら\n"
    "1 つずつ、それぞれ別に、同じオプションで実行します。\n";

// Shown only in import's help. It states the 1025-sample limit and the accepted encodings as
// user-facing text.
constexpr std::string_view kImporting =
    "Reads FILE as instruments and spreadsheets write profiles: columns separated by\n"
    "TAB, \";\", \",\" or spaces, \".\" or \",\" as decimal mark, comment and header lines,\n"
    "units in the column names (\"Position (mm)\", \"Dose rate [uGy/s]\"), in UTF-8,\n"
    "UTF-16 or Latin-1; positions in mm, cm or m, or times in s or ms recorded under a\n"
    "table moving at a constant speed. Unequal steps are resampled onto an equal grid\n"
    "(interpolated, or averaged where the grid is coarser), at most 1025 samples.\n"
    "Writes the profile as a profile file that \"Load\" reads back into the same table\n"
    "(numbers in the locale's decimal separator), to OUT or standard output.\n";

constexpr std::string_view kImportingJapanese =
    "測定器や表計算ソフトが書くプロファイルとして FILE を読みます: TAB、\";\"、\",\"、\n"
    "空白で区切った列、小数点 \".\" か \",\"、コメント行と見出し行、列名の単位\n"
    "(\"Position (mm)\"、\"Dose rate [uGy/s]\")、UTF-8、UTF-16、Latin-1。位置は mm、cm、\n"
    "m、または一定速度で動くテーブルの下で記録した時間 (s、ms)。不等間隔は等間隔の\n"
    "格子に再標本化します (補間、格子が粗いところは平均)。サンプルは 1025 個まで。\n"
    "\"Load\" で同じ表に読み戻せるプロファイルファイル (数値はロケールの小数点) を\n"
    "OUT か標準出力に書きます。\n";

// The FILE line of draw, ms and hs, shared by HelpText and ActionHelpText; import's help has its
// own FILE line.
constexpr std::string_view kFiles =
    "FILE     a profile file; - reads standard input; after -- every argument is a FILE\n";

constexpr std::string_view kFilesJapanese =
    "FILE     プロファイルファイル。- は標準入力。-- の後の引数はすべて FILE\n";

// The paragraph on output format, several FILEs and exit status. Both HelpText and ActionHelpText
// show it for every action except import.
constexpr std::string_view kOutputs =
    "The accumulated profile is printed as the clipboard receives it: centred position,\n"
    "TAB, dose, CR LF per sample. Peak and FWHM are printed as \"PeakValue\", TAB, value and\n"
    "\"FWHM(mm)\", TAB, value lines. Numbers use the decimal separator of the locale\n"
    "(LC_ALL, LC_NUMERIC, LANG), except in CSV and JSON, which use \".\".\n"
    "\n"
    "With several FILEs, each FILE's peak and FWHM or readouts follow a line\n"
    "\"file\", TAB, path; JSON objects carry the path as \"file\"; the accumulated\n"
    "profiles need --output-dir. An error prints its message on standard error (after\n"
    "\"path: \" when there are several FILEs) and the other FILEs go on.\n"
    "\n"
    "Exit status: 0 when every FILE succeeded, 1 when any failed (or an output could\n"
    "not be written), 2 for a usage error.\n";

constexpr std::string_view kOutputsJapanese =
    "積算プロファイルはクリップボードが受け取る形で出力します: 中心合わせした位置、\n"
    "TAB、線量、サンプルごとに CR LF。ピークと FWHM は \"PeakValue\"、TAB、値 と\n"
    "\"FWHM(mm)\"、TAB、値 の行で出力します。数値はロケール (LC_ALL、LC_NUMERIC、LANG)\n"
    "の小数点を使います。ただし CSV と JSON は \".\" です。\n"
    "\n"
    "FILE が複数のとき、各 FILE のピークと FWHM または読み値の前に \"file\"、TAB、パス\n"
    "の行が入ります。JSON オブジェクトはパスを \"file\" に持ちます。積算プロファイル\n"
    "には --output-dir が必要です。エラーはメッセージを標準エラーに出力し (FILE が\n"
    "複数なら \"パス: \" の後に)、ほかの FILE は続けて実行します。\n"
    "\n"
    "終了ステータス: すべての FILE が成功すれば 0、どれかが失敗すれば (または出力を\n"
    "書けなければ) 1、使い方の誤りは 2。\n";

// Ends with "\n\n", so the key list from ReadoutKeysText follows after a blank line.
constexpr std::string_view kReadouts =
    "Readouts: --readouts prints \"section.key\", TAB, value lines (empty where\n"
    "unavailable), then \"note\", TAB, \"section.key: note\" lines; --json prints\n"
    "{\"file\": ..., \"measured\": {...}, \"accumulated\": {...}, \"dose\": {\"measured\": {...},\n"
    "\"accumulated\": {...}}, \"notes\": [...]}, numbers as the shortest text that reads\n"
    "back as the same double, null where unavailable; \"dose\" only with --rotation-time.\n"
    "Units below are those of a dose-rate profile; with --quantity dose, mGy/s reads\n"
    "mGy and mGy/s·mm reads mGy·mm; with --quantity relative, both read relative.\n"
    "Integrals are of the straight lines between samples, over an interval clipped to\n"
    "the measured range; c = centre_interpolated, W = slice width x slice number,\n"
    "p = beam pitch, step = table increment (ms) or feed per rotation (hs).\n\n";

constexpr std::string_view kReadoutsJapanese =
    "読み値: --readouts は \"section.key\"、TAB、値 の行 (得られないときは空)、続いて\n"
    "\"note\"、TAB、\"section.key: 注記\" の行を出力します。--json は\n"
    "{\"file\": ..., \"measured\": {...}, \"accumulated\": {...}, \"dose\": {\"measured\": {...},\n"
    "\"accumulated\": {...}}, \"notes\": [...]} を出力します。数値は同じ double に読み戻せる\n"
    "最短のテキスト、得られないときは null。\"dose\" は --rotation-time のときだけ。\n"
    "下の単位は線量率のプロファイルのものです。--quantity dose では mGy/s は mGy、\n"
    "mGy/s·mm は mGy·mm と読み、--quantity relative ではどちらも relative と読みます。\n"
    "積分はサンプル間を結ぶ直線のもので、区間は測定範囲で切り詰めます。\n"
    "c = centre_interpolated、W = スライス幅 x スライス数、p = ビームピッチ、\n"
    "step = テーブル移動量 (ms) または 1 回転あたりの送り (hs)。\n\n";

// The word typed on the command line for each action. The empty string after the switch is
// returned only for a value outside the four enumerators.
std::string_view ActionName(CalcAction action) {
  switch (action) {
    case CalcAction::kDraw:
      return "draw";
    case CalcAction::kMultipleScans:
      return "ms";
    case CalcAction::kHelicalScan:
      return "hs";
    case CalcAction::kImport:
      return "import";
  }
  return "";
}

// One-line purposes, used both in HelpText's action list and after "name: " in each action's help.
std::string_view ActionPurpose(CalcAction action, Language language) {
  switch (action) {
    case CalcAction::kDraw:
      return In(language, "measure the profile; print its peak and FWHM",
                "プロファイルを測定し、ピークと FWHM を出力");
    case CalcAction::kMultipleScans:
      return In(language,
                "\"CalMS\": accumulate a series of axial scans; print the accumulated profile",
                "\"CalMS\": 一連のアキシャルスキャンを積算し、積算プロファイルを出力");
    case CalcAction::kHelicalScan:
      return In(language, "\"CalHS\": accumulate a helical scan; print the accumulated profile",
                "\"CalHS\": ヘリカルスキャンを積算し、積算プロファイルを出力");
    case CalcAction::kImport:
      return In(language, "import a measurement (CSV, instrument files); write a profile file",
                "測定 (CSV、測定器のファイル) を取り込み、プロファイルファイルを書く");
  }
  return "";
}

// The words around the option lists, each in both languages.
struct HelpWords {
  // The "usage" word; ": " and the synopsis follow it.
  std::string_view usage;
  std::string_view option;
  std::string_view file;
  std::string_view options;
  std::string_view import_options;
  std::string_view indent;  // under "usage: ", by columns on screen
};

// The indent widths follow the on-screen width of "usage: ". "usage: " is 7 columns wide. "使い方: "
// is three double-width characters (6 columns) plus ": ", so it is 8 columns wide.
HelpWords WordsIn(Language language) {
  if (language == Language::kJapanese) {
    return {"使い方",  "オプション", "ファイル", "オプション:\n", "取り込みのオプション:\n",
            "        "};
  }
  return {"usage", "OPTION", "FILE", "options:\n", "import options:\n", "       "};
}

// Import's layout: usage line, purpose, the reading paragraph, its own FILE line, then the
// kImportOnly options and the import settings. It has no outputs, readouts or key sections.
std::string ImportHelpText(Language language) {
  const HelpWords words = WordsIn(language);
  return std::string(words.usage) + ": quorvane-calc import FILE [" + std::string(words.option) +
         "]... [-o OUT]\n\nimport: " + std::string(ActionPurpose(CalcAction::kImport, language)) +
         "\n\n" + std::string(In(language, kImporting, kImportingJapanese)) + "\n" +
         std::string(In(language, "FILE     the file to import; - reads standard input\n",
                        "FILE     取り込むファイル。- は標準入力\n")) +
         "\n" + std::string(words.options) + OptionLines({kImportOnly}, language) + "\n" +
         std::string(words.import_options) + OptionLines({kImportSettings}, language);
}

}  // namespace

// The full help: both usage lines, the loading paragraph, the action list, then every option group
// and the outputs and readouts paragraphs.
std::string HelpText(Language language) {
  const HelpWords words = WordsIn(language);
  // The second usage line is indented by words.indent, so its "quorvane-calc" sits under the first
  // one.
  std::string text =
      std::string(words.usage) + ": quorvane-calc {draw|ms|hs} [" + std::string(words.option) +
      "]... [--] FILE...\n" + std::string(words.indent) + "quorvane-calc import FILE [" +
      std::string(words.option) + "]... [-o OUT]\n\n" +
      std::string(In(language, kLoading, kLoadingJapanese)) + "\n" +
      std::string(In(language, "actions (quorvane-calc ACTION --help lists the options of one):\n",
                     "アクション (quorvane-calc ACTION --help でそのオプションを表示):\n"));
  // Lists the actions in enum order with names padded to 7 columns. "draw" gets 3 spaces, so every
  // purpose starts 9 columns in.
  for (const CalcAction action : {CalcAction::kDraw, CalcAction::kMultipleScans,
                                  CalcAction::kHelicalScan, CalcAction::kImport}) {
    text += "  " + std::string(ActionName(action)) +
            std::string(7 - ActionName(action).size(), ' ') +
            std::string(ActionPurpose(action, language)) + "\n";
  }
  // Passes true to ReadoutKeysText, as the help of ms and hs does; only draw's help passes false.
  text += "\n" + std::string(In(language, kFiles, kFilesJapanese)) + "\n" +
          std::string(words.options) + OptionLines({kAllActions, kProgramOnly}, language) + "\n" +
          std::string(In(language, "options of ms and hs:\n", "ms と hs のオプション:\n")) +
          OptionLines({kScansOnly}, language) + "\n" +
          std::string(In(language, "import options (import; draw, ms and hs after --import):\n",
                         "取り込みのオプション (import。draw、ms、hs では --import の後):\n")) +
          OptionLines({kImportFlag, kImportSettings}, language) + "\n" +
          std::string(In(language, kOutputs, kOutputsJapanese)) + "\n" +
          std::string(In(language, kReadouts, kReadoutsJapanese)) + ReadoutKeysText(true, language);
  return text;
}

// Import's help comes from ImportHelpText. Draw's help leaves out the kScansOnly options. All
// three scan and draw helps still list --import and the import settings, since --import applies to
// each of them.
std::string ActionHelpText(CalcAction action, Language language) {
  if (action == CalcAction::kImport) return ImportHelpText(language);
  const HelpWords words = WordsIn(language);
  const std::string name(ActionName(action));
  return std::string(words.usage) + ": quorvane-calc " + name + " [" + std::string(words.option) +
         "]... [--] FILE...\n\n" + name + ": " + std::string(ActionPurpose(action, language)) +
         "\n\n" + std::string(In(language, kLoading, kLoadingJapanese)) + "\n" +
         std::string(In(language, kFiles, kFilesJapanese)) + "\n" + std::string(words.options) +
         (action == CalcAction::kDraw ? OptionLines({kAllActions}, language)
                                      : OptionLines({kAllActions, kScansOnly}, language)) +
         "\n" + std::string(words.import_options) +
         OptionLines({kImportFlag, kImportSettings}, language) + "\n" +
         std::string(In(language, kOutputs, kOutputsJapanese)) + "\n" +
         std::string(In(language, kReadouts, kReadoutsJapanese)) +
         ReadoutKeysText(action != CalcAction::kDraw, language);
}

}  // namespace quorvane::cli
