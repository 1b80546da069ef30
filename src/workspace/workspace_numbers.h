// The numbers an action reads from the fields and the cells of the table:
// number(t) or integer(t) of the text, in the workspace's number format,
// with the same errors; an error names where it happened (its place), by
// the field's caption or the table's row and column.
//   FieldNumber(w, Field::kEditBP) with "x" in BeamPitch
//     -> NumberConversionError("x") at FieldPlace(Field::kEditBP) ("in BeamPitch")
//   StoredCellNumber(w, kDoseRateColumn, 3) with "" in row 3
//     -> NumberConversionError("") at "in row 3 of the table, dose rate (mGy/s)"
#pragma once

#include <cstdint>

#include "errors/message.h"
#include "numbers/extended.h"
#include "workspace/field.h"
#include "workspace/workspace.h"

namespace quorvane {

Message FieldPlace(Field field);
Message CellPlace(int column, std::int32_t row);

// number(t) at extended precision, and rounded to double as a store does.
Extended FieldNumber(const Workspace& workspace, Field field);
double StoredFieldNumber(const Workspace& workspace, Field field);
std::int32_t FieldInteger(const Workspace& workspace, Field field);

Extended CellNumber(const Workspace& workspace, int column, std::int32_t row);
double StoredCellNumber(const Workspace& workspace, int column, std::int32_t row);

}  // namespace quorvane
