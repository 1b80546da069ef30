// The C functions that the JavaScript module (quorvane.js) calls: one
// workspace per handle, texts in as (pointer, length) bytes that the caller
// owns, texts out as a pointer into WebAssembly memory whose length
// qv_text_size gives, valid until the next call on the same handle. Arrays
// out (the curves) are pointers into the workspace's own storage, valid until
// the next action or edit. Nothing here throws: an action returns 1 when it
// ended without an error, 0 with the error box's text in the text slot; a
// setter returns 1, or 0 with the reason in the slot (out of memory).
//
//   QvWorkspace* w = qv_workspace_create(".", 1);
//   qv_load(w, bytes, n, "a.txt", 5)          -> 1
//   qv_field_text(w, 5) / qv_text_size(w)      -> "24.6", 4   (EditMax)
//   qv_curve_points(w, 0), qv_curve_point_count(w, 0)  -> x0, y0, x1, y1, ...
//   qv_workspace_destroy(w);
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

struct QvWorkspace;

// A workspace with the window's starting texts, reading and writing numbers
// with this decimal separator (one UTF-8 character; "." when empty).
QvWorkspace* qv_workspace_create(const char* separator, std::size_t size);
void qv_workspace_destroy(QvWorkspace* workspace);

// The text slot: what the last call that returns a text put there.
const char* qv_text_data(const QvWorkspace* workspace);
std::size_t qv_text_size(const QvWorkspace* workspace);

// The profile table. Columns 0 to 2, rows from 0; the row count at least 1.
std::int32_t qv_row_count(const QvWorkspace* workspace);
int qv_set_row_count(QvWorkspace* workspace, std::int32_t row_count);
const char* qv_cell_text(QvWorkspace* workspace, int column, std::int32_t row);
int qv_set_cell_text(QvWorkspace* workspace, int column, std::int32_t row, const char* text,
                     std::size_t size);

// The fields, numbered as Field: 0 Edit1, 1 EditSW, 2 EditSN, 3 EditBP,
// 4 EditnRot, 5 EditMax, 6 EditFWHM.
const char* qv_field_text(QvWorkspace* workspace, int field);
void qv_set_field_text(QvWorkspace* workspace, int field, const char* text, std::size_t size);

// The actions: 1 without an error, 0 with the error box's text in the slot.
int qv_load(QvWorkspace* workspace, const char* bytes, std::size_t size, const char* name,
            std::size_t name_size);
int qv_draw(QvWorkspace* workspace);
// The import, with its options as quorvane-calc import's: `options` holds
// "--name=text" lines separated by LF ("--delimiter=;", "--centre"). Into
// the slot afterwards with qv_import_report: its report as JSON.
int qv_import(QvWorkspace* workspace, const char* bytes, std::size_t size, const char* name,
              std::size_t name_size, const char* options, std::size_t options_size);
void qv_import_report(QvWorkspace* workspace);
int qv_calms(QvWorkspace* workspace);
int qv_calhs(QvWorkspace* workspace);

// A curve's points, x and y side by side: 0 Series1, 1 Series2.
const double* qv_curve_points(const QvWorkspace* workspace, int curve);
std::size_t qv_curve_point_count(const QvWorkspace* workspace, int curve);

// The clipboard text, in place (not through the slot).
const char* qv_clipboard_text(const QvWorkspace* workspace);
std::size_t qv_clipboard_size(const QvWorkspace* workspace);

// The readouts' settings: the quantity by its command-line word ("rate",
// "dose", "relative"; 0 for any other word), the rotation time's text (or
// none for a null text).
int qv_set_quantity(QvWorkspace* workspace, const char* word, std::size_t size);
void qv_set_rotation_time(QvWorkspace* workspace, const char* text, std::size_t size);
// The language of the error box's text: "en", "ja", or "" for the texts as
// always (Japanese messages, no line saying where); 0 for any other code.
int qv_set_language(QvWorkspace* workspace, const char* code, std::size_t size);

// Into the slot: the readouts as quorvane-calc --json writes them (and the
// same for the curves the chart shows, WasmWorkspace::ShownReadoutsJson); the table
// as a profile file (0: refused, the reason in the slot); the last
// accumulated profile as CSV.
void qv_readouts_json(QvWorkspace* workspace);
void qv_shown_readouts_json(QvWorkspace* workspace);
int qv_profile_table_file_text(QvWorkspace* workspace);
void qv_accumulated_profile_csv(QvWorkspace* workspace);

// Into the slot: what the last action did (WasmWorkspace::LastActionJson);
// the approach to equilibrium of the measured profile at `point_count`
// lengths; every readout's section, key, name and definition.
void qv_last_action(QvWorkspace* workspace);
void qv_approach_curve(QvWorkspace* workspace, int point_count);
void qv_readout_catalogue(QvWorkspace* workspace);

// Numbers in the workspace's separator: the number text of a value (into the
// slot), and its short text of 6 significant digits that the readouts panel
// and the report show (31.8092349774946 -> "31.8092"); number(t) of a text
// (1 and the value for qv_number_value, or 0 where it is no number); a new
// separator for everything after.
void qv_number_text(QvWorkspace* workspace, double value);
void qv_short_number_text(QvWorkspace* workspace, double value);
int qv_parse_number(QvWorkspace* workspace, const char* text, std::size_t size);
double qv_number_value(const QvWorkspace* workspace);
void qv_set_decimal_separator(QvWorkspace* workspace, const char* separator, std::size_t size);

// Into the slot: the error box's text for a clipboard that refused the text.
void qv_clipboard_refused(QvWorkspace* workspace);

}  // extern "C"
