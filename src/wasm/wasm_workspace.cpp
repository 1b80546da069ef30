#include "wasm/wasm_workspace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <exception>
#include <new>
#include <utility>

#include "accumulation/profile_csv.h"
#include "accumulation/scan_actions.h"
#include "analysis/draw_measured_profile.h"
#include "cli/readout_output.h"
#include "errors/error.h"
#include "errors/error_box_text.h"
#include "profile_io/load_profile_file.h"
#include "profile_io/save_profile_table.h"
#include "readouts/accumulated_readouts.h"
#include "readouts/dose_readouts.h"
#include "readouts/measured_readouts.h"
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
  try {
    action();
    return true;
  } catch (const Error& error) {
    error_box_text_ = ErrorBoxText(error.message());
  } catch (const std::bad_alloc&) {
    error_box_text_ = ErrorBoxText("out of memory");
  } catch (const std::exception& failure) {
    error_box_text_ = ErrorBoxText(failure.what());
  }
  return false;
}

bool WasmWorkspace::Load(std::string_view bytes, std::string_view name) {
  if (name.empty()) return true;
  return Run([&] {
    const LoadedBytes file(bytes);
    measured_.reset();
    struct ShowName {
      MemoryWorkspace& workspace;
      std::string_view name;
      ~ShowName() { workspace.SetFieldText(Field::kEdit1, name); }
    } show_name{workspace_, name};
    measured_ = LoadProfileFile(workspace_, file.path());
  });
}

bool WasmWorkspace::Draw() {
  measured_.reset();
  return Run([&] { measured_ = DrawMeasuredProfile(workspace_); });
}

bool WasmWorkspace::CalMS() {
  accumulated_.reset();
  return Run([&] { accumulated_ = RunMultipleScanAction(workspace_); });
}

bool WasmWorkspace::CalHS() {
  accumulated_.reset();
  return Run([&] { accumulated_ = RunHelicalScanAction(workspace_); });
}

std::string WasmWorkspace::ReadoutsJson() const {
  const NumberFormat& format = workspace_.number_format();
  cli::ReadoutTables tables;
  tables.measured =
      MeasuredReadouts(measured_.value_or(MeasuredProfile{}), workspace_.FieldText(Field::kEditSW),
                       workspace_.FieldText(Field::kEditSN), workspace_.FieldText(Field::kEditBP),
                       format, quantity_);
  if (accumulated_) tables.accumulated = AccumulatedReadouts(*accumulated_, quantity_);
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

}  // namespace quorvane::wasm
