// Some messages as the tool has always shown them, as texts, for the
// callers that say nothing in a chosen language yet (the window's saves and
// commands). Every other message is said through the catalogue
// (message_catalogue.h) as a Message (message.h); these take their words
// from there too. FillMessage puts a value into a pattern's first place.
#pragma once

#include <string>
#include <string_view>

namespace quorvane {

// Replaces the first "%s" or "%d" in a message pattern with a value text:
// FillMessage("I/O エラー (%d)", "21") -> "I/O エラー (21)".
std::string FillMessage(std::string_view pattern, std::string_view value);

namespace messages {

// The clipboard that cannot be opened: "クリップボードを開くことができません".
extern const std::string_view kClipboardOpen;
// A file that is not there: "ファイルが見つかりません".
extern const std::string_view kFileNotFound;
// InputOutputErrorNumber("21") -> "I/O エラー (21)".
std::string InputOutputErrorNumber(std::string_view error_number);

// The refusals, each with the value as integer text. ProfileTooLong("1026")
// -> "プロファイルの点数 (1026) が上限の 1025 を超えています".
std::string ProfileTooLong(std::string_view point_count);
std::string TooManyDataLines();
std::string NegativeTableIncrement(std::string_view increment);
std::string TooFewRotations(std::string_view rotations);
std::string TotalFeedBelowOneSample(std::string_view total_feed);
std::string AccumulatedLengthTooLong(std::string_view length);

// The window's saves and commands; paths as the file system spells them.
// CouldNotSave("/tmp/a.txt", "Permission denied") -> "Could not save
// /tmp/a.txt: Permission denied".
std::string CouldNotSave(std::string_view path, std::string_view reason);
// ShortWrite("4096", "15000") -> "only 4096 of 15000 bytes could be written;
// is the disk full?"
std::string ShortWrite(std::string_view on_disk, std::string_view accepted);
extern const std::string_view kContentsNotWritten;
std::string UnknownChartType(std::string_view path);
std::string RecentProfileGone(std::string_view path);

}  // namespace messages
}  // namespace quorvane
