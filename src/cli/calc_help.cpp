#include "cli/calc_help.h"

#include "cli/readout_keys.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace quorvane::cli {
namespace {

enum Takers { kAllActions, kScansOnly, kProgramOnly, kImportFlag, kImportOnly, kImportSettings };

struct OptionLine {
  std::string_view synopsis;
  std::string_view text;  // continued lines after "\n"
  Takers takers;
};

constexpr OptionLine kOptionLines[] = {
    {"--slice-width TEXT", "slice width in mm (default: from the header line, else\nempty)",
     kAllActions},
    {"--slice-number TEXT", "slice number (default: from the header line, else empty)",
     kAllActions},
    {"--pitch TEXT",
     "beam pitch (default 1.0 in the locale's decimal separator:\n1,0 in a comma locale)",
     kAllActions},
    {"--readouts",
     "print the dosimetric readouts instead: section.key TAB\nvalue lines, then note TAB text "
     "lines (see below)",
     kAllActions},
    {"--json", "print the readouts as one JSON object per FILE and line", kAllActions},
    {"--quantity rate|dose|relative",
     "\nwhat the profile's second column holds, for the readouts'\nunits: dose rate in mGy/s "
     "(rate, "
     "the default), dose per\nrotation in mGy (dose: film, TLD, OSL) or relative\n(uncalibrated, "
     "e.g. gray values)",
     kAllActions},
    {"--rotation-time S",
     "one rotation's exposure time in seconds (a positive\nnumber); with a dose-rate profile the "
     "readouts gain\nthe dose section: every mGy/s readout times S, in mGy",
     kAllActions},
    {"-o, --output FILE",
     "write what would go to standard output to FILE instead;\nFILE is replaced whole, or left "
     "as it was after an error",
     kAllActions},
    {"-h, --help", "print this text", kAllActions},
    {"--version", "print the version", kProgramOnly},
    {"--rotations TEXT", "number of rotations, an integer (default 10)", kScansOnly},
    {"--summary", "print the peak and FWHM of the accumulated profile\ninstead of the profile",
     kScansOnly},
    {"--format tsv|csv",
     "write the accumulated profile as the clipboard text (tsv,\nthe default) or as CSV "
     "(position_mm,dose header, \".\"\ndecimal point, LF)",
     kScansOnly},
    {"--output-dir DIR",
     "write each FILE's accumulated profile to DIR/STEM.ms.tsv\n(.hs.tsv, .ms.csv, .hs.csv), "
     "one file per FILE",
     kScansOnly},
    {"--import",
     "import each FILE as `quorvane-calc import` does, instead of\nloading it; the import "
     "options below apply",
     kImportFlag},
    {"--slice-width TEXT", "slice width in mm, for the header line", kImportOnly},
    {"--slice-number TEXT",
     "slice number; with both and a whole power of two, the\nprofile file starts with a "
     "header line",
     kImportOnly},
    {"-o, --output OUT",
     "write the profile file to OUT (replaced whole, or left as\nit was after an error)",
     kImportOnly},
    {"--report",
     "print what the import found and did, key TAB value lines\n(instead of the profile file "
     "when there is no -o)",
     kImportOnly},
    {"--json", "print the report as one JSON object", kImportOnly},
    {"-h, --help", "print this text", kImportOnly},
    {"--delimiter D", "tab, ';', ',' or spaces (default: detected)", kImportSettings},
    {"--decimal M", "'.' or ',' (default: detected)", kImportSettings},
    {"--columns A,B",
     "the position and the dose column, by number from 1 or\nheader name (default: the first "
     "two numeric columns)",
     kImportSettings},
    {"--position-unit U", "mm, cm, m, or the times s, ms (default: header, else mm)",
     kImportSettings},
    {"--dose-unit U",
     "mGy/s, uGy/s, nGy/s, Gy/s, mGy/min, mGy/h (rate), mGy, uGy\n(dose per rotation) or "
     "relative (default: header, a gray\nvalue column's name, else mGy/s)",
     kImportSettings},
    {"--table-speed V",
     "for times (s, ms): the table speed of the recorded scan in\nmm/s; or instead the three "
     "below, with\ntable speed = P x W / S",
     kImportSettings},
    {"--acquisition-pitch P", "\nthe recorded scan's pitch", kImportSettings},
    {"--acquisition-rotation-time S", "\nits rotation time in s", kImportSettings},
    {"--acquisition-beam-width W", "\nits nominal beam width in mm (slice width x slice number)",
     kImportSettings},
    {"--spacing MM",
     "resample onto steps of MM (default: the median step, where\nthe steps are unequal)",
     kImportSettings},
    {"--centre", "put 0 at the sample nearest the half-maximum centre", kImportSettings},
};

constexpr std::size_t kTextColumn = 23;

std::string FormatOptionLine(const OptionLine& line) {
  std::string text = "  " + std::string(line.synopsis);
  // A text that starts on the next line leaves no padding behind the synopsis.
  if (!line.text.starts_with('\n')) {
    text.append(kTextColumn > text.size() + 1 ? kTextColumn - text.size() : 1, ' ');
  }
  for (const char c : line.text) {
    text += c;
    if (c == '\n') text.append(kTextColumn, ' ');
  }
  return text + "\n";
}

std::string OptionLines(std::initializer_list<Takers> takers) {
  std::string text;
  for (const OptionLine& line : kOptionLines) {
    if (std::find(takers.begin(), takers.end(), line.takers) != takers.end()) {
      text += FormatOptionLine(line);
    }
  }
  return text;
}

constexpr std::string_view kLoading =
    "Loads each single-rotation dose profile FILE (position in mm, TAB, dose rate in\n"
    "mGy/s, one sample per line, optionally headed by a slice width, TAB, slice number\n"
    "line) as the window's \"Load\" does, types the option texts into their fields (so\n"
    "an option overrides a header line), then runs the action as a fresh window would.\n"
    "Several FILEs run one after another, each on its own, with the same options.\n";

constexpr std::string_view kImporting =
    "Reads FILE as instruments and spreadsheets write profiles: columns separated by\n"
    "TAB, \";\", \",\" or spaces, \".\" or \",\" as decimal mark, comment and header lines,\n"
    "units in the column names (\"Position (mm)\", \"Dose rate [uGy/s]\"), in UTF-8,\n"
    "UTF-16 or Latin-1; positions in mm, cm or m, or times in s or ms recorded under a\n"
    "table moving at a constant speed. Unequal steps are resampled onto an equal grid\n"
    "(interpolated, or averaged where the grid is coarser), at most 1025 samples.\n"
    "Writes the profile as a profile file that \"Load\" reads back into the same table\n"
    "(numbers in the locale's decimal separator), to OUT or standard output.\n";

constexpr std::string_view kFiles =
    "FILE     a profile file; - reads standard input; after -- every argument is a FILE\n";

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

std::string_view ActionPurpose(CalcAction action) {
  switch (action) {
    case CalcAction::kDraw:
      return "measure the profile; print its peak and FWHM";
    case CalcAction::kMultipleScans:
      return "\"CalMS\": accumulate a series of axial scans; print the accumulated profile";
    case CalcAction::kHelicalScan:
      return "\"CalHS\": accumulate a helical scan; print the accumulated profile";
    case CalcAction::kImport:
      return "import a measurement (CSV, instrument files); write a profile file";
  }
  return "";
}

std::string ImportHelpText() {
  return "usage: quorvane-calc import FILE [OPTION]... [-o OUT]\n\nimport: " +
         std::string(ActionPurpose(CalcAction::kImport)) + "\n\n" + std::string(kImporting) +
         "\nFILE     the file to import; - reads standard input\n\noptions:\n" +
         OptionLines({kImportOnly}) + "\nimport options:\n" + OptionLines({kImportSettings});
}

}  // namespace

std::string HelpText() {
  std::string text =
      "usage: quorvane-calc {draw|ms|hs} [OPTION]... [--] FILE...\n"
      "       quorvane-calc import FILE [OPTION]... [-o OUT]\n\n" +
      std::string(kLoading) + "\nactions (quorvane-calc ACTION --help lists the options of one):\n";
  for (const CalcAction action : {CalcAction::kDraw, CalcAction::kMultipleScans,
                                  CalcAction::kHelicalScan, CalcAction::kImport}) {
    text += "  " + std::string(ActionName(action)) +
            std::string(7 - ActionName(action).size(), ' ') + std::string(ActionPurpose(action)) +
            "\n";
  }
  text += "\n" + std::string(kFiles) + "\noptions:\n" + OptionLines({kAllActions, kProgramOnly}) +
          "\noptions of ms and hs:\n" + OptionLines({kScansOnly}) +
          "\nimport options (import; draw, ms and hs after --import):\n" +
          OptionLines({kImportFlag, kImportSettings}) + "\n" + std::string(kOutputs) + "\n" +
          std::string(kReadouts) + ReadoutKeysText(true);
  return text;
}

std::string ActionHelpText(CalcAction action) {
  if (action == CalcAction::kImport) return ImportHelpText();
  const std::string name(ActionName(action));
  return "usage: quorvane-calc " + name + " [OPTION]... [--] FILE...\n\n" + name + ": " +
         std::string(ActionPurpose(action)) + "\n\n" + std::string(kLoading) + "\n" +
         std::string(kFiles) + "\noptions:\n" +
         (action == CalcAction::kDraw ? OptionLines({kAllActions})
                                      : OptionLines({kAllActions, kScansOnly})) +
         "\nimport options:\n" + OptionLines({kImportFlag, kImportSettings}) + "\n" +
         std::string(kOutputs) + "\n" + std::string(kReadouts) +
         ReadoutKeysText(action != CalcAction::kDraw);
}

}  // namespace quorvane::cli
