/*
 * Gives each Field its control name, the caption of its label and the text it shows when the
 * window opens. The caption falls back to the control name for the path field. The formatted start
 * text builds the beam pitch default from the workspace's decimal separator, so that the default
 * parses in that format.
 */
#include "workspace/field.h"

namespace quorvane {

std::string_view FieldName(Field field) {
  switch (field) {
    case Field::kEdit1:
      return "Edit1";
    case Field::kEditSW:
      return "EditSW";
    case Field::kEditSN:
      return "EditSN";
    case Field::kEditBP:
      return "EditBP";
    case Field::kEditnRot:
      return "EditnRot";
    case Field::kEditMax:
      return "EditMax";
    case Field::kEditFWHM:
      return "EditFWHM";
  }
  // The switch returns for each of the seven enumerators, so only a value outside them reaches
  // this line; such a value gets an empty name.
  return "";
}

std::string_view FieldCaption(Field field) {
  switch (field) {
    case Field::kEditSW:
      return "SliceWidth(mm)";
    case Field::kEditSN:
      return "SliceNumber";
    case Field::kEditBP:
      return "BeamPitch";
    case Field::kEditnRot:
      return "Rot.Number";
    case Field::kEditMax:
      return "PeakValue";
    case Field::kEditFWHM:
      return "FWHM(mm)";
    case Field::kEdit1:
      break;
  }
  // Only kEdit1 breaks out of the switch, so the path field's caption is its control name,
  // "Edit1".
  return FieldName(field);
}

std::string_view StartText(Field field) {
  switch (field) {
    case Field::kEditBP:
      return "1.0";
    case Field::kEditnRot:
      return "10";
    default:
      return "";
  }
}

std::string StartText(Field field, const NumberFormat& format) {
  // Only the beam pitch depends on the separator; "10" and the empty texts read the same in any
  // format.
  if (field != Field::kEditBP) return std::string(StartText(field));
  std::string text = "1";
  text += format.decimal_separator();
  text += "0";
  return text;
}

}  // namespace quorvane
