/*
 * Produces ready-made message strings in the as-always language. Each helper wraps its arguments
 * as verbatim values under one catalogue id and renders them through MessageText. Capacity limits
 * are first turned into decimal text by Figure. FillMessage is a separate filler that works on a
 * raw pattern string and a single value.
 */
#include "errors/messages.h"

#include <string>

#include "errors/capacities.h"
#include "errors/message.h"
#include "errors/message_catalogue.h"

namespace quorvane {

// Fills only the first "%s", or the first "%d" when there is no "%s", and leaves any further
// places literal. For example, "I/O エラー (%d)" with "5" gives "I/O エラー (5)". The inserted value is
// not rescanned, so a "%s" inside it stays as it is.
std::string FillMessage(std::string_view pattern, std::string_view value) {
  std::string message(pattern);
  std::size_t at = message.find("%s");
  if (at == std::string::npos) at = message.find("%d");
  if (at != std::string::npos) message.replace(at, 2, value);
  return message;
}

namespace messages {
namespace {

template <typename... Values>
std::string AsAlways(MessageId id, Values&&... values) {
  return MessageText(Say(id, std::forward<Values>(values)...), Language::kAsAlways);
}

std::string Figure(std::int32_t capacity) { return std::to_string(capacity); }

}  // namespace

// These view the catalogue's static literals, so they stay valid for the whole run. None of the
// three patterns has a place to fill.
const std::string_view kClipboardOpen = Pattern(MessageId::kClipboardOpen, Language::kAsAlways);
const std::string_view kFileNotFound = Pattern(MessageId::kFileNotFound, Language::kAsAlways);
const std::string_view kContentsNotWritten =
    Pattern(MessageId::kContentsNotWritten, Language::kAsAlways);

std::string InputOutputErrorNumber(std::string_view error_number) {
  return AsAlways(MessageId::kInputOutputError, error_number);
}

std::string ProfileTooLong(std::string_view point_count) {
  return AsAlways(MessageId::kProfileTooLong, point_count, Figure(kProfileCapacity));
}

std::string TooManyDataLines() {
  return AsAlways(MessageId::kTooManyDataLines, Figure(kMaxDataLines));
}

std::string NegativeTableIncrement(std::string_view increment) {
  return AsAlways(MessageId::kNegativeTableIncrement, increment);
}

std::string TooFewRotations(std::string_view rotations) {
  return AsAlways(MessageId::kTooFewRotations, rotations);
}

std::string TotalFeedBelowOneSample(std::string_view total_feed) {
  return AsAlways(MessageId::kTotalFeedBelowOneSample, total_feed);
}

std::string AccumulatedLengthTooLong(std::string_view length) {
  return AsAlways(MessageId::kAccumulatedLengthTooLong, length, Figure(kAccumulationCapacity));
}

std::string CouldNotSave(std::string_view path, std::string_view reason) {
  return AsAlways(MessageId::kCouldNotSave, path, reason);
}

std::string ShortWrite(std::string_view on_disk, std::string_view accepted) {
  return AsAlways(MessageId::kShortWrite, on_disk, accepted);
}

std::string UnknownChartType(std::string_view path) {
  return AsAlways(MessageId::kUnknownChartType, path);
}

std::string RecentProfileGone(std::string_view path) {
  return AsAlways(MessageId::kRecentProfileGone, path);
}

}  // namespace messages
}  // namespace quorvane
