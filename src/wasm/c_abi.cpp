/*
 * Exposes one workspace to JavaScript through plain C functions kept alive for Emscripten. Each
 * QvWorkspace, made by qv_workspace_create and freed by qv_workspace_destroy, owns a WasmWorkspace
 * plus a text slot. Calls that produce text store it in the slot, and the caller reads it through
 * the returned pointer or through qv_text_data and qv_text_size before the next call replaces it.
 * Actions return 1 or 0, with the reason in the slot on 0, and table edits catch exceptions
 * instead of unwinding into JavaScript.
 */
#include "wasm/c_abi.h"

#include <emscripten/emscripten.h>

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "cli/import_settings.h"
#include "errors/error.h"
#include "language/language.h"
#include "numbers/number_format.h"
#include "wasm/wasm_workspace.h"
#include "workspace/curve.h"
#include "workspace/field.h"
#include "workspace/profile_quantity.h"

// Every function expects a pointer returned by qv_workspace_create and not yet passed to
// qv_workspace_destroy.
struct QvWorkspace {
  quorvane::wasm::WasmWorkspace workspace;
  // Reassigned by each text-producing call, which invalidates pointers handed out earlier.
  std::string text;     // the text slot
  double number = 0.0;  // the last number qv_parse_number read
};

namespace {

using quorvane::CurveId;
using quorvane::Field;

// A zero size gives an empty view without touching the pointer, so JavaScript may pass null for an
// empty text; other texts are bounded by their size and need no terminating null byte.
std::string_view Bytes(const char* text, std::size_t size) {
  return size == 0 ? std::string_view() : std::string_view(text, size);
}

// Returns the slot's c_str, so the text is null-terminated and stays valid only until the next
// call that writes the slot.
const char* Slot(QvWorkspace* workspace, std::string text) {
  workspace->text = std::move(text);
  return workspace->text.c_str();
}

// An action's outcome: 1, or 0 with the error box's text in the slot.
int Outcome(QvWorkspace* workspace, bool ok) {
  // Success also clears the slot, so an error text left by an earlier call is never read as this
  // call's reason.
  Slot(workspace, ok ? std::string() : workspace->workspace.error_box_text());
  return ok ? 1 : 0;
}

// A table edit that cannot be made (rows beyond the memory there is) ends
// with its reason in the slot instead of unwinding into JavaScript.
template <typename Edit>
int Guarded(QvWorkspace* workspace, Edit&& edit) {
  // Only quorvane::Error and std::exception are caught; either leaves its message in the slot and
  // gives 0, and anything else propagates.
  try {
    edit();
    return 1;
  } catch (const quorvane::Error& error) {
    Slot(workspace, error.message());
  } catch (const std::exception& failure) {
    Slot(workspace, failure.what());
  }
  return 0;
}

// "--delimiter=;\n--centre" -> {kDelimiter: ";"}, centre. An unknown name
// is refused as quorvane-calc refuses it.
std::optional<quorvane::cli::ImportSettings> ImportSettingsOf(std::string_view lines,
                                                              std::string& problem) {
  // Lines are split on "\n" and blank lines skipped; --centre takes no value, and every other line
  // must be name=value.
  quorvane::cli::ImportSettings settings;
  while (!lines.empty()) {
    const std::size_t end = lines.find('\n');
    const std::string_view line = lines.substr(0, end);
    lines = end == std::string_view::npos ? std::string_view() : lines.substr(end + 1);
    if (line.empty()) continue;
    if (line == quorvane::cli::kCentreOption) {
      settings.centre = true;
      continue;
    }
    const std::size_t equals = line.find('=');
    const std::string_view name = line.substr(0, equals);
    bool known = false;
    for (const auto& option : quorvane::cli::kImportTextOptions) {
      // A known name without "=" does not match, so "--delimiter" alone is refused as unknown; a
      // repeated name keeps its last value.
      if (name == option.name && equals != std::string_view::npos) {
        settings.texts[option.setting] = std::string(line.substr(equals + 1));
        known = true;
      }
    }
    if (!known) {
      // Stops at the first bad line, and the settings gathered so far are discarded with it.
      problem = "unknown import option '" + std::string(name) + "'";
      return std::nullopt;
    }
  }
  return settings;
}

const quorvane::Curve& CurveOf(const QvWorkspace* workspace, int curve) {
  // Curve 0 is the first series; any other number, not just 1, selects the second.
  return workspace->workspace.workspace().CurveOf(curve == 0 ? CurveId::kSeries1
                                                             : CurveId::kSeries2);
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE QvWorkspace* qv_workspace_create(const char* separator, std::size_t size) {
  // The separator setting picks the number format used for parsing and showing numbers; the slot
  // starts empty.
  return new QvWorkspace{quorvane::wasm::WasmWorkspace(
                             quorvane::NumberFormat::FromLocaleSetting(Bytes(separator, size))),
                         {}};
}

EMSCRIPTEN_KEEPALIVE void qv_workspace_destroy(QvWorkspace* workspace) { delete workspace; }

EMSCRIPTEN_KEEPALIVE const char* qv_text_data(const QvWorkspace* workspace) {
  // Read together with qv_text_size, which gives the length without scanning for a terminator.
  return workspace->text.data();
}

EMSCRIPTEN_KEEPALIVE std::size_t qv_text_size(const QvWorkspace* workspace) {
  return workspace->text.size();
}

EMSCRIPTEN_KEEPALIVE std::int32_t qv_row_count(const QvWorkspace* workspace) {
  return workspace->workspace.workspace().RowCount();
}

EMSCRIPTEN_KEEPALIVE int qv_set_row_count(QvWorkspace* workspace, std::int32_t row_count) {
  // Returns 0 with the reason in the slot when SetRowCount throws.
  return Guarded(workspace, [&] { workspace->workspace.workspace().SetRowCount(row_count); });
}

EMSCRIPTEN_KEEPALIVE const char* qv_cell_text(QvWorkspace* workspace, int column,
                                              std::int32_t row) {
  return Slot(workspace, workspace->workspace.workspace().CellText(column, row));
}

EMSCRIPTEN_KEEPALIVE int qv_set_cell_text(QvWorkspace* workspace, int column, std::int32_t row,
                                          const char* text, std::size_t size) {
  return Guarded(workspace, [&] {
    workspace->workspace.workspace().SetCellText(column, row, Bytes(text, size));
  });
}

EMSCRIPTEN_KEEPALIVE const char* qv_field_text(QvWorkspace* workspace, int field) {
  // The integer is cast straight to Field, so JavaScript must pass the enumerator's numeric value.
  return Slot(workspace, workspace->workspace.workspace().FieldText(static_cast<Field>(field)));
}

EMSCRIPTEN_KEEPALIVE void qv_set_field_text(QvWorkspace* workspace, int field, const char* text,
                                            std::size_t size) {
  workspace->workspace.workspace().SetFieldText(static_cast<Field>(field), Bytes(text, size));
}

EMSCRIPTEN_KEEPALIVE int qv_load(QvWorkspace* workspace, const char* bytes, std::size_t size,
                                 const char* name, std::size_t name_size) {
  return Outcome(workspace, workspace->workspace.Load(Bytes(bytes, size), Bytes(name, name_size)));
}

EMSCRIPTEN_KEEPALIVE int qv_draw(QvWorkspace* workspace) {
  return Outcome(workspace, workspace->workspace.Draw());
}

EMSCRIPTEN_KEEPALIVE int qv_import(QvWorkspace* workspace, const char* bytes, std::size_t size,
                                   const char* name, std::size_t name_size, const char* options,
                                   std::size_t options_size) {
  std::string problem;
  // Options are checked before the bytes are used: an unknown option returns 0 with its problem in
  // the slot, and the import is not attempted.
  const auto settings = ImportSettingsOf(Bytes(options, options_size), problem);
  if (!settings) {
    Slot(workspace, problem);
    return 0;
  }
  return Outcome(workspace, workspace->workspace.Import(Bytes(bytes, size), Bytes(name, name_size),
                                                        *settings));
}

EMSCRIPTEN_KEEPALIVE void qv_import_report(QvWorkspace* workspace) {
  Slot(workspace, workspace->workspace.import_report_json());
}

EMSCRIPTEN_KEEPALIVE int qv_calms(QvWorkspace* workspace) {
  return Outcome(workspace, workspace->workspace.CalMS());
}

EMSCRIPTEN_KEEPALIVE int qv_calhs(QvWorkspace* workspace) {
  return Outcome(workspace, workspace->workspace.CalHS());
}

EMSCRIPTEN_KEEPALIVE const double* qv_curve_points(const QvWorkspace* workspace, int curve) {
  const auto& points = CurveOf(workspace, curve).points();
  // Null when the curve has no points; otherwise the address of the first point's x, with
  // qv_curve_point_count giving the length in points.
  return points.empty() ? nullptr : &points.front().x;
}

EMSCRIPTEN_KEEPALIVE std::size_t qv_curve_point_count(const QvWorkspace* workspace, int curve) {
  return CurveOf(workspace, curve).points().size();
}

EMSCRIPTEN_KEEPALIVE const char* qv_clipboard_text(const QvWorkspace* workspace) {
  // Points into the workspace's clipboard text rather than the slot; pair with qv_clipboard_size.
  return workspace->workspace.workspace().clipboard_text().data();
}

EMSCRIPTEN_KEEPALIVE std::size_t qv_clipboard_size(const QvWorkspace* workspace) {
  return workspace->workspace.workspace().clipboard_text().size();
}

EMSCRIPTEN_KEEPALIVE int qv_set_quantity(QvWorkspace* workspace, const char* word,
                                         std::size_t size) {
  const std::optional<quorvane::ProfileQuantity> quantity =
      quorvane::QuantityFromWord(Bytes(word, size));
  // An unknown word returns 0 and leaves the quantity as it was.
  if (!quantity) return 0;
  workspace->workspace.SetQuantity(*quantity);
  return 1;
}

EMSCRIPTEN_KEEPALIVE int qv_set_language(QvWorkspace* workspace, const char* code,
                                         std::size_t size) {
  const std::string_view text = Bytes(code, size);
  // An empty code selects the as-always language; an unrecognised code returns 0 and changes
  // nothing.
  if (text.empty()) {
    workspace->workspace.SetLanguage(quorvane::Language::kAsAlways);
    return 1;
  }
  const std::optional<quorvane::Language> language = quorvane::LanguageFromCode(text);
  if (!language) return 0;
  workspace->workspace.SetLanguage(*language);
  return 1;
}

EMSCRIPTEN_KEEPALIVE void qv_set_rotation_time(QvWorkspace* workspace, const char* text,
                                               std::size_t size) {
  // A null pointer clears the rotation time, while a non-null pointer with size 0 sets it to an
  // empty text.
  workspace->workspace.SetRotationTime(
      text == nullptr ? std::nullopt : std::optional<std::string>(Bytes(text, size)));
}

EMSCRIPTEN_KEEPALIVE void qv_readouts_json(QvWorkspace* workspace) {
  Slot(workspace, workspace->workspace.ReadoutsJson());
}

EMSCRIPTEN_KEEPALIVE void qv_shown_readouts_json(QvWorkspace* workspace) {
  Slot(workspace, workspace->workspace.ShownReadoutsJson());
}

EMSCRIPTEN_KEEPALIVE int qv_profile_table_file_text(QvWorkspace* workspace) {
  std::optional<std::string> text = workspace->workspace.ProfileTableFileText();
  // No text counts as failure: the slot gets the error box's text and the call returns 0.
  if (!text) return Outcome(workspace, false);
  Slot(workspace, std::move(*text));
  return 1;
}

EMSCRIPTEN_KEEPALIVE void qv_accumulated_profile_csv(QvWorkspace* workspace) {
  Slot(workspace, workspace->workspace.AccumulatedProfileCsv());
}

EMSCRIPTEN_KEEPALIVE void qv_last_action(QvWorkspace* workspace) {
  Slot(workspace, workspace->workspace.LastActionJson());
}

EMSCRIPTEN_KEEPALIVE void qv_approach_curve(QvWorkspace* workspace, int point_count) {
  Slot(workspace, workspace->workspace.ApproachCurveJson(point_count));
}

EMSCRIPTEN_KEEPALIVE void qv_readout_catalogue(QvWorkspace* workspace) {
  // Static, so the catalogue JSON does not depend on this workspace's state; the workspace only
  // supplies the slot.
  Slot(workspace, quorvane::wasm::WasmWorkspace::ReadoutCatalogueJson());
}

EMSCRIPTEN_KEEPALIVE void qv_number_text(QvWorkspace* workspace, double value) {
  Slot(workspace, workspace->workspace.NumberText(value));
}

EMSCRIPTEN_KEEPALIVE void qv_short_number_text(QvWorkspace* workspace, double value) {
  Slot(workspace, workspace->workspace.ShortNumberText(value));
}

EMSCRIPTEN_KEEPALIVE int qv_parse_number(QvWorkspace* workspace, const char* text,
                                         std::size_t size) {
  const std::optional<double> value = workspace->workspace.ParseNumber(Bytes(text, size));
  if (!value) return 0;
  // A failed parse leaves the previous number in place, so qv_number_value is meaningful only
  // after a 1.
  workspace->number = *value;
  return 1;
}

EMSCRIPTEN_KEEPALIVE double qv_number_value(const QvWorkspace* workspace) {
  return workspace->number;
}

EMSCRIPTEN_KEEPALIVE void qv_set_decimal_separator(QvWorkspace* workspace, const char* separator,
                                                   std::size_t size) {
  // Uses the same conversion as qv_workspace_create, so a later separator change matches a
  // workspace created with it.
  workspace->workspace.SetNumberFormat(
      quorvane::NumberFormat::FromLocaleSetting(Bytes(separator, size)));
}

EMSCRIPTEN_KEEPALIVE void qv_clipboard_refused(QvWorkspace* workspace) {
  Slot(workspace, workspace->workspace.ClipboardRefusedText());
}

}  // extern "C"
