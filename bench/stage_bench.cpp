// Benchmarks of the stage: building the stage scene from its file, and one frame of the running stage, with their
// baselines: reading and parsing the same file alone, and a frame of an empty scene.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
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

// The least a load must do: read the file and parse its JSON.
void BM_ParseStageSceneFile(benchmark::State& state) {
  for (auto _ : state) {
    std::ifstream in(std::string(ER_SOURCE_DIR) + "/data/scenes/Stage1Scene.json");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    benchmark::DoNotOptimize(nlohmann::json::parse(text, nullptr, false, true));
  }
}
BENCHMARK(BM_ParseStageSceneFile)->Unit(benchmark::kMillisecond);

void BM_StageFrame(benchmark::State& state) {
  prepare();
  auto& e = er::Engine::get();
  e.loadSceneNow("Stage1Scene");
  e.stepFor(3);  // past the start-up fade
  for (auto _ : state) e.step();
  er::ResetProcess();
}
BENCHMARK(BM_StageFrame)->Unit(benchmark::kMicrosecond);

// A frame of the engine with nothing in the scene: the frame loop's own cost.
void BM_EmptySceneFrame(benchmark::State& state) {
  prepare();
  std::vector<std::string> errors;
  auto& e = er::Engine::get();
  e.setScene("Empty", er::LoadSceneText(R"({"objects": []})", "Empty.json", errors));
  e.step();
  for (auto _ : state) e.step();
  er::ResetProcess();
}
BENCHMARK(BM_EmptySceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
