/*
 * Keeps every pattern of the tool in one compile-time array in which an entry's position is its
 * MessageId's value, and answers lookups by indexing that array directly. Each CatalogueEntry
 * pairs the English and Japanese patterns with the language the as-always text uses. kVerbatim
 * sits at position 0 with the bare pattern "%s" in both languages. Two static_asserts bind the
 * array to the enum, one on its length and one on its order, so a missing, extra or misplaced
 * entry stops the build. MessageCatalogue hands the entries out for walking; Pattern picks one
 * entry's text in one language.
 */
#include "errors/message_catalogue.h"

#include <array>
#include <cstddef>

#include "errors/invariant.h"

namespace quorvane {
namespace {

using enum MessageId;
// Short names for the as-always flag keep each entry on a few lines. The flag counts only for
// Language::kAsAlways: an entry marked kJa answers that language with its Japanese pattern and one
// marked kEn with its English pattern, while an explicit English or Japanese request ignores the
// flag.
constexpr AlwaysShown kJa = AlwaysShown::kJapanese;
// kVerbatim and every entry from kPlaceField to the end are marked kEn; the entries marked kJa are
// the ones between them, namely the number, arithmetic, file, clipboard and internal-error
// messages and the profile and accumulation limits.
constexpr AlwaysShown kEn = AlwaysShown::kEnglish;

// English first, then Japanese. The English of the platform's messages is
// the platform's own English, word for word.
constexpr std::array kEntries = {
    CatalogueEntry{kVerbatim, kEn, "%s", "%s"},

    CatalogueEntry{kNotANumber, kJa, "'%s' is not a valid floating point value",
                   "'%s' は浮動小数点数ではありません"},
    CatalogueEntry{kNotAnInteger, kJa, "'%s' is not a valid integer value",
                   "'%s' は整数ではありません"},
    CatalogueEntry{kInvalidOperation, kJa, "Invalid floating point operation",
                   "不正な浮動小数点数演算命令"},
    CatalogueEntry{kDivisionByZero, kJa, "Floating point division by zero",
                   "0 による浮動小数点数除算"},
    CatalogueEntry{kOverflow, kJa, "Floating point overflow", "浮動小数点数のオーバーフロー"},

    CatalogueEntry{kFileNotFound, kJa, "File not found", "ファイルが見つかりません"},
    CatalogueEntry{kInvalidFileName, kJa, "Invalid filename", "不正なファイル名です"},
    CatalogueEntry{kTooManyOpenFiles, kJa, "Too many open files",
                   "オープンしたファイルが多すぎます"},
    CatalogueEntry{kAccessDenied, kJa, "File access denied",
                   "ファイルへのアクセスが拒否されました"},
    CatalogueEntry{kInputOutputError, kJa, "I/O error %d", "I/O エラー (%d)"},
    CatalogueEntry{kClipboardOpen, kJa, "Cannot open clipboard",
                   "クリップボードを開くことができません"},

    CatalogueEntry{kInternal, kJa, "Internal error (%s)", "内部エラー (%s)"},

    CatalogueEntry{kProfileTooLong, kJa, "The profile has %d points; at most %d can be accumulated",
                   "プロファイルの点数 (%d) が上限の %d を超えています"},
    CatalogueEntry{kProfileTooLongToDraw, kJa, "The profile has %d points; at most %d can be drawn",
                   "プロファイルの点数 (%d) が上限の %d を超えています"},
    CatalogueEntry{kTooManyDataLines, kJa,
                   "The file has more data lines than the %d a profile holds",
                   "データ行が上限の %d 行を超えています"},
    CatalogueEntry{kProfileWithoutPoints, kJa, "The profile has no points",
                   "プロファイルに点がありません"},
    CatalogueEntry{kNegativeTableIncrement, kJa, "The table increment (%d samples) is negative",
                   "テーブル移動量 (%d サンプル) が負です"},
    CatalogueEntry{kTooFewRotations, kJa, "The number of rotations (%d) must be at least 1",
                   "回転数 (%d) は 1 以上でなければなりません"},
    CatalogueEntry{kTotalFeedBelowOneSample, kJa,
                   "The total feed (%d samples) is less than one sample, so nothing can be "
                   "accumulated",
                   "総送り量 (%d サンプル) が 1 サンプルに満たないため積算できません"},
    CatalogueEntry{kAccumulatedLengthTooLong, kJa,
                   "The accumulated length (%d samples) exceeds the limit of %d",
                   "積算長 (%d サンプル) が上限の %d を超えています"},

    CatalogueEntry{kPlaceField, kEn, "in %s", "入力欄: %s"},
    CatalogueEntry{kPlaceTableCell, kEn, "in row %d of the table, %s", "表の %d 行目、%s"},
    CatalogueEntry{kColumnPosition, kEn, "position (mm)", "位置 (mm)"},
    CatalogueEntry{kColumnDoseRate, kEn, "dose rate (mGy/s)", "線量率 (mGy/s)"},
    CatalogueEntry{kPlaceFile, kEn, "in %s", "ファイル: %s"},
    CatalogueEntry{kPlaceFileLine, kEn, "in %s, line %d", "ファイル: %s、%d 行目"},
    CatalogueEntry{kStandardInput, kEn, "standard input", "標準入力"},

    CatalogueEntry{kTableRefusal, kEn, "%s: %s", "%s: %s"},
    CatalogueEntry{kTableRow, kEn, "Row %d", "%d 行目"},
    CatalogueEntry{kTableHeaderLine, kEn, "The header line", "ヘッダー行"},
    CatalogueEntry{kTableAsAWhole, kEn, "The table", "表"},
    CatalogueEntry{kCellPosition, kEn, "the position", "位置"},
    CatalogueEntry{kCellDoseRate, kEn, "the dose rate", "線量率"},
    CatalogueEntry{kCellSliceWidth, kEn, "the slice width", "スライス幅"},
    CatalogueEntry{kCellSliceNumber, kEn, "the slice number", "スライス数"},
    CatalogueEntry{kCellHoldsTab, kEn, "%s holds a tab, which separates the two columns of a line",
                   "%sにタブがあります。タブは 1 行の 2 つの列を区切ります"},
    CatalogueEntry{kCellHoldsLineFeed, kEn, "%s holds a line feed, which ends a line",
                   "%sに改行 (LF) があります。LF は行を終わらせます"},
    CatalogueEntry{kCellHoldsCarriageReturn, kEn,
                   "%s holds a carriage return, which the loader drops",
                   "%sに復帰 (CR) があります。読み込みでは CR は捨てられます"},
    CatalogueEntry{kLineStartsWithCtrlZ, kEn,
                   "the line starts with byte 26 (Ctrl-Z), which ends a profile file",
                   "行がバイト 26 (Ctrl-Z) で始まっています。Ctrl-Z はプロファイルファイルの"
                   "終わりを表します"},
    CatalogueEntry{kFirstDoseRateReadAsHeader, kEn,
                   "the dose rate is a whole power of two, so the loader would read the line as "
                   "the slice width and slice number, and the slice number field is no whole "
                   "power of two for a header line before it",
                   "線量率が 2 のべき乗なので、読み込みではこの行がスライス幅とスライス数と"
                   "して読まれます。その前にヘッダー行を置くには、スライス数欄が 2 のべき乗で"
                   "なければなりません"},
    CatalogueEntry{kFirstDoseRateNoNumber, kEn,
                   "the dose rate does not convert to a number, and without a header line the "
                   "loader converts the first line's dose rate",
                   "線量率が数値に変換できません。ヘッダー行がないとき、読み込みでは 1 行目の"
                   "線量率を数値に変換します"},
    CatalogueEntry{kEmptyTableWithoutHeader, kEn,
                   "it has no data rows and the slice number is no whole power of two for a "
                   "header line, and the loader refuses an empty file",
                   "データ行がなく、スライス数もヘッダー行に使える 2 のべき乗ではありません。"
                   "読み込みでは空のファイルは受け付けられません"},
    CatalogueEntry{kTooManyRowsForAFile, kEn, "a profile file holds at most %d data rows",
                   "プロファイルファイルに入るデータ行は %d 行までです"},

    CatalogueEntry{kCannotWrite, kEn, "cannot write '%s': %s", "'%s' に書き込めません: %s"},
    CatalogueEntry{kCouldNotSave, kEn, "Could not save %s: %s", "%s を保存できませんでした: %s"},
    CatalogueEntry{kShortWrite, kEn, "only %d of %d bytes could be written; is the disk full?",
                   "%d バイトしか書き込めませんでした (全 %d バイト)。ディスクがいっぱいでは"
                   "ありませんか?"},
    CatalogueEntry{kContentsNotWritten, kEn, "the contents could not be written",
                   "内容を書き込めませんでした"},
    CatalogueEntry{kUnknownChartType, kEn,
                   "Could not export the chart to %s: the name must end in .png, .svg or .pdf",
                   "グラフを %s に書き出せませんでした: 名前の末尾は .png、.svg、.pdf のいず"
                   "れかでなければなりません"},
    CatalogueEntry{kRecentProfileGone, kEn,
                   "%s no longer exists; it was removed from the recent profiles",
                   "%s はもうありません。最近使ったプロファイルの一覧から外しました"},
    CatalogueEntry{kOutOfMemory, kEn, "out of memory", "メモリが足りません"},

    CatalogueEntry{kImportCellRefusal, kEn, "Line %d, column %d: %s", "%d 行目、%d 列目: %s"},
    CatalogueEntry{kImportLineLacksColumn, kEn,
                   "Line %d: there is no column %d (fields on the line: %d)",
                   "%d 行目: %d 列目がありません (この行の列数: %d)"},
    CatalogueEntry{kImportEmptyCell, kEn, "the cell is empty; a number was expected",
                   "セルが空です。数値が必要です"},
    CatalogueEntry{kImportNotANumber, kEn, "'%s' is not a number with the decimal mark '%s'",
                   "'%s' は小数点 '%s' の数値ではありません"},
    CatalogueEntry{kImportBeyondDoubleRange, kEn, "'%s' is beyond the range of a double",
                   "'%s' は倍精度浮動小数点数の範囲を超えています"},
    CatalogueEntry{kImportBeyondProfileRange, kEn,
                   "'%s' gives a value beyond %s in size, more than a profile holds",
                   "'%s' の値は大きさが %s を超え、プロファイルに入りません"},
    CatalogueEntry{kImportResultBeyondRange, kEn,
                   "the resampled profile holds values beyond the range a profile holds",
                   "再標本化したプロファイルに、プロファイルに入らない大きさの値があります"},
    CatalogueEntry{kImportCommaForBoth, kEn,
                   "a \",\" decimal mark needs a delimiter other than \",\"",
                   "小数点が \",\" のときは、区切り文字は \",\" 以外でなければなりません"},
    CatalogueEntry{kImportNoTwoNumbers, kEn,
                   "no line holds two numbers separated by a tab, \";\", \",\" or spaces: there "
                   "is no profile to import",
                   "タブ、\";\"、\",\" または空白で区切られた 2 つの数値を含む行がありません: "
                   "取り込むプロファイルがありません"},
    CatalogueEntry{kImportNoColumnNumber, kEn, "there is no column %s; the columns are %s",
                   "%s 列目はありません。列は %s です"},
    CatalogueEntry{kImportNoColumnNamed, kEn, "no column is named '%s'; the columns are %s",
                   "'%s' という名前の列はありません。列は %s です"},
    CatalogueEntry{kImportSameColumnTwice, kEn,
                   "the positions and the doses must come from two different columns",
                   "位置と線量は別々の列から取らなければなりません"},
    CatalogueEntry{kImportNoPositionUnit, kEn,
                   "column %s ('%s'): '%s' is no position unit (mm, cm, m, s or ms); choose the "
                   "position unit",
                   "%s 列目 ('%s'): '%s' は位置の単位 (mm、cm、m、s、ms) ではありません。位置"
                   "の単位を指定してください"},
    CatalogueEntry{kImportNoDoseUnit, kEn,
                   "column %s ('%s'): '%s' is no dose unit (such as mGy/s, uGy/s, mGy/min, mGy, "
                   "uGy or relative); choose the dose unit",
                   "%s 列目 ('%s'): '%s' は線量の単位 (mGy/s、uGy/s、mGy/min、mGy、uGy、"
                   "relative など) ではありません。線量の単位を指定してください"},
    CatalogueEntry{kImportNotPositive, kEn, "%s must be a positive number",
                   "%s は正の数でなければなりません"},
    CatalogueEntry{kImportTableSpeed, kEn, "the table speed (mm/s)", "テーブル速度 (mm/s)"},
    CatalogueEntry{kImportAcquisitionPitch, kEn, "the acquisition's pitch", "収集時のピッチ"},
    CatalogueEntry{kImportAcquisitionBeamWidth, kEn, "the acquisition's beam width (mm)",
                   "収集時のビーム幅 (mm)"},
    CatalogueEntry{kImportAcquisitionRotationTime, kEn, "the acquisition's rotation time (s)",
                   "収集時の回転時間 (s)"},
    CatalogueEntry{kImportNeedsTableSpeed, kEn,
                   "the positions are times: the table speed of the recorded scan is needed, in "
                   "mm/s or as the acquisition's pitch, rotation time and beam width",
                   "位置が時間です: 記録したスキャンのテーブル速度が必要です。mm/s で、または"
                   "収集時のピッチ、回転時間、ビーム幅で指定してください"},
    CatalogueEntry{kImportTooFewSamples, kEn,
                   "a profile needs at least two samples; the file has %d",
                   "プロファイルには 2 つ以上のサンプルが必要ですが、ファイルには %d 個しか"
                   "ありません"},
    CatalogueEntry{kImportAllPositionsEqual, kEn,
                   "every position is %s mm: the samples do not run along the axis",
                   "すべての位置が %s mm です: サンプルが軸に沿って並んでいません"},
    CatalogueEntry{kImportPositionStepsBack, kEn,
                   "the position %s mm goes back against the %s order of the positions before it",
                   "位置 %s mm が、それまでの位置の%sに逆らって戻っています"},
    CatalogueEntry{kImportAscending, kEn, "ascending", "昇順"},
    CatalogueEntry{kImportDescending, kEn, "descending", "降順"},
    CatalogueEntry{kImportTooManySamples, kEn,
                   "the profile would need %s samples at a spacing of %s mm over %s mm, more "
                   "than the limit of %d: a spacing of at least %s mm, or a measured range of at "
                   "most %s mm, would fit",
                   "プロファイルに必要なサンプル数は %s (間隔 %s mm、範囲 %s mm) で、上限の "
                   "%d を超えます: 間隔を %s mm 以上にするか、測定範囲を %s mm 以下にすれば"
                   "収まります"},
    CatalogueEntry{kImportCountBeyondAnyLimit, kEn, "countless", "膨大"},
    CatalogueEntry{kImportSpacingNotPositive, kEn, "the spacing (%s mm) must be a positive number",
                   "間隔 (%s mm) は正の数でなければなりません"},
    CatalogueEntry{kImportSpacingWiderThanRange, kEn,
                   "a spacing of %s mm leaves fewer than two samples within the measured range "
                   "of %s mm",
                   "間隔 %s mm では、測定範囲 %s mm に入るサンプルが 2 つ未満になります"},
    CatalogueEntry{kImportMedianStepZero, kEn,
                   "the median step between the positions is 0 (repeated positions): choose a "
                   "spacing",
                   "位置の間隔の中央値が 0 です (同じ位置の繰り返し): 間隔を指定してください"},
    CatalogueEntry{kImportCentreWithoutPeak, kEn, "centring needs a profile with a positive peak",
                   "中心合わせには正のピークをもつプロファイルが必要です"},
    CatalogueEntry{kImportFirstDoseReadAsHeader, kEn,
                   "the first dose %s is a whole power of two, so \"Load\" would read the first "
                   "line as the slice width and slice number: give --slice-width and "
                   "--slice-number (a whole power of two) for a header line before it",
                   "最初の線量 %s は 2 のべき乗なので、\"Load\" は 1 行目をスライス幅とスライス"
                   "数として読みます: その前にヘッダー行を置くよう、--slice-width と "
                   "--slice-number (2 のべき乗) を指定してください"},
    CatalogueEntry{kImportNoHeaderLine, kEn,
                   "no header line written: the slice number %s is no whole power of two, which "
                   "a header line needs",
                   "ヘッダー行は書き込んでいません: スライス数 %s が、ヘッダー行に必要な 2 の"
                   "べき乗ではありません"},
    CatalogueEntry{kImportRotationTimeForRateOnly, kEn,
                   "--rotation-time applies to a dose-rate profile only, and the imported "
                   "profile holds %s",
                   "--rotation-time は線量率のプロファイルにだけ使えますが、取り込んだプロファ"
                   "イルは %s です"},
    CatalogueEntry{kImportHoldsDosePerRotation, kEn, "doses per rotation in mGy",
                   "1 回転あたりの線量 (mGy)"},
    CatalogueEntry{kImportHoldsRelative, kEn, "relative values", "相対値"},
    CatalogueEntry{kImportOptionNotANumber, kEn,
                   "%s: '%s' is not a number (the decimal separator is '%s')",
                   "%s: '%s' は数値ではありません (小数点は '%s' です)"},

    CatalogueEntry{kNoteClipped, kEn, "interval clipped to the measured range",
                   "積分区間を測定範囲で切り詰めました"},
    CatalogueEntry{kNoteNotMonotonic, kEn, "positions not strictly monotonic",
                   "位置が狭義単調ではありません"},
    CatalogueEntry{kNoteTooFewSamples, kEn, "fewer than two samples", "サンプルが 2 つ未満です"},
    CatalogueEntry{kNoteStartsAbove, kEn, "starts above half maximum",
                   "始まりで半値を超えています"},
    CatalogueEntry{kNoteEndsAbove, kEn, "ends above half maximum", "終わりで半値を超えています"},
    CatalogueEntry{kNoteNoPositiveValue, kEn, "no positive value", "正の値がありません"},
    CatalogueEntry{kNoteIntegralNotPositive, kEn, "integral not positive",
                   "積分が正ではありません"},
    CatalogueEntry{kNoteEquilibriumNotReached, kEn,
                   "0.98 of the integral not reached within the measured range",
                   "測定範囲内で積分の 0.98 に達しません"},
    CatalogueEntry{kNoteAccumulatedRate, kEn,
                   "accumulated dose rates: times the rotation time they are doses in mGy",
                   "積算した線量率です: 回転時間を掛けると mGy 単位の線量になります"},
    CatalogueEntry{kNoteCentreOutsideAccumulated, kEn, "x = 0 outside the accumulated samples",
                   "x = 0 が積算したサンプルの範囲外です"},
    CatalogueEntry{kNoteFeedPerRotationZero, kEn, "feed per rotation 0",
                   "1 回転あたりの送りが 0 です"},
    CatalogueEntry{kNoteTableIncrementZero, kEn, "table increment 0", "テーブル移動量が 0 です"},
    CatalogueEntry{kNoteNoDoseAtHalfMaximum, kEn, "no dose at or above half maximum",
                   "半値以上の線量がありません"},
    CatalogueEntry{kNoteCentralAverageIntervalZero, kEn, "central average interval 0",
                   "中心平均の区間が 0 です"},
    CatalogueEntry{kNoteNominalBeamWidthZero, kEn, "nominal beam width 0", "公称ビーム幅が 0 です"},
    CatalogueEntry{kNoteEquilibriumDoseZero, kEn, "equilibrium dose 0", "平衡線量が 0 です"},
    CatalogueEntry{kNoteSliceWidthNotANumber, kEn, "slice width is not a number",
                   "スライス幅が数値ではありません"},
    CatalogueEntry{kNoteSliceNumberNotANumber, kEn, "slice number is not a number",
                   "スライス数が数値ではありません"},
    CatalogueEntry{kNoteBeamPitchNotANumber, kEn, "beam pitch is not a number",
                   "ビームピッチが数値ではありません"},
    CatalogueEntry{kNoteNominalBeamWidthNotPositive, kEn, "nominal beam width not positive",
                   "公称ビーム幅が正ではありません"},
    CatalogueEntry{kNoteNoSampleAtHalfMaximum, kEn, "no sample at or above half maximum",
                   "半値以上のサンプルがありません"},
    CatalogueEntry{kNoteFwhmNotPositive, kEn, "interpolated FWHM not positive",
                   "補間した FWHM が正ではありません"},
    CatalogueEntry{kNoteBeamPitchNotPositive, kEn, "beam pitch not positive",
                   "ビームピッチが正ではありません"},
    CatalogueEntry{kNoteBeyondDoubleRange, kEn, "beyond the double range",
                   "倍精度の範囲を超えています"},
    CatalogueEntry{kNoteDivisionByZero, kEn, "division by zero", "0 による除算です"},
    CatalogueEntry{kNoteInvalidOperation, kEn, "invalid operation", "不正な演算です"},
    CatalogueEntry{kNoteNotANumber, kEn, "not a number", "数値ではありません"},
    CatalogueEntry{kNoteCannotBeCalculated, kEn, "cannot be calculated", "計算できません"},
    CatalogueEntry{kNoteNotEquallySpaced, kEn,
                   "not equally spaced: row %d - row %d is %s, row 2 - row 1 is %s",
                   "等間隔ではありません: %d 行目 - %d 行目 は %s、2 行目 - 1 行目 は %s"},

    CatalogueEntry{
        kUsageSynopsis, kEn,
        "usage: quorvane-calc {draw|ms|hs} [OPTION]... [--] FILE...\n"
        "       quorvane-calc ACTION --help   lists the options of an action\n",
        "使い方: quorvane-calc {draw|ms|hs} [オプション]... [--] ファイル...\n"
        "        quorvane-calc アクション --help   アクションのオプションを表示します\n"},
    CatalogueEntry{kUsageUnknownAction, kEn, "unknown action '%s'", "不明なアクション '%s'"},
    CatalogueEntry{kUsageNoAction, kEn, "no action given", "アクションが指定されていません"},
    CatalogueEntry{kUsageOptionBeforeAction, kEn, "option '%s' before the action",
                   "オプション '%s' がアクションの前にあります"},
    CatalogueEntry{kUsageUnknownOption, kEn, "unknown option '%s'", "不明なオプション '%s'"},
    CatalogueEntry{kUsageActionTakesNoOption, kEn, "%s takes no option ('%s')",
                   "%s にはこのオプションは使えません ('%s')"},
    CatalogueEntry{kUsageOptionTakesNoText, kEn, "option '%s' takes no text",
                   "オプション '%s' には値を付けられません"},
    CatalogueEntry{kUsageOptionNeedsText, kEn, "option '%s' needs a text",
                   "オプション '%s' には値が必要です"},
    CatalogueEntry{kUsageAppliesToImportOnly, kEn, "%s applies to --import only",
                   "%s は --import と一緒にだけ使えます"},
    CatalogueEntry{kUsageQuantityWord, kEn, "--quantity takes rate, dose or relative, not '%s'",
                   "--quantity には rate、dose、relative のいずれかを指定します ('%s' は使え"
                   "ません)"},
    CatalogueEntry{kUsageQuantityForReadouts, kEn,
                   "--quantity applies to --readouts and --json only",
                   "--quantity は --readouts と --json と一緒にだけ使えます"},
    CatalogueEntry{kUsageRotationTimeForReadouts, kEn,
                   "--rotation-time applies to --readouts and --json only",
                   "--rotation-time は --readouts と --json と一緒にだけ使えます"},
    CatalogueEntry{kUsageRotationTimeForRate, kEn,
                   "--rotation-time applies to a dose-rate profile (--quantity rate) only",
                   "--rotation-time は線量率のプロファイル (--quantity rate) にだけ使えます"},
    CatalogueEntry{kUsageRotationTimeNotPositive, kEn,
                   "--rotation-time takes a positive number of seconds, not '%s'",
                   "--rotation-time には正の秒数を指定します ('%s' は使えません)"},
    CatalogueEntry{kUsageNoFile, kEn, "no profile file given",
                   "プロファイルファイルが指定されていません"},
    CatalogueEntry{kUsageImportOneFile, kEn, "import takes one FILE",
                   "import に指定できるファイルは 1 つです"},
    CatalogueEntry{kUsageFormatWord, kEn, "--format takes tsv or csv, not '%s'",
                   "--format には tsv か csv を指定します ('%s' は使えません)"},
    CatalogueEntry{kUsageSummaryWithReadouts, kEn,
                   "--summary cannot be combined with --readouts or --json",
                   "--summary は --readouts や --json と一緒には使えません"},
    CatalogueEntry{kUsageOutputAndFolder, kEn, "-o and --output-dir exclude each other",
                   "-o と --output-dir は一緒には使えません"},
    CatalogueEntry{kUsageFormatForProfile, kEn, "--format applies to the accumulated profile only",
                   "--format は積算プロファイルにだけ使えます"},
    CatalogueEntry{kUsageFolderForProfile, kEn,
                   "--output-dir applies to the accumulated profile only; use -o FILE",
                   "--output-dir は積算プロファイルにだけ使えます。-o ファイル を使ってください"},
    CatalogueEntry{kUsageStandardInputTwice, kEn, "standard input '-' given more than once",
                   "標準入力 '-' が 2 回以上指定されています"},
    CatalogueEntry{kUsageSeveralProfiles, kEn,
                   "several files give several profiles: add --output-dir DIR",
                   "複数のファイルからは複数のプロファイルができます: --output-dir フォルダ を"
                   "付けてください"},
    CatalogueEntry{kUsageStandardInputWithoutName, kEn,
                   "standard input '-' has no name for --output-dir",
                   "標準入力 '-' には --output-dir に使える名前がありません"},
    CatalogueEntry{kUsageFileWithoutName, kEn, "'%s' has no file name for --output-dir",
                   "'%s' には --output-dir に使えるファイル名がありません"},
    CatalogueEntry{kUsageSameOutputFile, kEn, "'%s' and '%s' would both be written to '%s'",
                   "'%s' と '%s' がどちらも '%s' に書き込まれてしまいます"},
    CatalogueEntry{kUsageImportWord, kEn, "%s takes %s, not '%s'",
                   "%s には %s を指定します ('%s' は使えません)"},
    CatalogueEntry{kImportTakesDelimiter, kEn, "tab, ';', ',' or spaces",
                   "tab、';'、','、spaces のいずれか"},
    CatalogueEntry{kImportTakesDecimal, kEn, "'.' or ','", "'.' か ','"},
    CatalogueEntry{kImportTakesColumns, kEn, "two columns, A,B", "2 つの列 (A,B)"},
    CatalogueEntry{kImportTakesPositionUnit, kEn, "mm, cm, m, s or ms",
                   "mm、cm、m、s、ms のいずれか"},
    CatalogueEntry{kImportTakesDoseUnit, kEn,
                   "a dose unit such as mGy/s, uGy/s, mGy/min, mGy, uGy or relative",
                   "mGy/s、uGy/s、mGy/min、mGy、uGy、relative などの線量の単位"},
    CatalogueEntry{kUsageTableSpeedTwice, kEn,
                   "--table-speed and the --acquisition-... options exclude each other",
                   "--table-speed と --acquisition-... のオプションは一緒には使えません"},
    CatalogueEntry{kUsageAcquisitionTogether, kEn,
                   "--acquisition-pitch, --acquisition-rotation-time and --acquisition-beam-width "
                   "go together",
                   "--acquisition-pitch、--acquisition-rotation-time、--acquisition-beam-width "
                   "は 3 つそろえて指定します"},
    CatalogueEntry{kUsageLangWord, kEn, "--lang takes en or ja, not '%s'",
                   "--lang には en か ja を指定します ('%s' は使えません)"},
    CatalogueEntry{kCliCannotWriteStandardOutput, kEn, "cannot write standard output",
                   "標準出力に書き込めません"},
    CatalogueEntry{kCliCannotCreateFolder, kEn, "cannot create folder '%s': %s",
                   "フォルダ '%s' を作れません: %s"},
    CatalogueEntry{kCliNote, kEn, "note: %s", "注意: %s"},
};

// The build fails here if the number of entries differs from the value of kMessageCount. Together
// with InIdOrder below, this makes each position from 0 to kMessageCount - 1 hold the entry whose
// MessageId has that value, which is what Pattern's plain indexing relies on.
static_assert(kEntries.size() == static_cast<std::size_t>(MessageId::kMessageCount));

// Walks the array at compile time and answers whether the entry at each position carries the
// MessageId whose value is that position. For example, kVerbatim is at position 0 and kNotANumber
// at position 1, so the build passes only if kNotANumber converts to 1. Swapping two neighbours,
// such as kFileNotFound and kInvalidFileName, makes the walk return false at the first of them.
constexpr bool InIdOrder() {
  // The bound is the array's own size, so with the length check above, every position from 0 up to
  // the value of kMessageCount minus one is visited exactly once.
  for (std::size_t i = 0; i < kEntries.size(); ++i) {
    // The index is turned into an enumerator and compared with the entry's id. The first mismatch
    // returns false at once, and the static_assert below turns that into a build error that states
    // the order rule.
    if (kEntries[i].id != static_cast<MessageId>(i)) return false;
  }
  return true;
}
// The check is evaluated by the compiler, so it costs nothing at run time. Its text is what a
// failed build shows when an entry is inserted in the wrong place.
static_assert(InIdOrder(), "the catalogue lists the messages in the order of MessageId");

}  // namespace

// Drops position 0, kVerbatim, whose "%s" pattern is not a message of its own, so a caller walking
// the span meets only real messages. The span views the static array, so it stays valid for the
// whole run. The entry at span position i has the id whose value is i + 1; for example, span
// position 0 holds kNotANumber. kVerbatim's pattern is still reachable through Pattern.
std::span<const CatalogueEntry> MessageCatalogue() { return std::span(kEntries).subspan(1); }

// Finds a pattern in constant time: the id's value gives the position in the array and the
// language picks the column. For example, Pattern(kInputOutputError, kEnglish) gives "I/O error
// %d" and kJapanese gives "I/O エラー (%d)". kAsAlways also gives the Japanese text, because that
// entry is marked kJa. The result views a string literal, so it stays valid after the call and can
// be kept, as the namespace-scope constants in messages.cpp do.
std::string_view Pattern(MessageId id, Language language) {
  // The static_asserts above make the id's underlying value equal to its entry's position.
  const auto index = static_cast<std::size_t>(id);
  // QUORVANE_CHECK tests that the position lies inside the array before kEntries is read. An id
  // cast from an arbitrary integer can fail this test, and so does kMessageCount itself, whose
  // value equals the array's length.
  QUORVANE_CHECK(index < kEntries.size());
  // A reference into the constexpr array, so no entry is copied; the returned string_views point
  // at the array's literals.
  const CatalogueEntry& entry = kEntries[index];
  // An explicit English or Japanese request returns its column whatever the entry's flag says.
  // Only kAsAlways, and any Language value without a case here, leave the switch and reach the
  // flag test after it.
  switch (language) {
    case Language::kEnglish:
      // The first column holds the English text. For example, kDivisionByZero gives "Floating
      // point division by zero", and kShortWrite gives "only %d of %d bytes could be written; is
      // the disk full?", whose two places are filled in that order.
      return entry.english;
    case Language::kJapanese:
      // The second column is taken even for entries marked kEn. So kPlaceTableCell gives "表の %d
      // 行目、%s" here, and its row number still fills the first place, just as in the English "in
      // row %d of the table, %s", because MessageText fills places strictly left to right in both
      // languages.
      return entry.japanese;
    // Breaks instead of returning, so the as-always choice is made in the single return after the
    // switch.
    case Language::kAsAlways:
      break;
  }
  // Resolves the as-always language entry by entry. kNotANumber, marked kJa, gives "'%s'
  // は浮動小数点数ではありません", while kCellHoldsTab, marked kEn, gives "%s holds a tab, which separates the
  // two columns of a line". MessageText passes the same language down to nested values, and each
  // value's Pattern call resolves its own flag. So one as-always text can combine a Japanese outer
  // pattern with English inner messages, or the reverse.
  return entry.always == AlwaysShown::kJapanese ? entry.japanese : entry.english;
}

}  // namespace quorvane
