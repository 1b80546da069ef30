#include "wasm/wasm_workspace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <exception>
#include <new>
#include <utility>

#include <nlohmann/json.hpp>

#include "accumulation/profile_csv.h"
#include "accumulation/scan_actions.h"
#include "analysis/draw_measured_profile.h"
#include "cli/import_report_output.h"
#include "cli/json_text.h"
#include "cli/readout_output.h"
#include "errors/error.h"
#include "errors/error_box_text.h"
#include "errors/message.h"
#include "import/import_profile.h"
#include "import/imported_table.h"
#include "numbers/number_parse.h"
#include "numbers/number_text.h"
#include "numbers/short_number_text.h"
#include "profile_io/load_profile_file.h"
#include "profile_io/save_profile_table.h"
#include "readouts/accumulated_readouts.h"
#include "readouts/dose_readouts.h"
#include "readouts/equilibrium_approach.h"
#include "readouts/measured_readouts.h"
#include "readouts/readout_catalogue.h"
#include "workspace/field.h"

namespace quorvane::wasm {
namespace {

// The bytes as a file the loader can open: in the browser a file of
// Emscripten's memory file system, under Node and natively a real one in
// TMPDIR (or /tmp), removed when the load is done.
class LoadedBytes {
 public:
  explicit LoadedBytes(std::string_view bytes) {
    const char* folder = std::getenv("TMPDIR");
    path_ = std::string(folder != nullptr && *folder != '\0' ? folder : "/tmp") +
            "/quorvane-load-XXXXXX";
    const int descriptor = ::mkstemp(path_.data());
    if (descriptor < 0) throw std::runtime_error("cannot keep the file's bytes");
    const bool written = WriteAll(descriptor, bytes);
    if (::close(descriptor) != 0 || !written) {
      ::unlink(path_.c_str());
      throw std::runtime_error("cannot keep the file's bytes");
    }
  }
  ~LoadedBytes() { ::unlink(path_.c_str()); }
  LoadedBytes(const LoadedBytes&) = delete;
  LoadedBytes& operator=(const LoadedBytes&) = delete;

  const std::string& path() const { return path_; }

 private:
  static bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
  }

  std::string path_;
};

// Hears from the loader whether the first line was a header line.
class HeaderListener : public LoadObserver {
 public:
  explicit HeaderListener(ActionTrace& trace) : trace_(trace) {}
  void HeaderTested(bool header_line) override { trace_.header_line = header_line; }

 private:
  ActionTrace& trace_;
};

}  // namespace

// The window's starting texts, the beam pitch in the workspace's separator
// ("1,0" where the separator is a comma), so that the first CalMS works.
WasmWorkspace::WasmWorkspace(NumberFormat number_format) : workspace_(std::move(number_format)) {
  for (const Field field : kAllFields) {
    workspace_.SetFieldText(field, StartText(field, workspace_.number_format()));
  }
}

// An action's error ends it and goes to the error box; anything else that
// escapes the core (memory exhausted, a file the loader's copy could not be
// written to) ends it the same way, with its own text.
template <typename Action>
bool WasmWorkspace::Run(Action&& action) {
  error_box_text_.clear();
  workspace_.StartTrace();
  try {
    action();
    return true;
  } catch (const Error& error) {
    error_box_text_ = ErrorBoxText(error, language_);
  } catch (const std::bad_alloc&) {
    error_box_text_ = ErrorBoxText("out of memory");
  } catch (const std::exception& failure) {
    error_box_text_ = ErrorBoxText(failure.what());
  }
  return false;
}

// The output empties Series2 before it adds a point: from then on the
// accumulation is the new one. One that fails before keeps the one before,
// which the curve still shows.
template <typename Accumulation>
bool WasmWorkspace::Accumulate(Accumulation&& accumulation) {
  accumulated_.reset();
  const bool ok = Run([&] { accumulated_ = accumulation(); });
  if (workspace_.trace().series2_emptied) shown_accumulated_ = accumulated_;
  return ok;
}

bool WasmWorkspace::Load(std::string_view bytes, std::string_view name) {
  if (name.empty()) return true;
  measured_.reset();
  const bool ok = Run([&] {
    const LoadedBytes file(bytes);
    struct ShowName {
      MemoryWorkspace& workspace;
      std::string_view name;
      ~ShowName() { workspace.SetFieldText(Field::kEdit1, name); }
    } show_name{workspace_, name};
    HeaderListener listener(workspace_.trace());
    measured_ = LoadProfileFile(workspace_, file.path(), &listener);
  });
  // The draw that ends the load empties Series1 before it reads a cell:
  // from then on the curve shows the new profile, or none.
  if (workspace_.trace().series1_emptied) shown_measured_ = measured_;
  return ok;
}

bool WasmWorkspace::Import(std::string_view bytes, std::string_view name,
                           const cli::ImportSettings& settings) {
  if (name.empty()) return true;
  measured_.reset();
  import_report_json_.clear();
  const bool ok = Run([&] {
    if (const auto problem = cli::ImportSettingsProblem(settings)) throw RefusalError(*problem);
    const NumberFormat& format = workspace_.number_format();
    const ImportedProfile imported =
        ImportProfile(bytes, cli::ToImportOptions(settings, format), format);
    FillTableWithImport(workspace_, imported, name);
    quantity_ = imported.report.units.dose.quantity;
    import_report_json_ = cli::ImportReportJson(std::string(name), imported.report, false);
    measured_ = DrawMeasuredProfile(workspace_);
  });
  if (workspace_.trace().series1_emptied) shown_measured_ = measured_;
  return ok;
}

void WasmWorkspace::SetNumberFormat(NumberFormat number_format) {
  workspace_.set_number_format(std::move(number_format));
}

bool WasmWorkspace::Draw() {
  measured_.reset();
  const bool ok = Run([&] { measured_ = DrawMeasuredProfile(workspace_); });
  shown_measured_ = measured_;
  return ok;
}

bool WasmWorkspace::CalMS() {
  return Accumulate([&] { return RunMultipleScanAction(workspace_); });
}

bool WasmWorkspace::CalHS() {
  return Accumulate([&] { return RunHelicalScanAction(workspace_); });
}

std::string WasmWorkspace::ReadoutsJson() const { return ReadoutsJsonOf(measured_, accumulated_); }

std::string WasmWorkspace::ShownReadoutsJson() const {
  return ReadoutsJsonOf(shown_measured_, shown_accumulated_);
}

std::string WasmWorkspace::ReadoutsJsonOf(
    const std::optional<MeasuredProfile>& measured,
    const std::optional<AccumulationRecord>& accumulated) const {
  const NumberFormat& format = workspace_.number_format();
  cli::ReadoutTables tables;
  tables.measured =
      MeasuredReadouts(measured.value_or(MeasuredProfile{}), workspace_.FieldText(Field::kEditSW),
                       workspace_.FieldText(Field::kEditSN), workspace_.FieldText(Field::kEditBP),
                       format, quantity_);
  if (accumulated) tables.accumulated = AccumulatedReadouts(*accumulated, quantity_);
  // A rotation time turns dose rates into doses per rotation: for a rate
  // profile only (quorvane-calc refuses it with another quantity).
  if (rotation_time_ && quantity_ == ProfileQuantity::kDoseRate) {
    if (const auto seconds = RotationTime(*rotation_time_, format)) {
      tables.dose_measured = DoseReadouts(tables.measured, *seconds);
      if (tables.accumulated) tables.dose_accumulated = DoseReadouts(*tables.accumulated, *seconds);
    }
  }
  return cli::ReadoutJson(workspace_.FieldText(Field::kEdit1), tables);
}

std::optional<std::string> WasmWorkspace::ProfileTableFileText() {
  std::string text;
  if (!Run([&] { text = quorvane::ProfileTableFileText(workspace_); })) return std::nullopt;
  return text;
}

std::string WasmWorkspace::AccumulatedProfileCsv() const {
  return ProfileTextAsCsv(workspace_.clipboard_text(), workspace_.number_format());
}

std::string WasmWorkspace::LastActionJson() const {
  const ActionTrace& trace = workspace_.trace();
  nlohmann::ordered_json json;
  json["header_line"] = trace.header_line.has_value() ? nlohmann::ordered_json(*trace.header_line)
                                                      : nlohmann::ordered_json(nullptr);
  json["cells_written"] = trace.cells_written;
  json["series1_emptied"] = trace.series1_emptied;
  json["series2_emptied"] = trace.series2_emptied;
  json["results_written"] = trace.results_written;
  return cli::JsonText(json);
}

std::string WasmWorkspace::ApproachCurveJson(int point_count) const {
  nlohmann::ordered_json json;
  json["points"] = nlohmann::ordered_json::array();
  json["equilibrium_length"] = nullptr;
  if (!shown_measured_) return cli::JsonText(json);
  for (const ApproachPoint& point : EquilibriumApproachCurve(*shown_measured_, point_count)) {
    json["points"].push_back(point.length_mm);
    json["points"].push_back(point.h);
  }
  if (const auto length = EquilibriumApproachLimits(*shown_measured_).equilibrium_length_98_mm) {
    json["equilibrium_length"] = *length;
  }
  return cli::JsonText(json);
}

std::string WasmWorkspace::NumberText(double value) const {
  return quorvane::NumberText(value, workspace_.number_format());
}

std::string WasmWorkspace::ShortNumberText(double value) const {
  return quorvane::ShortNumberText(value, workspace_.number_format());
}

std::optional<double> WasmWorkspace::ParseNumber(std::string_view text) const {
  try {
    return ParseStoredNumber(text, workspace_.number_format());
  } catch (const Error&) {
    return std::nullopt;
  }
}

std::string WasmWorkspace::ReadoutCatalogueJson() {
  nlohmann::ordered_json entries = nlohmann::ordered_json::array();
  for (const ReadoutEntry& entry : ReadoutCatalogue()) {
    nlohmann::ordered_json json;
    json["section"] = SectionText(entry.section);
    json["key"] = KeyText(entry.key);
    json["name"] = entry.name;
    json["definition"] = entry.definition;
    entries.push_back(std::move(json));
  }
  return cli::JsonText(entries);
}

std::string WasmWorkspace::ClipboardRefusedText() const {
  return ErrorBoxText(MessageText(Say(MessageId::kClipboardOpen), language_));
}

}  // namespace quorvane::wasm
