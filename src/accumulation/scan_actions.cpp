/*
 * Runs either accumulation, has OutputAccumulatedProfile write its result into the workspace, and
 * packages everything as an AccumulationRecord. Building the record rebuilds the positions the
 * output centred and re-reads the table's position column for a spacing note. RunScanAction owns a
 * fresh accumulation workspace and moves its arrays into the record. The In variants use the
 * caller's workspace and copy, so that workspace keeps its arrays. Any error thrown along the way
 * propagates and no record is returned.
 */
#include "accumulation/scan_actions.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "accumulation/accumulated_profile_output.h"
#include "accumulation/accumulation_steps.h"
#include "accumulation/accumulation_workspace.h"
#include "accumulation/helical_scan.h"
#include "accumulation/multiple_scan.h"
#include "accumulation/superposition.h"
#include "analysis/equal_spacing.h"
#include "errors/error.h"
#include "numbers/number_parse.h"
#include "workspace/profile_table.h"

namespace quorvane {
namespace {

using Accumulation = std::int32_t (*)(const Workspace&, AccumulationWorkspace&,
                                      SuperpositionKernel);

// The positions of the table's data rows as far as they read as numbers.
// The accumulation took only rows 1 and 2; the others say whether that
// spacing holds for the whole profile.
std::vector<double> TablePositions(const Workspace& workspace, std::int32_t point_count) {
  std::vector<double> positions;
  // A negative count reserves nothing, and the loop below then runs zero times.
  positions.reserve(static_cast<std::size_t>(std::max(point_count, 0)));
  for (std::int32_t row = 1; row <= point_count; ++row) {
    try {
      positions.push_back(
          ParseStoredNumber(workspace.CellText(kPositionColumn, row), workspace.number_format()));
    } catch (const Error&) {
      // The first row that does not parse ends the list and its error is dropped, so the spacing
      // note judges only the leading run of readable positions.
      break;
    }
  }
  return positions;
}

// The record of a workspace whose output has run, without its arrays. The
// output centred the leading run of positions in place; they are formed
// again as the accumulation formed them, so the record holds them before
// centring.
AccumulationRecord RecordWithoutArrays(ScanAction action, const Workspace& workspace,
                                       AccumulationWorkspace& accumulation,
                                       const HalfMaximumResult& measurement) {
  const ScanQuantities& used = accumulation.quantities;
  // Overwrites the centred values in the workspace itself: after any record is built, including a
  // copied one, the workspace's positions read j x spacing again, e.g. 0, 1, 2, 3, 4, 5 for length
  // 6 and spacing 1.
  FillPositions(accumulation, used.accumulated_length, used.sample_spacing);

  AccumulationRecord record;
  record.action = action;
  record.measurement = measurement;
  record.sample_spacing = used.sample_spacing;
  record.nominal_beam_width = used.nominal_beam_width;
  record.rotations = used.rotations;
  record.table_increment = used.table_increment;
  record.feed_per_rotation = used.feed_per_rotation;
  record.total_feed = used.total_feed;
  // The table is read again because only its position column can show uneven spacing. Fewer than
  // three readable rows yield no note.
  record.spacing_note =
      UnequalSpacing(TablePositions(workspace, used.point_count), workspace.number_format());
  return record;
}

// Takes over the arrays of a workspace whose output has run.
AccumulationRecord TakeRecord(ScanAction action, const Workspace& workspace,
                              AccumulationWorkspace& accumulation,
                              const HalfMaximumResult& measurement) {
  AccumulationRecord record = RecordWithoutArrays(action, workspace, accumulation, measurement);
  const ScanQuantities& used = accumulation.quantities;
  // Each move-then-resize trims an array to the length the accumulation recorded. The accumulation
  // workspace is left holding moved-from vectors, and RunScanAction discards it right after.
  record.positions = std::move(accumulation.position);
  record.positions.resize(static_cast<std::size_t>(used.accumulated_length));
  record.doses = std::move(accumulation.dose);
  record.doses.resize(static_cast<std::size_t>(used.accumulated_length));
  record.profile_values = std::move(accumulation.profile_value);
  record.profile_values.resize(static_cast<std::size_t>(used.point_count));
  return record;
}

// Copies the arrays of a workspace whose output has run; the workspace keeps
// them.
AccumulationRecord CopyRecord(ScanAction action, const Workspace& workspace,
                              AccumulationWorkspace& accumulation,
                              const HalfMaximumResult& measurement) {
  AccumulationRecord record = RecordWithoutArrays(action, workspace, accumulation, measurement);
  const ScanQuantities& used = accumulation.quantities;
  const auto first = [](const std::vector<double>& values, std::int32_t count) {
    // Copies only the leading count values, e.g. accumulated length 6 keeps position[0] to
    // position[5] and leaves the rest behind.
    return std::vector<double>(values.begin(), values.begin() + count);
  };
  record.positions = first(accumulation.position, used.accumulated_length);
  record.doses = first(accumulation.dose, used.accumulated_length);
  record.profile_values = first(accumulation.profile_value, used.point_count);
  return record;
}

AccumulationRecord RunScanAction(Workspace& workspace, Accumulation accumulate, ScanAction action) {
  // The unique_ptr frees the workspace on return, whether the run succeeds or throws.
  const auto accumulation = std::make_unique<AccumulationWorkspace>();
  const std::int32_t length = accumulate(workspace, *accumulation, Superpose);
  // Must run before the record is built, since building it rebuilds the positions this output
  // centred.
  const HalfMaximumResult measurement = OutputAccumulatedProfile(workspace, *accumulation, length);
  return TakeRecord(action, workspace, *accumulation, measurement);
}

AccumulationRecord RunScanActionIn(Workspace& workspace, AccumulationWorkspace& accumulation,
                                   Accumulation accumulate, ScanAction action) {
  // The accumulation clears the caller's positions and doses before refilling them, so nothing
  // from a previous run mixes in.
  const std::int32_t length = accumulate(workspace, accumulation, Superpose);
  const HalfMaximumResult measurement = OutputAccumulatedProfile(workspace, accumulation, length);
  return CopyRecord(action, workspace, accumulation, measurement);
}

}  // namespace

AccumulationRecord RunMultipleScanAction(Workspace& workspace) {
  return RunScanAction(workspace, AccumulateMultipleScans, ScanAction::kMultipleScans);
}

AccumulationRecord RunHelicalScanAction(Workspace& workspace) {
  return RunScanAction(workspace, AccumulateHelicalScan, ScanAction::kHelicalScan);
}

// The In variants leave the arrays in the caller's workspace, so one workspace can serve repeated
// runs.
AccumulationRecord RunMultipleScanActionIn(Workspace& workspace,
                                           AccumulationWorkspace& accumulation) {
  return RunScanActionIn(workspace, accumulation, AccumulateMultipleScans,
                         ScanAction::kMultipleScans);
}

AccumulationRecord RunHelicalScanActionIn(Workspace& workspace,
                                          AccumulationWorkspace& accumulation) {
  return RunScanActionIn(workspace, accumulation, AccumulateHelicalScan, ScanAction::kHelicalScan);
}

}  // namespace quorvane
