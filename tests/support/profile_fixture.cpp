/*
 * Builds workspace states for tests. FillProfile writes position and dose-rate text into numbered
 * rows below a unit header in row 0. Rows produces those texts from doubles. SetScanFields and
 * PrepareScan fill the scan fields and set a known clipboard and curve.
 */
#include "support/profile_fixture.h"

#include <stdexcept>

#include "numbers/double_chars.h"
#include "workspace/profile_table.h"

namespace quorvane::test_support {
namespace {

std::string Shortest(double value) {
  char buffer[64];
  // The shortest round-trip text parses back to the same double, so the table holds exactly the
  // values given.
  return std::string(buffer, ShortestChars(buffer, buffer + sizeof buffer, value));
}

}  // namespace

void FillProfile(Workspace& workspace, const std::vector<ProfileRow>& rows) {
  std::int32_t row = 1;
  for (const ProfileRow& r : rows) {
    workspace.SetCellText(kRowNumberColumn, row, std::to_string(row));
    workspace.SetCellText(kPositionColumn, row, r.position);
    workspace.SetCellText(kDoseRateColumn, row, r.dose_rate);
    ++row;
  }
  // Row 0 is the header and takes the units, while data rows begin at 1.
  workspace.SetCellText(kPositionColumn, 0, "mm");
  workspace.SetCellText(kDoseRateColumn, 0, "mGy/s");
  // After n rows, row is n + 1, so the row count becomes n + 2; with the workspace's point count
  // two below its row count, that gives n points.
  workspace.SetRowCount(row + 1);
}

std::vector<ProfileRow> Rows(const std::vector<double>& positions,
                             const std::vector<double>& dose_rates) {
  if (positions.size() != dose_rates.size()) throw std::invalid_argument("unequal columns");
  std::vector<ProfileRow> rows;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    rows.push_back({Shortest(positions[i]), Shortest(dose_rates[i])});
  }
  return rows;
}

void SetScanFields(Workspace& workspace, const char* slice_width, const char* slice_number,
                   const char* beam_pitch, const char* rotations) {
  // A null argument leaves that field's current text in place, such as the default pitch "1.0".
  if (slice_width != nullptr) workspace.SetFieldText(Field::kEditSW, slice_width);
  if (slice_number != nullptr) workspace.SetFieldText(Field::kEditSN, slice_number);
  if (beam_pitch != nullptr) workspace.SetFieldText(Field::kEditBP, beam_pitch);
  if (rotations != nullptr) workspace.SetFieldText(Field::kEditnRot, rotations);
}

void PrepareScan(Workspace& workspace, const std::vector<ProfileRow>& rows, const char* slice_width,
                 const char* slice_number, const char* beam_pitch, const char* rotations) {
  // With no rows the existing table is kept, so a test can use the workspace's default table.
  if (!rows.empty()) FillProfile(workspace, rows);
  SetScanFields(workspace, slice_width, slice_number, beam_pitch, rotations);
  // The clipboard holds "before" and series 2 holds the point (1, 1), giving state to compare
  // against after an action.
  workspace.SetClipboardText("before");
  workspace.AddPoint(CurveId::kSeries2, 1, 1);
}

}  // namespace quorvane::test_support
