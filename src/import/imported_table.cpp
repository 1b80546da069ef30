/*
 * Copies an imported profile into the workspace's profile table: the path into Edit1, one numbered
 * row per imported row with its position and value texts, then the headings in row 0 and the row
 * count.
 */
#include "import/imported_table.h"

#include <cstdint>

#include "numbers/integer_text.h"
#include "workspace/profile_quantity.h"
#include "workspace/profile_table.h"

namespace quorvane {

void FillTableWithImport(Workspace& workspace, const ImportedProfile& imported,
                         std::string_view path) {
  workspace.SetFieldText(Field::kEdit1, path);
  std::int32_t row = 1;
  for (const ImportedRow& imported_row : imported.rows) {
    workspace.SetCellText(kRowNumberColumn, row, IntegerText(std::int64_t{row}));
    workspace.SetCellText(kPositionColumn, row, imported_row.position);
    workspace.SetCellText(kDoseRateColumn, row, imported_row.value);
    ++row;
  }
  workspace.SetCellText(kPositionColumn, 0, "mm");
  workspace.SetCellText(kDoseRateColumn, 0, ValueUnit(imported.report.units.dose.quantity));
  // Row 0 holds the headings and data starts at row 1, so three imported rows give a row count of
  // 5.
  workspace.SetRowCount(static_cast<std::int32_t>(imported.rows.size()) + 2);
}

}  // namespace quorvane
