// The stage start-up restores saved progress in list order, clears the gate before the first view, then fades in.
#include <gtest/gtest.h>

#include "core/camera_manager.h"
#include "core/control_tap_object.h"
#include "support/game_test.h"

namespace er {
namespace {

// A tiny stage: two pictures that two flags' lists both name, two inventory slots, language objects, the music.
const char* kStage = R"({"objects": [
  {"name": "LocalizationController", "components": [{"type": "LocalizationController"}]},
  {"name": "PlayBGM", "components": [{"type": "AudioSource"}, {"type": "PlayBGM", "audioSource1": "PlayBGM", "BackGroundMusic": "sound/BackGroundMusic.ogg"}]},
  {"name": "Managers", "components": [
    {"type": "Action"}, {"type": "Item"},
    {"type": "CameraManager", "ParentPanel": "Panel"},
    {"type": "FadeCommonUI", "MenuButton": "UI/Menu", "ScrollView": "UI/Scroll", "InitializePanel": "UI/Cover"},
    {"type": "InitializeStatus", "InitializePanel": "UI/Cover",
     "ENObjects": ["Lang/EN"], "JPObjects": ["Lang/JP"], "CTObjects": ["Lang/CT"], "KRObjects": ["Lang/KR"],
     "SO_getHouki": ["Panel/Broom"], "HO_getHouki": ["Panel/Dust"],
     "HO_useHouki": ["Panel/Broom"], "SO_useHouki": ["Panel/Dust"],
     "Houki": "Strip/Houki", "Jougi": "Strip/Jougi"}]},
  {"name": "Panel", "children": [
    {"name": "Broom", "active": false, "image": "a.svg"},
    {"name": "Dust", "image": "b.svg"}]},
  {"name": "Strip", "children": [{"name": "Houki", "active": false}, {"name": "Jougi", "active": false}]},
  {"name": "Lang", "children": [{"name": "EN", "active": false}, {"name": "JP", "active": false},
                                {"name": "CT", "active": false}, {"name": "KR", "active": false}]},
  {"name": "UI", "children": [{"name": "Menu", "image": ""}, {"name": "Scroll", "image": ""},
                              {"name": "Cover", "active": false, "image": ""}]}
]})";

// Loading is kept out of SetUp, because the start-up reads the saved flags, the gate and the
// language as it runs. A test must set these first and call start() afterwards.
class InitializeStatusTest : public testing::GameTest {
 protected:
  void start() {
    LoadSceneText(kStage, "Stage1Scene");
    Step();
  }
  // Reads the object's own active flag, whatever its parents are. The path must exist in kStage,
  // since the result of Find is used unchecked.
  bool active(const char* path) { return Find(path)->activeSelf(); }
};

// The two flags' lists name the same pictures with opposite effects, so the outcome depends on
// order alone. With getHouki by itself the next test expects the reverse: Broom shown and Dust
// hidden.
TEST_F(InitializeStatusTest, LaterFlagListsWinOverEarlierOnes) {
  prefs().set("getHouki", 1);
  prefs().set("useHouki", 1);
  start();
  EXPECT_FALSE(active("Panel/Broom"));  // shown by getHouki, hidden by the later useHouki
  EXPECT_TRUE(active("Panel/Dust"));    // hidden by getHouki, shown by useHouki
}

// With nothing saved, the pictures stay as the scene data has them: Broom hidden, Dust shown. A
// has flag touches only its inventory slot, and a get flag only the pictures. In the last case
// both are stored as 2, so the scene looks as if nothing had been saved.
TEST_F(InitializeStatusTest, FlagsApplyOnlyWhenTrueAndHasFlagsShowSlots) {
  const struct {
    std::vector<std::pair<const char*, int>> saved;
    bool broom, dust, houkiSlot, jougiSlot;
  } cases[] = {
      {{}, false, true, false, false},
      {{{"hasJougi", 1}}, false, true, false, true},
      {{{"getHouki", 1}, {"hasHouki", 1}}, true, false, true, false},
      {{{"getHouki", 2}, {"hasHouki", 2}}, false, true, false, false},  // only 1 is true
  };
  for (auto& c : cases) {
    // Starts each case afresh. Otherwise hasJougi from the second case would still show the Jougi
    // slot in the third.
    SetUp();
    for (auto& [k, v] : c.saved) prefs().set(k, v);
    start();
    EXPECT_EQ(active("Panel/Broom"), c.broom);
    EXPECT_EQ(active("Panel/Dust"), c.dust);
    EXPECT_EQ(active("Strip/Houki"), c.houkiSlot);
    EXPECT_EQ(active("Strip/Jougi"), c.jougiSlot);
  }
}

TEST_F(InitializeStatusTest, GateLeftSetByAnEarlierSceneIsClearedBeforeTheFirstView) {
  // The gate flags are static and outlive a scene, so they are set before the load to stand for
  // what an earlier scene left behind.
  ControlTapObject::onGoingEvent = true;  // the ending leaves it set
  ControlTapObject::isOpenUI = true;
  start();
  // If a flag survived the start-up, the stage would open with its tap targets blocked.
  EXPECT_FALSE(ControlTapObject::AnySet());
  EXPECT_EQ(CameraManager::CurrentView(), "1_1");
}

TEST_F(InitializeStatusTest, CoverForTwoAndAHalfSecondsThenMusic) {
  start();
  // Taken after the first frame, and every time below counts from here.
  const double t0 = engine().time();
  EXPECT_TRUE(active("UI/Cover"));
  WaitSeconds(1);
  // The cover holds full alpha for the whole first second; one frame later it must already be
  // lower.
  EXPECT_FLOAT_EQ(Find("UI/Cover")->alpha(), 1.f);
  Step();
  EXPECT_LT(Find("UI/Cover")->alpha(), 1.f);  // fading from 1 s on
  // One second, one frame and these 1.5 s add up to just over 2.5 s, so the fade has ended and the
  // cover has been deactivated.
  WaitSeconds(1.5);
  EXPECT_FALSE(active("UI/Cover"));
  // The music starts at the moment the cover is done (1 s held + 1.5 s fading = 2.5 s), to within
  // rounding.
  EXPECT_NEAR(TimeOf("bgm", "BackGroundMusic"), t0 + 2.5, 1e-9);
  // The buttons come in after the cover has gone; 0.3 s is enough for them to reach their final
  // alpha.
  WaitSeconds(0.3);
  EXPECT_FLOAT_EQ(Find("UI/Menu")->alpha(), 1.f);
  // The scroll view's resting alpha is 0.26, so it stays faint when the menu button is fully
  // visible.
  EXPECT_FLOAT_EQ(Find("UI/Scroll")->alpha(), 0.26f);
}

// A region suffix does not matter (ko-KR shows the Korean objects), but the Chinese script does:
// zh-Hant has its own objects, while zh-Hans falls back to English.
TEST_F(InitializeStatusTest, OnlyTheCurrentLanguagesObjectsAreShown) {
  const std::pair<const char*, const char*> cases[] = {
      {"en", "Lang/EN"}, {"ja", "Lang/JP"}, {"zh-Hant", "Lang/CT"}, {"ko-KR", "Lang/KR"}, {"zh-Hans", "Lang/EN"}};
  for (auto& [device, shown] : cases) {
    SetUp();
    // Has to come before start(), because the start-up picks the language objects while it runs.
    engine().setDeviceLanguage(device);
    start();
    for (const char* l : {"Lang/EN", "Lang/JP", "Lang/CT", "Lang/KR"})
      EXPECT_EQ(active(l), std::string(l) == shown) << device << " " << l;
  }
}

}  // namespace
}  // namespace er
