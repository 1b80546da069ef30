// Every message the system shows, in one place. Patterns carry "%s" for a
// text and "%d" for an integer; FillMessage puts the value in. Figures such
// as capacities come from their constants, never typed into the text.
#pragma once

#include <string>
#include <string_view>

namespace quorvane {

// Replaces the first "%s" or "%d" in a message pattern with a value text:
// FillMessage("I/O エラー (%d)", "21") -> "I/O エラー (21)".
std::string FillMessage(std::string_view pattern, std::string_view value);

namespace messages {

// The three floating-point errors.
inline constexpr std::string_view kInvalidOperation = "不正な浮動小数点数演算命令";
inline constexpr std::string_view kDivisionByZero = "0 による浮動小数点数除算";
inline constexpr std::string_view kOverflow = "浮動小数点数のオーバーフロー";

// The two conversions: NotANumber("1,5") -> "'1,5' は浮動小数点数ではありません".
std::string NotANumber(std::string_view text);
std::string NotAnInteger(std::string_view text);

// Files and the clipboard.
inline constexpr std::string_view kFileNotFound = "ファイルが見つかりません";
inline constexpr std::string_view kInvalidFileName = "不正なファイル名です";
inline constexpr std::string_view kTooManyOpenFiles = "オープンしたファイルが多すぎます";
inline constexpr std::string_view kAccessDenied = "ファイルへのアクセスが拒否されました";
inline constexpr std::string_view kClipboardOpen = "クリップボードを開くことができません";
// InputOutputErrorNumber("21") -> "I/O エラー (21)".
std::string InputOutputErrorNumber(std::string_view error_number);

// The refusals of inputs beyond what the actions hold; each takes the value
// as integer text. ProfileTooLong("1026") -> "プロファイルの点数 (1026) が上限の
// 1025 を超えています".
std::string ProfileTooLong(std::string_view point_count);
std::string TooManyDataLines();
inline constexpr std::string_view kProfileWithoutPoints = "プロファイルに点がありません";
std::string NegativeTableIncrement(std::string_view increment);
std::string TooFewRotations(std::string_view rotations);
std::string TotalFeedBelowOneSample(std::string_view total_feed);
std::string AccumulatedLengthTooLong(std::string_view length);

// Save profile table as...: a refusal names the line, then the reason, as
// in "Row 3: the position holds a tab, which separates the two columns of a
// line". TableRow("3") -> "Row 3"; a cell is "the position", "the dose rate",
// "the slice width" or "the slice number".
std::string TableRefusal(std::string_view line, std::string_view reason);
std::string TableRow(std::string_view row);
inline constexpr std::string_view kTableHeaderLine = "The header line";
inline constexpr std::string_view kTableAsAWhole = "The table";
std::string CellHoldsTab(std::string_view cell);
std::string CellHoldsLineFeed(std::string_view cell);
std::string CellHoldsCarriageReturn(std::string_view cell);
inline constexpr std::string_view kLineStartsWithCtrlZ =
    "the line starts with byte 26 (Ctrl-Z), which ends a profile file";
inline constexpr std::string_view kFirstDoseRateReadAsHeader =
    "the dose rate is a whole power of two, so the loader would read the line as the slice "
    "width and slice number, and the slice number field is no whole power of two for a header "
    "line before it";
inline constexpr std::string_view kFirstDoseRateNoNumber =
    "the dose rate does not convert to a number, and without a header line the loader "
    "converts the first line's dose rate";
inline constexpr std::string_view kEmptyTableWithoutHeader =
    "it has no data rows and the slice number is no whole power of two for a header line, and "
    "the loader refuses an empty file";
std::string TooManyRowsForAFile();

// A file the tool could not write, with the system's reason:
// CannotWrite("a.txt/x.tsv", "Not a directory") -> "cannot write
// 'a.txt/x.tsv': Not a directory".
std::string CannotWrite(std::string_view path, std::string_view reason);

// The window's saves and commands; paths as the file system spells them.
// CouldNotSave("/tmp/a.txt", "Permission denied") -> "Could not save
// /tmp/a.txt: Permission denied".
std::string CouldNotSave(std::string_view path, std::string_view reason);
// ShortWrite("4096", "15000") -> "only 4096 of 15000 bytes could be written;
// is the disk full?"
std::string ShortWrite(std::string_view on_disk, std::string_view accepted);
inline constexpr std::string_view kContentsNotWritten = "the contents could not be written";
std::string UnknownChartType(std::string_view path);
std::string RecentProfileGone(std::string_view path);

// The import of measurements (English; a line and column where one is to
// blame): ImportCellRefusal("12", "2", ImportNotANumber("n/a", ",")) ->
// "Line 12, column 2: 'n/a' is not a number with the decimal mark ','".
std::string ImportCellRefusal(std::string_view line, std::string_view column,
                              std::string_view reason);
std::string ImportLineLacksColumn(std::string_view line, std::string_view column,
                                  std::string_view fields);
inline constexpr std::string_view kImportEmptyCell = "the cell is empty; a number was expected";
std::string ImportNotANumber(std::string_view text, std::string_view decimal_mark);
std::string ImportBeyondDoubleRange(std::string_view text);
// ImportBeyondProfileRange("1e305", "1E300") -> "'1e305' gives a value beyond
// 1E300 in size, more than a profile holds".
std::string ImportBeyondProfileRange(std::string_view text, std::string_view limit);
inline constexpr std::string_view kImportResultBeyondRange =
    "the resampled profile holds values beyond the range a profile holds";
inline constexpr std::string_view kImportCommaForBoth =
    "a \",\" decimal mark needs a delimiter other than \",\"";
inline constexpr std::string_view kImportNoTwoNumbers =
    "no line holds two numbers separated by a tab, \";\", \",\" or spaces: there is no profile "
    "to import";
// ImportNoColumnNumber("5", "1 'X', 2 'Y'") -> "there is no column 5; the
// columns are 1 'X', 2 'Y'".
std::string ImportNoColumnNumber(std::string_view column, std::string_view columns);
std::string ImportNoColumnNamed(std::string_view name, std::string_view columns);
inline constexpr std::string_view kImportSameColumnTwice =
    "the positions and the doses must come from two different columns";
// ImportNoPositionUnit("1", "Distance (px)", "px") -> "column 1 ('Distance
// (px)'): 'px' is no position unit (mm, cm, m, s or ms); choose the
// position unit".
std::string ImportNoPositionUnit(std::string_view column, std::string_view name,
                                 std::string_view unit);
std::string ImportNoDoseUnit(std::string_view column, std::string_view name, std::string_view unit);
// ImportNotPositive(kImportTableSpeed) -> "the table speed (mm/s) must be a
// positive number".
std::string ImportNotPositive(std::string_view what);
inline constexpr std::string_view kImportTableSpeed = "the table speed (mm/s)";
inline constexpr std::string_view kImportAcquisitionPitch = "the acquisition's pitch";
inline constexpr std::string_view kImportAcquisitionBeamWidth = "the acquisition's beam width (mm)";
inline constexpr std::string_view kImportAcquisitionRotationTime =
    "the acquisition's rotation time (s)";
inline constexpr std::string_view kImportNeedsTableSpeed =
    "the positions are times: the table speed of the recorded scan is needed, in mm/s or as "
    "the acquisition's pitch, rotation time and beam width";
std::string ImportTooFewSamples(std::string_view count);
std::string ImportAllPositionsEqual(std::string_view position);
std::string ImportPositionStepsBack(std::string_view position, bool ascending);
// ImportTooManySamples("10001", "0.08", "800", "0.782", "81.92") -> "the
// profile would need 10001 samples at a spacing of 0.08 mm over 800 mm,
// more than the limit of 1025: a spacing of at least 0.782 mm, or a
// measured range of at most 81.92 mm, would fit".
std::string ImportTooManySamples(std::string_view needed, std::string_view spacing,
                                 std::string_view range, std::string_view fitting_spacing,
                                 std::string_view fitting_range);
inline constexpr std::string_view kImportCountBeyondAnyLimit = "countless";
std::string ImportSpacingNotPositive(std::string_view spacing);
std::string ImportSpacingWiderThanRange(std::string_view spacing, std::string_view range);
inline constexpr std::string_view kImportMedianStepZero =
    "the median step between the positions is 0 (repeated positions): choose a spacing";
inline constexpr std::string_view kImportCentreWithoutPeak =
    "centring needs a profile with a positive peak";
// quorvane-calc import: the file it writes must load back as it was.
std::string ImportFirstDoseReadAsHeader(std::string_view dose);
std::string ImportNoHeaderLine(std::string_view slice_number);
// ImportRotationTimeForRateOnly(kImportHoldsDosePerRotation) ->
// "--rotation-time applies to a dose-rate profile only, and the imported
// profile holds doses per rotation in mGy".
std::string ImportRotationTimeForRateOnly(std::string_view holds);
inline constexpr std::string_view kImportHoldsDosePerRotation = "doses per rotation in mGy";
inline constexpr std::string_view kImportHoldsRelative = "relative values";
// ImportOptionNotANumber("--spacing", "0.5", ",") -> "--spacing: '0.5' is
// not a number (the decimal separator is ',')".
std::string ImportOptionNotANumber(std::string_view option, std::string_view text,
                                   std::string_view separator);

// A broken internal invariant, with the place in the source that found it:
// Internal("superposition.cpp:20") -> "内部エラー (superposition.cpp:20)".
std::string Internal(std::string_view place);

}  // namespace messages
}  // namespace quorvane
