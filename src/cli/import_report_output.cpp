/*
 * Turns an import report into output text, either tab-separated lines in the caller's number
 * format or one JSON object. Both forms start with the file and end with the header_line flag.
 */
#include "cli/import_report_output.h"

#include <nlohmann/json.hpp>

#include "cli/json_text.h"

namespace quorvane::cli {

std::string ImportReportLines(const std::string& file, const ImportReport& report, bool header_line,
                              const NumberFormat& format) {
  std::string lines = "file\t" + file + "\n";
  for (const ReportEntry& entry : ReportEntries(report, format)) {
    lines += entry.key + "\t" + entry.text + "\n";
  }
  return lines + "header_line\t" + (header_line ? "yes" : "no") + "\n";
}

std::string ImportReportJson(const std::string& file, const ImportReport& report,
                             bool header_line) {
  nlohmann::ordered_json object;
  object["file"] = file;
  // Entries that carry a number become JSON numbers; the rest take their text, formatted with a
  // default NumberFormat so the JSON does not follow the caller's locale.
  for (const ReportEntry& entry : ReportEntries(report, NumberFormat())) {
    if (entry.number) {
      object[entry.key] = *entry.number;
    } else {
      object[entry.key] = entry.text;
    }
  }
  object["header_line"] = header_line;
  return JsonText(object) + "\n";
}

}  // namespace quorvane::cli
