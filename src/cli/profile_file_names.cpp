/*
 * Builds each input's profile file path from the input's stem, the action and the format, and
 * checks, before anything is written, that every input of a command gets a path of its own.
 * ProfileFileNameConflict walks the files in order and remembers which input first claimed each
 * path.
 */
#include "cli/profile_file_names.h"

#include <filesystem>
#include <map>

#include "platform/utf8_path.h"

namespace quorvane::cli {
namespace {

const char* ActionName(CalcAction action) {
  return action == CalcAction::kHelicalScan ? "hs" : "ms";
}

const char* FormatName(ProfileFormat format) {
  return format == ProfileFormat::kCsv ? "csv" : "tsv";
}

}  // namespace

std::string ProfileFilePath(const std::string& folder, const std::string& file, CalcAction action,
                            ProfileFormat format) {
  // Only the stem is kept, so the input's folder and extension drop out: "scans/a.txt" gives "a".
  const std::string stem = platform::Utf8FromPath(platform::PathFromUtf8(file).stem());
  return platform::Utf8FromPath(
      platform::PathFromUtf8(folder) /
      platform::PathFromUtf8(stem + "." + ActionName(action) + "." + FormatName(format)));
}

std::optional<Message> ProfileFileNameConflict(const CalcCommand& command) {
  // output_folder is dereferenced unconditionally, so the command must have one before this is
  // called.
  const std::string& folder = *command.output_folder;
  std::map<std::string, const std::string*> written_by;
  for (const std::string& file : command.files) {
    if (file == "-") return Say(MessageId::kUsageStandardInputWithoutName);
    if (platform::PathFromUtf8(file).stem().empty()) {
      return Say(MessageId::kUsageFileWithoutName, file);
    }
    const std::string path = ProfileFilePath(folder, file, command.action, command.format);
    // The map keeps a pointer to the first input for each path, so a clash can name both inputs
    // and the shared path; the first clash found ends the check.
    const auto [entry, fresh] = written_by.emplace(path, &file);
    if (!fresh) {
      return Say(MessageId::kUsageSameOutputFile, *entry->second, file, path);
    }
  }
  return std::nullopt;
}

}  // namespace quorvane::cli
