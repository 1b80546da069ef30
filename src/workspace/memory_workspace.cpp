/*
 * Holds the workspace in memory: a profile table, a map of field texts seeded with the start
 * texts, two curves and a clipboard string. Each Workspace call forwards to one of these. The
 * curve calls pick the measured curve for kSeries1 and the accumulated curve for any other id.
 */
#include "workspace/memory_workspace.h"

#include <utility>

#include "errors/error.h"

namespace quorvane {

MemoryWorkspace::MemoryWorkspace(NumberFormat number_format)
    : number_format_(std::move(number_format)) {
  // As the window opens: the beam pitch "1.0" in the format's separator, so
  // that a comma locale's default pitch reads as a number.
  for (const Field field : kAllFields) fields_[field] = StartText(field, number_format_);
}

std::string MemoryWorkspace::CellText(int column, std::int32_t row) const {
  return table_.CellText(column, row);
}

void MemoryWorkspace::SetCellText(int column, std::int32_t row, std::string_view text) {
  table_.SetCellText(column, row, text);
}

// at() throws for a field missing from the map, but the constructor fills an entry for each of the
// seven fields in kAllFields.
std::string MemoryWorkspace::FieldText(Field field) const { return fields_.at(field); }

void MemoryWorkspace::SetFieldText(Field field, std::string_view text) {
  fields_[field] = std::string(text);
}

void MemoryWorkspace::RemoveAllPoints(CurveId curve) {
  (curve == CurveId::kSeries1 ? measured_ : accumulated_).RemoveAllPoints();
}

void MemoryWorkspace::AddPoint(CurveId curve, double x, double y) {
  (curve == CurveId::kSeries1 ? measured_ : accumulated_).AddPoint(x, y);
}

void MemoryWorkspace::SetClipboardText(std::string text) {
  // A held clipboard raises before anything changes, so both the old text and the write count stay
  // as they were.
  if (clipboard_held_) throw InputOutputError(Say(MessageId::kClipboardOpen));
  clipboard_text_ = std::move(text);
  // Counts stored writes only, so a refused write is told apart from one that stored the same
  // text.
  ++clipboard_writes_;
}

const Curve& MemoryWorkspace::CurveOf(CurveId curve) const {
  return curve == CurveId::kSeries1 ? measured_ : accumulated_;
}

}  // namespace quorvane
