// Test fixture: a fresh game process per test, scenes from inline JSON or data/, and the trace to read.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/register_game.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/process_state.h"
#include "platform/scene_loader.h"
#include "sim/simulator.h"

namespace er::testing {

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGame();
    ResetProcess();
    auto& e = Engine::get();
    e.setPrefs(std::make_unique<MemoryPrefsStore>());
    e.setSettingsStore(std::make_unique<MemoryPrefsStore>());
    e.setDataDir(std::string(ER_SOURCE_DIR) + "/data");
    e.setDeviceLanguage("en");
    e.trace().clear();
    e.trace().clearSinks();
  }
  void TearDown() override { ResetProcess(); }

  Engine& engine() { return Engine::get(); }
  PrefsStore& prefs() { return Engine::get().prefs(); }

  // Builds a scene from JSON text (the "objects" list of a scene file); fails the test on any error.
  void LoadSceneText(const std::string& json, const std::string& name = "Fixture") {
    std::vector<std::string> errors;
    auto root = er::LoadSceneText(json, name + ".json", errors);
    for (auto& err : errors) ADD_FAILURE() << err;
    ASSERT_TRUE(root);
    engine().setScene(name, std::move(root));
  }
  // Loads a scene file of the game's data folder.
  void LoadDataScene(const std::string& name) {
    std::vector<std::string> errors;
    bool ok = engine().loadSceneNow(name, &errors);
    for (auto& err : errors) ADD_FAILURE() << err;
    ASSERT_TRUE(ok);
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine().step();
  }
  void WaitSeconds(double s) { engine().stepFor(s); }
  // A player's tap: the click and the pointer press arrive with the next frame, which runs.
  void Tap(const std::string& name) {
    SceneObject* o = Find(name);
    ASSERT_NE(o, nullptr) << "no object " << name;
    engine().queueClick(o, name);
    Input::pressNextFrame();
    engine().step();
  }
  void Press() {
    Input::pressNextFrame();
    engine().step();
  }
  SceneObject* Find(const std::string& name) {
    std::string msg;
    SceneObject* o = ResolveObjectName(name, msg);
    if (!o) ADD_FAILURE() << msg;
    return o;
  }

  // Trace lines ("0.500 se CorrectSound") of one kind, or all.
  std::vector<std::string> TraceLines(const std::string& kind = "") const {
    std::vector<std::string> out;
    for (auto& e : Engine::get().trace().events())
      if (kind.empty() || e.kind == kind) out.push_back(e.line());
    return out;
  }
  // Trace texts of one kind, without times ("CorrectSound").
  std::vector<std::string> TraceTexts(const std::string& kind) const {
    std::vector<std::string> out;
    for (auto& e : Engine::get().trace().events())
      if (e.kind == kind) out.push_back(e.text);
    return out;
  }
  // Game time of the first event of a kind and text, or -1.
  double TimeOf(const std::string& kind, const std::string& text) const {
    for (auto& e : Engine::get().trace().events())
      if (e.kind == kind && e.text == text) return e.time;
    return -1;
  }
};

}  // namespace er::testing
