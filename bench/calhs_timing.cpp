// "CalHS" at its worst case (64 x 0.5 mm, 1025 points, pitch 0.95657 over
// 160 rotations: T = 48 976, 50 001 samples), timed by hand, the same way on
// every build: scripts/bench-wasm runs it built to WebAssembly under Node,
// natively with the software extended format and natively with the x87
// unit. Times the accumulation alone and the whole action without a window
// (accumulation, measurement, centring, curve, profile text), as
// quorvane_bench does; Google Benchmark is not built for WebAssembly. A
// warm-up, then `runs` runs of each (default 30, or the first argument), on
// the wall clock (performance.now under Node). Prints one line per
// benchmark: name, median ms, fastest ms, runs; then the profile text's
// length and FNV-1a checksum, the same on every build. With "--profile" it
// prints the single-rotation profile as a file instead, for timing the same
// action through the JavaScript module (bench/module_calhs_timing.mjs).
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "accumulation/accumulation_workspace.h"
#include "accumulation/helical_scan.h"
#include "accumulation/scan_actions.h"
#include "accumulation/superposition.h"
#include "bench_inputs.h"

namespace quorvane::bench {
namespace {

struct Timing {
  double median_ms;
  double fastest_ms;
};

Timing TimeRuns(const std::function<void()>& run, int runs) {
  run();  // warm-up: memory touched, code compiled by the engine's top tier
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    run();
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    times.push_back(elapsed.count());
  }
  std::sort(times.begin(), times.end());
  return {times[times.size() / 2], times.front()};
}

void Print(const char* name, Timing timing, int runs) {
  std::printf("%s\t%.3f\t%.3f\t%d\n", name, timing.median_ms, timing.fastest_ms, runs);
}

std::uint64_t Fnv1a(const std::string& text) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  return hash;
}

}  // namespace
}  // namespace quorvane::bench

int main(int argc, char** argv) {
  using namespace quorvane;
  using namespace quorvane::bench;
  if (argc > 1 && std::string(argv[1]) == "--profile") {
    std::fputs(ProfileFileText().c_str(), stdout);
    return 0;
  }
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;

  const MemoryWorkspace accumulation_input = ScanWorkspace(kHelicalWorstCase);
  const auto accumulation = std::make_unique<AccumulationWorkspace>();
  Print(
      "CalHS_T48976/accumulation",
      TimeRuns([&] { AccumulateHelicalScan(accumulation_input, *accumulation, Superpose); }, runs),
      runs);

  MemoryWorkspace workspace = ScanWorkspace(kHelicalWorstCase);
  Print("CalHS_T48976/action", TimeRuns([&] { RunHelicalScanAction(workspace); }, runs), runs);
  std::printf("profile_text\t%zu bytes\tfnv1a %016llx\n", workspace.clipboard_text().size(),
              static_cast<unsigned long long>(Fnv1a(workspace.clipboard_text())));
  return 0;
}
