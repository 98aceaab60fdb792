// Benchmarks of the locks: one frame of the test stage that holds all 24 locks, and the 24 judges' checks alone.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/camera_manager.h"
#include "game/register_game.h"
#include "locks/lock_judge.h"
#include "platform/engine.h"
#include "platform/process_state.h"

namespace {

// The test stage, started, with the player on the choke box's view (where that judge compares its dials).
void prepareLocksStage() {
  er::RegisterGame();
  er::ResetProcess();
  auto& e = er::Engine::get();
  e.setDataDir(std::string(ER_SOURCE_DIR) + "/tests/locks/fixtures");
  e.setPrefs(std::make_unique<er::MemoryPrefsStore>());
  e.trace().clearSinks();
  e.trace().setKeep(false);
  e.loadSceneNow("LocksFixture");
  e.step();
  er::CameraManager::Instance()->ShowView("1_7", "goto");
  e.step();
}

std::vector<er::LockJudge*> judges() {
  std::vector<er::LockJudge*> out;
  er::ForEachObject(*er::Engine::get().sceneRoot(), [&](er::SceneObject& o) {
    for (auto& c : o.components())
      if (auto* j = dynamic_cast<er::LockJudge*>(c.get())) out.push_back(j);
  });
  return out;
}

void BM_LocksStageFrame(benchmark::State& state) {
  prepareLocksStage();
  for (auto _ : state) er::Engine::get().step();
  er::ResetProcess();
}
BENCHMARK(BM_LocksStageFrame)->Unit(benchmark::kMicrosecond);

void BM_TwentyFourJudges(benchmark::State& state) {
  prepareLocksStage();
  const auto all = judges();
  if (all.size() != 24) state.SkipWithError("the test stage does not hold 24 judges");
  for (auto _ : state)
    for (er::LockJudge* j : all) j->Update();
  er::ResetProcess();
}
BENCHMARK(BM_TwentyFourJudges)->Unit(benchmark::kNanosecond);

}  // namespace
