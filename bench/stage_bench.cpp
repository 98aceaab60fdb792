// Benchmarks of the stage: building the stage scene from its file, and one frame of the running stage.
#include <benchmark/benchmark.h>

#include <vector>

#include "game/register_game.h"
#include "platform/engine.h"
#include "platform/process_state.h"
#include "platform/scene_loader.h"

namespace {

void prepare() {
  er::RegisterGame();
  er::ResetProcess();
  auto& e = er::Engine::get();
  e.setDataDir(std::string(ER_SOURCE_DIR) + "/data");
  e.setPrefs(std::make_unique<er::MemoryPrefsStore>());
  e.trace().clearSinks();
  e.trace().setKeep(false);
}

void BM_LoadStageScene(benchmark::State& state) {
  prepare();
  for (auto _ : state) {
    std::vector<std::string> errors;
    benchmark::DoNotOptimize(er::Engine::get().loadSceneNow("Stage1Scene", &errors));
  }
  er::ResetProcess();
}
BENCHMARK(BM_LoadStageScene)->Unit(benchmark::kMillisecond);

void BM_StageFrame(benchmark::State& state) {
  prepare();
  auto& e = er::Engine::get();
  e.loadSceneNow("Stage1Scene");
  e.stepFor(3);  // past the start-up fade
  for (auto _ : state) e.step();
  er::ResetProcess();
}
BENCHMARK(BM_StageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
