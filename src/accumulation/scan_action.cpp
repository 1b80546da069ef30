/*
 * Captions a scan action; any value other than kHelicalScan reads "CalMS".
 */
#include "accumulation/scan_action.h"

namespace quorvane {

std::string_view ScanActionCaption(ScanAction action) {
  return action == ScanAction::kHelicalScan ? "CalHS" : "CalMS";
}

}  // namespace quorvane
