// The workspace the JavaScript module holds in WebAssembly memory: the
// window's state (the profile table, the seven fields, the curves Series1 and
// Series2, the clipboard text) in a MemoryWorkspace with the window's
// starting texts (the beam pitch "1" separator "0", as the window shows it), the four actions on
// it, and what the window shows from it (the readouts, the saves' texts). Every action returns
// whether it ended without an error; after an error, error_box_text() is what the error box shows
// and what the action wrote before stays, as in the window.
//
//   WasmWorkspace w(NumberFormat());
//   w.Load("5\t4\n-1\t0\n0\t8\n1\t0\n", "a.txt") -> true: Edit1 "a.txt",
//       EditSW "5", EditSN "4", Series1 of 3 points, EditMax "8"
//   w.workspace().SetFieldText(Field::kEditBP, "x");
//   w.CalMS() -> false, error_box_text() "'x' は浮動小数点数ではありません."
//   w.LastActionJson() -> {"header_line":null,"cells_written":false,
//       "series1_emptied":false,"series2_emptied":false,"results_written":false}
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "accumulation/accumulation_record.h"
#include "analysis/measured_profile.h"
#include "cli/import_settings.h"
#include "language/language.h"
#include "numbers/number_format.h"
#include "wasm/traced_workspace.h"
#include "workspace/profile_quantity.h"

namespace quorvane::wasm {

class WasmWorkspace {
 public:
  explicit WasmWorkspace(NumberFormat number_format);

  TracedWorkspace& workspace() { return workspace_; }
  const TracedWorkspace& workspace() const { return workspace_; }

  // Numbers are read and written with this separator from now on.
  void SetNumberFormat(NumberFormat number_format);

  // "Load" of a file with these bytes, chosen under `name`: Edit1 shows the
  // name. An empty name is a cancelled dialog: nothing changes.
  bool Load(std::string_view bytes, std::string_view name);
  bool Draw();
  // The import of a file's bytes, chosen under `name`, with quorvane-calc
  // import's options (cli::ImportSettings: "--delimiter" ";" ...): the table
  // filled as "Load" fills it (never through the header test), then "draw".
  // The import's dose unit sets what the profile holds (SetQuantity).
  // import_report_json() then holds quorvane-calc import --report --json's
  // line, empty after an import that failed.
  bool Import(std::string_view bytes, std::string_view name, const cli::ImportSettings& settings);
  const std::string& import_report_json() const { return import_report_json_; }
  bool CalMS();
  bool CalHS();

  // The error box's text of the last action that failed (or save that was
  // refused); empty after one that succeeded.
  const std::string& error_box_text() const { return error_box_text_; }

  // What the profile's second column holds (quorvane-calc --quantity): the
  // readouts' units. A dose rate until set.
  void SetQuantity(ProfileQuantity quantity) { quantity_ = quantity; }
  // The error box's language: the texts as always until the page sets one.
  void SetLanguage(Language language) { language_ = language; }
  // The rotation time's text (quorvane-calc --rotation-time), or none: with a
  // rotation time that reads as a positive number of seconds, and a dose-rate
  // profile, the readouts carry the dose section.
  void SetRotationTime(std::optional<std::string> text) { rotation_time_ = std::move(text); }

  // quorvane-calc's --json line (with --quantity and --rotation-time as set
  // here) for the state after the last actions, describing the curves they
  // left: the file is Edit1; the measured readouts are those of the profile
  // the last draw (Load's included) measured, with the slice and pitch texts
  // as the fields hold them now (no profile when that draw failed or none
  // ran; a Load that failed before its draw keeps the one before); the
  // accumulated readouts those of the last CalMS or CalHS that reached its
  // output (one that failed before keeps the one before).
  std::string ReadoutsJson() const;
  // The same line for what the chart shows, as the window's readouts panel
  // describes it: a Load that failed before its draw emptied Series1 keeps
  // the measured profile of the draw before, and a CalMS or CalHS that
  // failed before its output emptied Series2 keeps the accumulation before.
  std::string ShownReadoutsJson() const;

  // File > Save profile table as...: the file's text, or nothing when the
  // table cannot be saved (the reason in error_box_text()).
  std::optional<std::string> ProfileTableFileText();

  // File > Save accumulated profile as... .csv: the clipboard text of the
  // last accumulation as CSV.
  std::string AccumulatedProfileCsv() const;

  // What the last action did through the workspace (ActionTrace), as one
  // line of JSON: header_line (true, false, or null before the header test
  // decided), cells_written, series1_emptied, series2_emptied,
  // results_written.
  std::string LastActionJson() const;

  // The approach to equilibrium h(L) of the measured profile the chart
  // shows (as ShownReadoutsJson), at `point_count` lengths from 0 to L_max, as the
  // window's small chart draws it: {"points":[L0,h0,L1,h1,...],
  // "equilibrium_length":L_eq or null}; no points where h is unavailable.
  std::string ApproachCurveJson(int point_count) const;

  // Number text of the value in the workspace's separator: what the result
  // fields and the readouts panel show. NumberText(0.25) -> "0.25" or "0,25".
  std::string NumberText(double value) const;
  // The number text rounded to 6 significant digits, as the readouts panel
  // and the report show a readout: ShortNumberText(31.8092349774946) ->
  // "31.8092" or "31,8092"; the full text stays for tooltips and copies.
  std::string ShortNumberText(double value) const;
  // number(t) of the text, stored as a double; none where it is no number.
  std::optional<double> ParseNumber(std::string_view text) const;

  // Every readout the panel can show, in the catalogue's order:
  // [{"section":"measured","key":"peak","name":"Peak","definition":"..."},...].
  static std::string ReadoutCatalogueJson();
  // The error box's text when the system clipboard refuses the profile text.
  std::string ClipboardRefusedText() const;

 private:
  template <typename Action>
  bool Run(Action&& action);
  template <typename Accumulation>
  bool Accumulate(Accumulation&& accumulation);
  std::string ReadoutsJsonOf(const std::optional<MeasuredProfile>& measured,
                             const std::optional<AccumulationRecord>& accumulated) const;

  TracedWorkspace workspace_;
  std::optional<MeasuredProfile> measured_;
  std::optional<AccumulationRecord> accumulated_;
  // What the curves show: the profile Series1 was drawn from, the
  // accumulation Series2 was drawn from.
  std::optional<MeasuredProfile> shown_measured_;
  std::optional<AccumulationRecord> shown_accumulated_;
  ProfileQuantity quantity_ = ProfileQuantity::kDoseRate;
  std::optional<std::string> rotation_time_;
  std::string error_box_text_;
  Language language_ = Language::kAsAlways;
  std::string import_report_json_;
};

}  // namespace quorvane::wasm
