#include "import/table_speed.h"

#include <cmath>
#include <string>

#include "errors/error.h"
#include "errors/messages.h"

namespace quorvane {
namespace {

double Positive(double value, std::string_view what) {
  if (!(value > 0) || !std::isfinite(value)) {
    throw RefusalError(messages::ImportNotPositive(what));
  }
  return value;
}

}  // namespace

double TableSpeed(const TableSpeedSource& source) {
  if (source.table_speed_mm_per_s) {
    return Positive(*source.table_speed_mm_per_s, messages::kImportTableSpeed);
  }
  if (!source.acquisition) throw RefusalError(std::string(messages::kImportNeedsTableSpeed));
  const AcquisitionScan& scan = *source.acquisition;
  const double pitch = Positive(scan.pitch, messages::kImportAcquisitionPitch);
  const double width = Positive(scan.beam_width_mm, messages::kImportAcquisitionBeamWidth);
  const double time = Positive(scan.rotation_time_s, messages::kImportAcquisitionRotationTime);
  return Positive((pitch * width) / time, messages::kImportTableSpeed);
}

}  // namespace quorvane
