// The program's arguments after its name, as UTF-8 texts. On Windows they
// come from the wide-character command line (GetCommandLineW, split by
// CommandLineToArgvW, the rules of the C run-time's argv) and are converted
// from UTF-16, so that a file name in any script arrives whole whatever the
// code page; on POSIX they are argv's bytes.
//   quorvane-calc draw "Messung 3µ.txt"  -> {"draw", "Messung 3\xC2\xB5.txt"}
#pragma once

#include <string>
#include <vector>

namespace quorvane::platform {

std::vector<std::string> CommandLineArguments(int argc, char** argv);

}  // namespace quorvane::platform
