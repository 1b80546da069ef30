/*
 * Maps each profile quantity to two translated texts: one for the quantity choice and one for a
 * dose axis title.
 */
#include "app/readouts/quantity_captions.h"

#include <QCoreApplication>

namespace quorvane {

QString QuantityChoiceText(ProfileQuantity quantity) {
  switch (quantity) {
    case ProfileQuantity::kDoseRate:
      return QCoreApplication::translate("Quorvane", "Dose rate (mGy/s)");
    case ProfileQuantity::kDosePerRotation:
      return QCoreApplication::translate("Quorvane", "Dose per rotation (mGy)");
    case ProfileQuantity::kRelative:
      return QCoreApplication::translate("Quorvane", "Relative (uncalibrated)");
  }
  // Reached only for a value outside the three enumerators, and gives an empty text.
  return QString();
}

// Differs from the choice text only for dose per rotation and relative values.
QString DoseAxisTitle(ProfileQuantity quantity) {
  switch (quantity) {
    case ProfileQuantity::kDoseRate:
      return QCoreApplication::translate("Quorvane", "Dose rate (mGy/s)");
    case ProfileQuantity::kDosePerRotation:
      return QCoreApplication::translate("Quorvane", "Dose (mGy)");
    case ProfileQuantity::kRelative:
      return QCoreApplication::translate("Quorvane", "Relative dose");
  }
  return QString();
}

}  // namespace quorvane
