// Puts an imported profile into the profile table, as "Load" puts a profile
// file there, so that "draw", "CalMS", "CalHS", the readouts and the saves
// work on it exactly as after a "Load" of the equivalent profile file. The
// table is filled directly: no imported line is ever taken for a header
// line, whatever its dose.
//   1. the path goes into Edit1;
//   2. data row r gets the row number r, the position and the value texts;
//   3. the headings "mm" and the unit of the profile's quantity ("mGy/s",
//      "mGy" or "relative");
//   4. the row count becomes points + 2; rows beyond keep their texts.
// The slice fields are left as they are (the caller types them in, when
// given). The caller then runs "draw", as "Load" does.
#pragma once

#include <string_view>

#include "import/import_profile.h"
#include "workspace/workspace.h"

namespace quorvane {

void FillTableWithImport(Workspace& workspace, const ImportedProfile& imported,
                         std::string_view path);

}  // namespace quorvane
