#include "app/readouts/quantity_captions.h"

namespace quorvane {

QString QuantityChoiceText(ProfileQuantity quantity) {
  switch (quantity) {
    case ProfileQuantity::kDoseRate:
      return QStringLiteral("Dose rate (mGy/s)");
    case ProfileQuantity::kDosePerRotation:
      return QStringLiteral("Dose per rotation (mGy)");
    case ProfileQuantity::kRelative:
      return QStringLiteral("Relative (uncalibrated)");
  }
  return QString();
}

QString DoseAxisTitle(ProfileQuantity quantity) {
  switch (quantity) {
    case ProfileQuantity::kDoseRate:
      return QStringLiteral("Dose rate (mGy/s)");
    case ProfileQuantity::kDosePerRotation:
      return QStringLiteral("Dose (mGy)");
    case ProfileQuantity::kRelative:
      return QStringLiteral("Relative dose");
  }
  return QString();
}

}  // namespace quorvane
