// Trading an item for another, and the faucet with and without the hose.
#include <gtest/gtest.h>

#include "core/control_tap_object.h"
#include "game/register_game.h"
#include "items/inventory.h"
#include "items/item_use_table.h"
#include "items/tap_faucet.h"
#include "items/tap_item_use.h"
#include "platform/registry.h"
#include "support/game_test.h"

namespace er {
namespace {

// Plays the item trade and the faucet in a small scene and judges them by the trace of saves,
// sounds and views, by which objects are on, and by how long ControlTapObject::onGoingEvent holds
// the gate. The flag given to scene() becomes the trade's Flg and so picks the sequence, or an
// immediate trade when it is empty. A last test needs no scene: it checks that the picture names
// in the step tables can be resolved on their owners.
std::string scene(const std::string& flg) {
  return R"({"objects": [
    {"name": "M", "components": [{"type": "CameraManager"}]},
    {"name": "SE", "components": [{"type": "AudioSource"}, {"type": "PlaySE"}]},
    {"name": "Trade", "components": [{"type": "TapItemUseAndGet", "EnableCameraPositionName": "1_1",
      "UseItemImage": "Strip/SelHouki", "UseItemName": "Houki", "GetItemImage": "Strip/NAJougi", "GetItemName": "Jougi",
      "GetItemDetailImage": ["Detail/Jougi"], "CoverPanel": "UI/Cover", "ItemImageCloseButton": "UI/Close",
      "Flg": ")" +
         flg + R"(", "ShowObjects": ["View/After"], "HideObjects": ["Trade"]}]},
    {"name": "Faucet", "components": [{"type": "TapFaucet", "EnableCameraPositionName": "1_1",
      "Stage1_5_5_Image_FlowWater": "View/Water", "Stage1_5_4_Image_HoseSet": "View/Hose",
      "Stage1_5_4_Image_HoseSetWater": "View/HoseWater", "HideObjects": ["Faucet"]}]},
    {"name": "Strip", "children": [{"name": "SelHouki"}, {"name": "NAJougi", "active": false}]},
    {"name": "Detail", "children": [{"name": "Jougi", "active": false}]},
    {"name": "View", "children": [{"name": "After", "active": false}, {"name": "Water", "active": false},
      {"name": "Hose", "image": ""}, {"name": "HoseWater", "active": false, "image": ""}]},
    {"name": "UI", "children": [{"name": "Cover", "active": false}, {"name": "Close", "active": false}]}]})";
}

class UseAndGetTest : public testing::GameTest {
 protected:
  void load(const std::string& flg) {
    LoadSceneText(scene(flg), "Stage1Scene");
    Step();
  }
  // Counts from the current time, so call it straight after the tap. It returns 0 when the gate is
  // already open, and gives up after 1200 frames, about 20 seconds, so a gate that sticks fails
  // the comparison instead of hanging the test.
  double gateSeconds() {
    const double t0 = engine().time();
    for (int i = 0; i < 20 * 60 && ControlTapObject::onGoingEvent; ++i) Step();
    return engine().time() - t0;
  }
  bool on(const char* p) { return Find(p)->activeSelf(); }
};

TEST_F(UseAndGetTest, TradesSaveAtOnceAndHandTheNewItemOver) {
  const struct {
    const char* flg;
    double seconds;  // from tap to gate release; 0 for an immediate trade
  } cases[] = {{"useHouki", 9.1}, {"usePencil", 4.8}, {"", 0}};
  for (auto& c : cases) {
    // The save list below must match exactly, so every case needs a fresh trace and scene; the
    // first case is simply set up twice.
    SetUp();
    load(c.flg);
    Tap("Trade");
    std::vector<std::string> saves = {"getJougi=1", "hasJougi=1", "hasHouki=0"};
    // The trade's own flag is saved first: "useHouki" gives useHouki=1, getJougi=1, hasJougi=1,
    // hasHouki=0.
    if (*c.flg) saves.insert(saves.begin(), std::string(c.flg) + "=1");
    // Checked before gateSeconds() runs any frames, which shows that the saves do not wait for the
    // sequence to end.
    EXPECT_EQ(TraceTexts("save"), saves) << c.flg;
    EXPECT_TRUE(TapItemUse::useItem);
    EXPECT_NEAR(gateSeconds(), c.seconds, 1e-6) << c.flg;
    EXPECT_TRUE(on("Strip/NAJougi") && on("Detail/Jougi") && on("UI/Cover") && on("View/After")) << c.flg;
    EXPECT_FALSE(on("Strip/SelHouki") || on("Trade")) << c.flg;
    EXPECT_EQ(TapItemImage::DetailItemImageOpenNow, (std::vector<SceneObject*>{Find("Detail/Jougi")}));
  }
}

TEST_F(UseAndGetTest, WithoutTheItemOnlyTheBroomRemarks) {
  load("usePencil");
  // With the strip picture off the trade counts the item as not held, so it saves nothing and does
  // not hide itself.
  Find("Strip/SelHouki")->SetActive(false);
  Step();
  Tap("Trade");
  EXPECT_TRUE(TraceTexts("save").empty());
  EXPECT_TRUE(on("Trade"));
}

TEST_F(UseAndGetTest, PlainFaucetTogglesItsWaterAndSavesNothing) {
  load("");
  for (bool running : {true, false, true}) {
    Tap("Faucet");
    EXPECT_EQ(on("View/Water"), running);
    EXPECT_EQ(Find("Faucet")->GetComponent<TapFaucet>()->isFlowingWater, running);
  }
  // The tap that stops the water sounds too.
  EXPECT_EQ(TraceTexts("se"), (std::vector<std::string>(3, "TapFaucetOnceSound silent")));
  EXPECT_TRUE(TraceTexts("save").empty());
}

TEST_F(UseAndGetTest, WithTheHoseWaterRunsOnceAndIsRemembered) {
  // This flag selects the hose sequence instead of the plain toggle.
  prefs().set("useHose", 1);
  load("");
  Tap("Faucet");
  EXPECT_EQ(TraceTexts("save"), (std::vector<std::string>{"turnOnTheFaucet=1"}));
  EXPECT_NEAR(gateSeconds(), 4.8, 1e-6);
  EXPECT_EQ(TraceTexts("view"), (std::vector<std::string>{"1_1", "5_4"}));
  EXPECT_FLOAT_EQ(Find("View/HoseWater")->alpha(), 1);
  EXPECT_FALSE(on("Faucet"));
  // After a restart the saved flag makes later taps do nothing.
  SetUp();
  prefs().set("useHose", 1);
  prefs().set("turnOnTheFaucet", 1);
  load("");
  Tap("Faucet");
  EXPECT_TRUE(TraceTexts("save").empty());
  EXPECT_FALSE(ControlTapObject::onGoingEvent);
}

}  // namespace
}  // namespace er

namespace er {
namespace {

TEST(UseAndGetTable, EveryPictureTheStepsNameIsAFieldTheSequencePlaysOn) {
  RegisterGame();
  SceneObject picture("Picture");
  TapItemUseAndGet trade;
  // Each listed field gets the same picture, so a step naming a field left out here fails the
  // StepObject check below.
  for (SceneObject** f :
       {&trade.Stage1_1_8_Image_Houki, &trade.Stage1_1_8_Image_NoJougi, &trade.Stage1_1_8_Image_Jougi1,
        &trade.Stage1_1_8_Image_Jougi2, &trade.Stage1_1_8_Image_Jougi3, &trade.Stage1_5_13_Image_PencilSet})
    *f = &picture;
  TapFaucet faucet;
  faucet.Stage1_5_4_Image_HoseSet = faucet.Stage1_5_4_Image_HoseSetWater = &picture;
  const struct {
    const char* type;
    const StepOwner& owner;
    std::span<const SequenceStep> steps;
  } sequences[] = {{"TapItemUseAndGet", trade, FindUseAndGet("useHouki")->steps},
                   {"TapItemUseAndGet", trade, FindUseAndGet("usePencil")->steps},
                   {"TapFaucet", faucet, FaucetRun()}};
  for (auto& s : sequences) {
    const TypeInfo* t = Registry::get().find(s.type);
    // The loop dereferences t, so an unregistered type has to end the test here.
    ASSERT_NE(t, nullptr) << s.type;
    for (const std::string& f : ObjectFields(s.steps)) {
      // The registry and StepObject look a name up separately, so a name known to one can still be
      // missing from the other.
      EXPECT_NE(t->field(f), nullptr) << s.type << " has no field " << f;
      EXPECT_EQ(s.owner.StepObject(f), &picture) << s.type << " does not play on its field " << f;
    }
  }
}

}  // namespace
}  // namespace er
