// Which columns hold the positions and the doses. By default the first two
// columns whose cells in the first data line are numbers, so a third column,
// or a column of time stamps before them, is left out. Otherwise each is
// chosen by its number, counted from 1, or by its header name: the whole
// name or the name without its unit in brackets, regardless of ASCII case.
//   fields {"12:00:01", "-30", "0.01", "ok"}, no choice   -> columns 2 and 3
//   names {"Distance_(mm)", "Gray_Value"}, "distance,gray_value"
//                                                        -> columns 1 and 2
//   "3,1"                                                -> columns 3 and 1
// Raises the refusal error for a number beyond the columns, a name that no
// column has, and the same column twice.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "import/table_start.h"

namespace quorvane {

// The choice as the user gives it: a number from 1, or a name.
struct ColumnRequest {
  std::string position;
  std::string dose;
};

// Columns counted from 0.
struct ChosenColumns {
  std::size_t position = 0;
  std::size_t dose = 1;
};

ChosenColumns ChooseColumns(const TableStart& start, char decimal_mark,
                            const std::optional<ColumnRequest>& request);

}  // namespace quorvane
