/*
 * Finds the units of the position and dose columns and records where each came from. An option
 * wins. Otherwise HeaderUnit looks for a bracketed unit in any header row, then for a whole-cell
 * unit in a row below the first. For doses only, a gray-value column name follows. Without any of
 * these, the defaults of ColumnUnits stay, with source kAssumed. A header unit text that does not
 * parse as a unit of its kind is refused, naming the column number, the joined header name and the
 * text.
 */
#include "import/column_units.h"

#include "errors/error.h"
#include "numbers/integer_text.h"

namespace quorvane {
namespace {

// The unit text that the header gives for a column: the first bracketed
// unit of a cell or, under a row of names, a cell that `is_unit` accepts as
// a whole (a lone header "s" or "m" is a name, not seconds or metres).
template <typename IsUnit>
std::optional<std::string> HeaderUnit(const std::vector<std::string>& cells, IsUnit is_unit) {
  // All rows are searched for a bracketed unit before any whole-cell unit, so {"Dose (uGy/s)",
  // "mGy/s"} gives "uGy/s".
  for (const std::string& cell : cells) {
    if (std::optional<std::string> unit = UnitInName(cell)) return unit;
  }
  // Starts at row 1 because row 0 holds the names: {"Dose", "uGy/s"} finds "uGy/s" in row 1, while
  // {"s"} finds nothing.
  for (std::size_t row = 1; row < cells.size(); ++row) {
    // A whole cell is taken only when `is_unit` parses it. A cell that is no unit is passed over
    // here rather than refused.
    if (!cells[row].empty() && is_unit(cells[row])) return cells[row];
  }
  return std::nullopt;
}

std::string ColumnText(std::size_t column) {
  // Takes the column already counted from 1 by the caller.
  return IntegerText(static_cast<std::int64_t>(column));
}

// Joins the non-empty header cells with single spaces: {"Dose", "", "uGy/s"} -> "Dose uGy/s".
std::string JoinedName(const std::vector<std::string>& cells) {
  std::string name;
  for (const std::string& cell : cells) {
    if (cell.empty()) continue;
    if (!name.empty()) name += ' ';
    name += cell;
  }
  return name;
}

}  // namespace

std::string_view UnitSourceName(UnitSource source) {
  switch (source) {
    case UnitSource::kOption:
      return "option";
    case UnitSource::kHeader:
      return "header";
    case UnitSource::kColumnName:
      return "column name";
    case UnitSource::kAssumed:
      return "assumed";
  }
  // Reached only by an enum value outside the four enumerators.
  return "";
}

ColumnUnits ResolveColumnUnits(const std::vector<std::string>& position_cells,
                               std::size_t position_column,
                               const std::vector<std::string>& dose_cells, std::size_t dose_column,
                               std::optional<PositionUnit> position_option,
                               const std::optional<DoseUnit>& dose_option) {
  ColumnUnits units;
  if (position_option) {
    units.position = *position_option;
    units.position_source = UnitSource::kOption;
  } else if (const auto text = HeaderUnit(position_cells, [](const std::string& cell) {
               return PositionUnitFromName(cell).has_value();
             })) {
    // Parsed again for the value. A whole-cell text always parses, since the predicate accepted
    // it, so only a bracketed unit can reach the refusal.
    const std::optional<PositionUnit> unit = PositionUnitFromName(*text);
    if (!unit) {
      throw RefusalError(Say(MessageId::kImportNoPositionUnit, ColumnText(position_column),
                             JoinedName(position_cells), *text));
    }
    units.position = *unit;
    units.position_source = UnitSource::kHeader;
  }

  if (dose_option) {
    units.dose = *dose_option;
    units.dose_source = UnitSource::kOption;
  } else if (const auto text = HeaderUnit(dose_cells, [](const std::string& cell) {
               return DoseUnitFromName(cell).has_value();
             })) {
    const std::optional<DoseUnit> unit = DoseUnitFromName(*text);
    if (!unit) {
      throw RefusalError(Say(MessageId::kImportNoDoseUnit, ColumnText(dose_column),
                             JoinedName(dose_cells), *text));
    }
    units.dose = *unit;
    units.dose_source = UnitSource::kHeader;
  } else if (IsGrayValueName(JoinedName(dose_cells))) {
    units.dose = RelativeUnit();
    units.dose_source = UnitSource::kColumnName;
  }
  return units;
}

}  // namespace quorvane
