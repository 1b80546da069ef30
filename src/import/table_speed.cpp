/*
 * Returns the given table speed, or else derives it from the acquisition's pitch, beam width and
 * rotation time after checking that each is positive and finite.
 */
#include "import/table_speed.h"

#include <cmath>
#include <string>

#include "errors/error.h"

namespace quorvane {
namespace {

double Positive(double value, MessageId what) {
  // Written as a negation so that NaN, which fails every comparison, is refused.
  if (!(value > 0) || !std::isfinite(value)) {
    throw RefusalError(Say(MessageId::kImportNotPositive, Say(what)));
  }
  return value;
}

}  // namespace

double TableSpeed(const TableSpeedSource& source) {
  if (source.table_speed_mm_per_s) {
    return Positive(*source.table_speed_mm_per_s, MessageId::kImportTableSpeed);
  }
  if (!source.acquisition) throw RefusalError(Say(MessageId::kImportNeedsTableSpeed));
  const AcquisitionScan& scan = *source.acquisition;
  const double pitch = Positive(scan.pitch, MessageId::kImportAcquisitionPitch);
  const double width = Positive(scan.beam_width_mm, MessageId::kImportAcquisitionBeamWidth);
  const double time = Positive(scan.rotation_time_s, MessageId::kImportAcquisitionRotationTime);
  // The result is checked again: it can overflow to infinity or underflow to 0 even though each
  // factor passed.
  return Positive((pitch * width) / time, MessageId::kImportTableSpeed);
}

}  // namespace quorvane
