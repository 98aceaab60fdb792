// Scene changes: immediate loads switch after the frame, asynchronous ones when loading is done; kept objects survive.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/game_test.h"

namespace er {
namespace {

namespace fs = std::filesystem;

// Writes two tiny scenes to a scratch folder, points the engine at it and steps through immediate,
// asynchronous and failing loads frame by frame. Both scenes hold a Keeper, so that a switch
// brings a second copy of an object that is already being kept.
class SceneSwitchTest : public testing::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The process id keeps test programs running side by side out of each other's folder.
    dir = fs::temp_directory_path() / ("er-scenes-" + std::to_string(::getpid()));
    fs::create_directories(dir / "scenes");
    std::ofstream(dir / "scenes" / "A.json") << R"({"objects": [{"name": "InA"},
      {"name": "Keeper", "components": [{"type": "LocalizationController"}]}]})";
    std::ofstream(dir / "scenes" / "B.json") << R"({"objects": [{"name": "InB"},
      {"name": "Keeper", "components": [{"type": "LocalizationController"}]}]})";
    engine().setDataDir(dir.string());
  }
  void TearDown() override {
    GameTest::TearDown();
    fs::remove_all(dir);
  }
  fs::path dir;
};

TEST_F(SceneSwitchTest, ImmediateLoadSwitchesAtTheEndOfTheFrameAndKeepsKeptObjects) {
  ASSERT_TRUE(engine().loadSceneNow("A"));
  Step();
  engine().LoadScene("B");
  EXPECT_EQ(engine().sceneName(), "A");
  Step();
  EXPECT_EQ(engine().sceneName(), "B");
  EXPECT_NE(engine().find("InB"), nullptr);
  EXPECT_EQ(engine().find("InA"), nullptr);
  // The first controller lives on among the kept objects; the new scene's copy destroyed itself.
  Step();
  // Both trees are counted, because a second Keeper left in the new scene would be as wrong as two
  // kept ones.
  int keepers = 0;
  ForEachObject(*engine().keepRoot(), [&](SceneObject& o) { keepers += o.name() == "Keeper"; });
  ForEachObject(*engine().sceneRoot(), [&](SceneObject& o) { keepers += o.name() == "Keeper"; });
  EXPECT_EQ(keepers, 1);
}

TEST_F(SceneSwitchTest, AsyncLoadReportsProgressAndSwitchesWhenDone) {
  ASSERT_TRUE(engine().loadSceneNow("A"));
  AsyncLoad* op = engine().LoadSceneAsync("B");
  float last = op->progress;
  int frames = 0;
  // The limit of 100 frames turns a load that never ends into a failed isDone check. The name is
  // tested before each step, so B may only appear in the step that also sets isDone.
  while (!op->isDone && frames < 100) {
    EXPECT_EQ(engine().sceneName(), "A");
    Step();
    ++frames;
    EXPECT_GE(op->progress, last);
    last = op->progress;
  }
  // The handle is still read after the switch, so the engine has to keep it alive past the end of
  // the load.
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1);
  EXPECT_EQ(engine().sceneName(), "B");
  EXPECT_GT(frames, 1);
  EXPECT_EQ(TraceTexts("load"), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(TraceTexts("scene"), (std::vector<std::string>{"A", "B"}));
}

TEST_F(SceneSwitchTest, AMissingSceneIsLoggedAndTheGameGoesOn) {
  ASSERT_TRUE(engine().loadSceneNow("A"));
  engine().LoadScene("Nowhere");
  Step();
  EXPECT_EQ(engine().sceneName(), "A");
  auto logs = TraceTexts("log");
  ASSERT_FALSE(logs.empty());
  EXPECT_NE(logs.back().find("Nowhere"), std::string::npos);
}

}  // namespace
}  // namespace er
