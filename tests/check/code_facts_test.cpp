// The checker's table of what the use sequences do, held against the sequences themselves: each flag is
// played, and whether a sequence runs, what it needs, which views it shows and whether it ends the stage
// must be what the table says.
#include <gtest/gtest.h>

#include "check/code_facts.h"
#include "core/control_tap_object.h"
#include "support/game_test.h"
#include "support/use_pictures.h"

namespace er {
namespace {

// Builds a stage with one Target that carries the use under test, plus the objects its fields
// point to. For TapItemUse the extra pictures and fields come from PicturesFor, while
// TapItemUseAndGet gets an empty UsePictures and fixed children of Strip. Target stands in its own
// HideObjects list, so whether it is still active shows how far the use has gone.
std::string UseScene(const std::string& type, const std::string& flg) {
  const bool andGet = type == "TapItemUseAndGet";
  const testing::UsePictures pics =
      andGet ? testing::UsePictures{} : testing::PicturesFor(flg, "Strip", {"InitializePanel"});
  const std::string fields =
      andGet
          ? R"("UseItemImage": "Strip/Selected", "UseItemName": "Jougi", "GetItemImage": "Strip/Got",
      "GetItemName": "Pencil", "GetItemDetailImage": ["Strip/Detail"], "CoverPanel": "Strip/Cover", "ItemImageCloseButton": "Strip/Close")"
          : R"("ItemImage": "Strip/Selected", "ItemName": "Jougi", "InitializePanel": "Strip/Cover", "TapFaucetObject": "Faucet")";
  return R"({"objects": [
    {"name": "M", "components": [{"type": "CameraManager"}, {"type": "FadeCommonUI"}]},
    {"name": "SE", "components": [{"type": "AudioSource"}, {"type": "PlaySE"}]},
    {"name": "Faucet", "components": [{"type": "TapFaucet", "EnableCameraPositionName": "5_5"}]},
    {"name": "Strip", "children": [{"name": "Selected"}, {"name": "Got", "active": false}, {"name": "Detail", "active": false},
      {"name": "Cover", "active": false, "image": ""}, {"name": "Close", "active": false})" +
         pics.objects + R"(]},
    {"name": "Target", "components": [{"type": ")" +
         type + R"(", "EnableCameraPositionName": "1_1", )" + fields + R"(,
      "Flg": ")" +
         flg + R"(", "HideObjects": ["Target"])" + pics.fields + "}]}]}";
}

class CodeFactsTest : public testing::GameTest {
 protected:
  struct Played {
    bool sequence = false;  // the target was still there right after the tap
    std::vector<std::string> views;
    int flag = -1;
    bool endedStage = false;
  };
  // Plays one use from a fresh start. It calls SetUp itself because one test body plays many
  // flags, while gtest runs SetUp only once per test. The saved keys go in before the scene is
  // loaded.
  Played play(const std::string& type, const std::string& flg, const std::vector<std::string>& saved) {
    SetUp();
    for (const std::string& k : saved) prefs().set(k, 1);
    LoadSceneText(UseScene(type, flg), "Stage1Scene");
    Step();
    // Cleared after the load and the first step, so that views traced while the scene came up are
    // not counted as views of the use.
    engine().trace().clear();
    Tap("Target");
    Played p;
    // Must be read before the wait below. After 15 seconds a sequence is expected to be over, and
    // its Target hidden like that of a use without one.
    p.sequence = Find("Target")->activeSelf() && ControlTapObject::onGoingEvent;
    WaitSeconds(15);
    p.views = TraceTexts("view");
    // The default of -1 keeps a flag that was never saved apart from one saved as 0.
    p.flag = prefs().GetInt(flg, -1);
    p.endedStage = TimeOf("load", "EndingScene") >= 0;
    return p;
  }
  check::CodeFacts facts = check::CodeFacts::game();
};

TEST_F(CodeFactsTest, EveryUseFlagPlaysAsTheTableSays) {
  const struct {
    const char* type;
    const char* flg;
  } flags[] = {
      {"TapItemUse", "useJougi"},         {"TapItemUse", "resetAircon"},    {"TapItemUse", "usePencilKezuri"},
      {"TapItemUse", "useGaban"},         {"TapItemUse", "usePrepareKey"},  {"TapItemUse", "useHose"},
      {"TapItemUse", "useFertilizer"},    {"TapItemUse", "useSponge"},      {"TapItemUse", "useNomiHammer"},
      {"TapItemUse", "useStatue"},        {"TapItemUse", "useBattery"},     {"TapItemUse", "useExitKey"},
      {"TapItemUse", "useWhitePaper"},    {"TapItemUseAndGet", "useHouki"}, {"TapItemUseAndGet", "usePencil"},
      {"TapItemUseAndGet", "getNothing"},
  };
  for (auto& f : flags) {
    // A flag the table doesn't list gives null, and a default UseFacts is then what the play must
    // match.
    const check::UseFacts* u = facts.use(f.type, f.flg);
    const check::UseFacts none;
    const check::UseFacts& want = u ? *u : none;
    Played p = play(f.type, f.flg, want.needs);
    const std::string at = std::string(f.type) + " " + f.flg;
    EXPECT_EQ(p.sequence, want.sequence) << at;
    EXPECT_EQ(p.views, want.views) << at;
    EXPECT_EQ(p.endedStage, want.endsStage) << at;
    EXPECT_EQ(p.flag, 1) << at << ": with what it needs saved, the use must hold";
    // Only a flag with needs is played a second time, now with nothing saved. The flag may end as
    // 0 or stay unsaved (-1), since both count as taken back; only 1 fails.
    if (!want.needs.empty()) {
      Played without = play(f.type, f.flg, {});
      EXPECT_NE(without.flag, 1) << at << ": without " << want.needs[0] << " the use must be taken back";
    }
  }
}

// Plays the faucet by itself with useHose already saved. It stands at 1_1 here, where Target
// stands in UseScene, so that it can be tapped directly. The traced views must equal faucetViews()
// in order as well as in content.
TEST_F(CodeFactsTest, TheFaucetRunsIntoItsViews) {
  prefs().set("useHose", 1);
  LoadSceneText(R"({"objects": [{"name": "M", "components": [{"type": "CameraManager"}]},
    {"name": "Faucet", "components": [{"type": "TapFaucet", "EnableCameraPositionName": "1_1"}]}]})",
                "Stage1Scene");
  Step();
  engine().trace().clear();
  Tap("Faucet");
  WaitSeconds(6);
  EXPECT_EQ(TraceTexts("view"), facts.faucetViews());
  EXPECT_EQ(prefs().get("turnOnTheFaucet"), 1);
}

}  // namespace
}  // namespace er
