// The random player: a short seed through the game, the same seed twice, and stages built to break each
// rule it watches.
#include <gtest/gtest.h>

#include <filesystem>

#include "check/checker.h"
#include "core/bool_save_data.h"
#include "core/control_tap_object.h"
#include "platform/registry.h"
#include "platform/temp_folder.h"
#include "sim/random_player.h"
#include "support/game_test.h"

namespace er {
namespace {

// Joins the violations one to a line, so a failed expectation prints what the player actually
// reported.
std::string All(const RandomPlayResult& r) {
  std::string s;
  for (auto& v : r.violations) s += "  " + v + "\n";
  return s;
}

// A run that does nothing would also break no rule, so the later counters prove that the player
// continued saved games, reached the stage, saved and restarted.
TEST(RandomPlayer, AShortSeedThroughTheGameBreaksNoRule) {
  RandomPlayOptions o;
  o.seed = 1;
  o.events = 20000;
  o.restartEvery = 1000;
  o.dataDir = std::string(ER_SOURCE_DIR) + "/data";
  check::CheckOptions c;
  c.dataDir = o.dataDir;
  o.savedGames = check::ReachableSavedGames(c);
  ASSERT_GT(o.savedGames.size(), 43u);
  const RandomPlayResult r = PlayRandomly(o);
  EXPECT_TRUE(r.violations.empty()) << All(r);
  EXPECT_GT(r.savedGamesContinued, 0);
  EXPECT_GT(r.furthestHintStep, 5) << "the saved games should take the player well into the stage";
  EXPECT_EQ(r.events, 20000);
  // The map has no entry for a scene that was never entered, and at() would throw there; the count
  // turns that case into an ordinary failure with a message.
  EXPECT_GT(r.framesInScene.count("Stage1Scene") ? r.framesInScene.at("Stage1Scene") : 0, 0)
      << "the player never got into the stage";
  EXPECT_GT(r.saves, 0);
  EXPECT_GT(r.restarts, 0);
}

// Two runs from equal options must agree in fingerprint, frames and taps. They share one process,
// so state left over from the first run would show up as a difference in the second. The third run
// guards against a seed that is ignored.
TEST(RandomPlayer, TheSameSeedPlaysTheSameGame) {
  RandomPlayOptions o;
  o.events = 3000;
  o.dataDir = std::string(ER_SOURCE_DIR) + "/data";
  o.seed = 5;
  const RandomPlayResult a = PlayRandomly(o), b = PlayRandomly(o);
  o.seed = 6;
  const RandomPlayResult c = PlayRandomly(o);
  EXPECT_EQ(a.fingerprint, b.fingerprint);
  EXPECT_EQ(a.frames, b.frames);
  EXPECT_EQ(a.taps, b.taps);
  EXPECT_NE(a.frames, c.frames) << "another seed should play otherwise";
}

// Buttons that break the rules the player watches, one operation each.
struct RuleBreaker : Component {
  void HoldUI() { ControlTapObject::isOpenUI = true; }
  // Starts an event and never ends it, so the going-on state outlasts whatever time the player
  // allows.
  void EndlessEvent() { ControlTapObject::StartEvent(); }
  void Open() { BoolSaveData::SetBool("openChokeBox", true); }
  void Close() { BoolSaveData::SetBool("openChokeBox", false); }
  // The key has one x more than the real one, so it is saved under a name the game does not know.
  void SaveStray() { BoolSaveData::SetBool("openChokeBoxx", true); }
};

// The parameter is a comma-separated list of RuleBreaker methods, and the pieces of text that must
// turn up among the violations.
class RandomPlayerCatches : public ::testing::TestWithParam<std::pair<const char*, std::vector<std::string>>> {
 protected:
  void SetUp() override {
    // SetUp runs once for each parameter while the registry lasts for the whole process, so the
    // type is registered only the first time.
    if (!Registry::get().find("RuleBreaker"))
      TypeBuilder<RuleBreaker>("RuleBreaker")
          .method("HoldUI", &RuleBreaker::HoldUI)
          .method("EndlessEvent", &RuleBreaker::EndlessEvent)
          .method("Open", &RuleBreaker::Open)
          .method("Close", &RuleBreaker::Close)
          .method("SaveStray", &RuleBreaker::SaveStray)
          .done();
  }
};

TEST_P(RandomPlayerCatches, ARuleBroken) {
  const auto& [operations, expected] = GetParam();
  test::TempFolder dir;
  std::filesystem::create_directories(dir.file("scenes"));
  std::string buttons;
  std::string ops = operations;
  // Cuts the list at its commas and makes one button for each name. For "Open,Close" the first
  // comma is at 4, giving "Open" and a new start of 5; no further comma is found, so the rest is
  // "Close" and start moves to the end. Each fragment opens with a comma because it is appended
  // after the fixed objects of the scene.
  for (size_t start = 0; start < ops.size();) {
    size_t comma = ops.find(',', start);
    std::string op = ops.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    buttons += R"(, {"name": ")" + op + R"(", "button": {"onClick": [{"call": "RuleBreaker.)" + op +
               R"(", "object": "Rules"}]}})";
    start = comma == std::string::npos ? ops.size() : comma + 1;
  }
  test::WriteBytes(dir.file("scenes/Stage1Scene.json"),
                   R"({"objects": [{"name": "Rules", "components": [{"type": "RuleBreaker"}]},
                     {"name": "HintPanel", "active": false},
                     {"name": "Hints", "components": [{"type": "ShowHintPanel", "HintPanel": "HintPanel"}]})" +
                       buttons + "]}");
  RandomPlayOptions o;
  o.events = 400;
  o.dataDir = dir.path();
  // Starts in the stage written above, the only scene in this temporary data folder.
  o.startScene = "Stage1Scene";
  o.restartEvery = 0;
  const RandomPlayResult r = PlayRandomly(o);
  // Each piece may match any violation, and further violations are allowed, since one broken rule
  // can set off another. "Open,Close" expects both a saved value and a hint step going back.
  for (const std::string& piece : expected) {
    bool found = false;
    for (auto& v : r.violations) found = found || v.find(piece) != std::string::npos;
    EXPECT_TRUE(found) << "wanted '" << piece << "'\n" << All(r);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Stages, RandomPlayerCatches,
    ::testing::Values(
        std::pair<const char*, std::vector<std::string>>{"HoldUI", {"isOpenUI is set, but nothing that holds it"}},
        std::pair<const char*, std::vector<std::string>>{"EndlessEvent", {"onGoingEvent has been set for"}},
        std::pair<const char*, std::vector<std::string>>{
            "Open,Close", {"\"openChokeBox\" went from 1 to 0", "the hint step went back from row 2 to row 1"}},
        std::pair<const char*, std::vector<std::string>>{"SaveStray", {"\"openChokeBoxx\" is not a key of the game"}}),
    [](const auto& i) {
      // Test names may hold only letters, digits and underscores, so "Open,Close" becomes
      // "OpenClose".
      std::string n = i.param.first;
      n.erase(std::remove(n.begin(), n.end(), ','), n.end());
      return n;
    });

}  // namespace
}  // namespace er
