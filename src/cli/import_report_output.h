// What `quorvane-calc import --report` prints: the import's report entries
// (import/import_report.h) after a line naming the file, then whether the
// profile file written has a header line; as "key", TAB, value lines in the
// locale's decimal separator, or with --json as one JSON object on one line,
// numbers as numbers ("." and the shortest text that reads back).
//   file<TAB>scan.csv
//   encoding<TAB>UTF-8 with byte-order mark
//   ...
//   points<TAB>241
//   header_line<TAB>no
//
//   {"file":"scan.csv","encoding":"UTF-8 with byte-order mark",...,"points":241,
//    "header_line":false}
#pragma once

#include <string>

#include "import/import_report.h"
#include "numbers/number_format.h"

namespace quorvane::cli {

std::string ImportReportLines(const std::string& file, const ImportReport& report, bool header_line,
                              const NumberFormat& format);

std::string ImportReportJson(const std::string& file, const ImportReport& report, bool header_line);

}  // namespace quorvane::cli
