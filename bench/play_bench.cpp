// Benchmarks of whole play: the walkthrough script in the simulator against real time, random play, and the
// peak memory of a process that plays the game.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "sim/random_player.h"
#include "sim/simulator.h"

namespace {

const std::string kData = std::string(ER_SOURCE_DIR) + "/data";

// The walkthrough once the game has one; until then the demo tour stands in, and the label says so.
std::string ScriptFile() {
  const std::string walk = kData + "/walkthrough.sim";
  return std::filesystem::exists(walk) ? walk : kData + "/demo.sim";
}

void BM_WalkthroughInSimulator(benchmark::State& state) {
  const std::string file = ScriptFile();
  std::ifstream in(file);
  std::vector<std::string> lines;
  // Dumps only print; they are left out so that the figure is the game's.
  for (std::string l; std::getline(in, l);)
    if (l.rfind("dump", 0) != 0) lines.push_back(l);
  double gameSeconds = 0, realSeconds = 0;
  for (auto _ : state) {
    er::SimOptions o;
    o.dataDir = kData;
    o.echoTrace = false;
    er::Simulator sim(o);
    er::Engine::get().trace().setKeep(false);
    const auto t0 = std::chrono::steady_clock::now();
    // A restart in the script ends this run: the process would start again from there.
    int rc = sim.runLines(lines, 0, nullptr);
    realSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    gameSeconds += er::Engine::get().time();
    er::Engine::get().trace().setKeep(true);
    if (rc > 0) return state.SkipWithError("the script failed");
  }
  state.counters["game_s"] = gameSeconds / double(state.iterations());
  state.counters["x_real_time"] = gameSeconds / realSeconds;
  state.SetLabel(std::filesystem::path(file).filename().string());
}
BENCHMARK(BM_WalkthroughInSimulator)->Unit(benchmark::kMillisecond);

void BM_RandomPlay(benchmark::State& state) {
  long events = 0, frames = 0;
  for (auto _ : state) {
    er::RandomPlayOptions o;
    o.seed = 1;
    o.events = state.range(0);
    o.dataDir = kData;
    const er::RandomPlayResult r = er::PlayRandomly(o);
    events += r.events;
    frames += r.frames;
    if (!r.violations.empty()) return state.SkipWithError(r.violations.front().c_str());
  }
  state.counters["events_per_s"] = benchmark::Counter(double(events), benchmark::Counter::kIsRate);
  state.counters["frames_per_s"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RandomPlay)->Arg(20000)->Unit(benchmark::kMillisecond);

// In a child of its own, so the figure is that of playing the game and not of the benchmarks run before.
void BM_PeakMemoryOfPlay(benchmark::State& state) {
  double peakMb = 0;
  for (auto _ : state) {
    pid_t pid = fork();
    if (pid == 0) {
      er::RandomPlayOptions o;
      o.events = state.range(0);
      o.dataDir = kData;
      _exit(er::PlayRandomly(o).violations.empty() ? 0 : 1);
    }
    int status = 0;
    struct rusage use {};
    wait4(pid, &status, 0, &use);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return state.SkipWithError("the playing child failed");
    peakMb = std::max(peakMb, double(use.ru_maxrss) / 1024.0);  // kilobytes on Linux
  }
  state.counters["peak_MB"] = peakMb;
}
BENCHMARK(BM_PeakMemoryOfPlay)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
