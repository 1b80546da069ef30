// The whole contents of a file to import, which the import decodes itself;
// opened and read as "Load" reads a file, so a file that cannot be read
// raises the input/output error with the message "Load" gives for the same
// system error ("ファイルが見つかりません" for a missing file).
#pragma once

#include <QString>
#include <string>

namespace quorvane {

std::string ImportFileBytes(const QString& path);

}  // namespace quorvane
