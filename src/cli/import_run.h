// The import on the command line.
//
// `quorvane-calc import FILE [OPTION]... [-o OUT]` imports FILE and writes it
// as a profile file that "Load" reads back into the same table: the table
// saved as File > Save profile table as... saves it, numbers in the locale's
// decimal separator, headed by a slice width, TAB, slice number line when
// --slice-width and --slice-number are given and the slice number is a
// whole power of two. Without such a header, a first dose that is a whole
// power of two (1, 0.5, 2 ...) would be read by "Load" as a header line:
// refused, asking for the two options. The file goes to OUT (replaced whole
// or not at all) or to standard output; --report (or --json) prints what the
// import found instead of the file, or beside OUT.
//
// `draw`, `ms` and `hs` with --import take each FILE through the import
// into the table (never through "Load"'s header test) and run "draw" on it,
// as "Load" would, before the option texts are typed in. The import's dose
// unit declares what the table holds (--quantity, when given, wins): a rate,
// a dose per rotation or relative values, so the readouts' units follow it.
#pragma once

#include <string>

#include "analysis/measured_profile.h"
#include "cli/calc_command.h"
#include "cli/import_settings.h"
#include "numbers/number_format.h"
#include "workspace/profile_quantity.h"
#include "workspace/workspace.h"

namespace quorvane::cli {

struct ImportedIntoTable {
  MeasuredProfile measured;  // what "draw" measured
  ProfileQuantity quantity;  // what the import's dose unit says the table holds
};

// Fills the table from the import of `path` and runs "draw". Raises the
// import's and draw's errors.
ImportedIntoTable ImportIntoTable(Workspace& workspace, const ImportSettings& settings,
                                  const std::string& path);

// The exit status: 0, or 1 after an error (its message on standard error).
int RunImportCommand(const CalcCommand& command, const NumberFormat& format);

}  // namespace quorvane::cli
