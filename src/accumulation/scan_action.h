// Which accumulation ran: a series of axial scans ("CalMS", quorvane-calc's
// ms) or a helical scan ("CalHS", hs). The captions are the buttons' and
// the action row's of the readouts.
//   ScanActionCaption(ScanAction::kHelicalScan) -> "CalHS"
#pragma once

#include <string_view>

namespace quorvane {

enum class ScanAction { kMultipleScans, kHelicalScan };

std::string_view ScanActionCaption(ScanAction action);

}  // namespace quorvane
