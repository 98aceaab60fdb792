// Continue behind its ad, the scene-change buttons and their sounds, the loading bar, and the stage change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/camera_manager.h"
#include "core/control_tap_object.h"
#include "flow/scene_moves.h"
#include "platform/ads/ad_network.h"
#include "support/game_test.h"
#include "support/sound_requests.h"

namespace er {
namespace {

// Follows the ways from one scene or view to another: continuing from the title, the scene-change
// operations, the loading bar and the stage change that runs through an interstitial. The cases
// start a real or a small written scene, trigger the move by tap or call, then step frames and
// compare scene names, sound requests and trace times. Several cases set the ad network to have no
// ad, so the move goes on without a viewer. Timing checks count in whole frames of this length.
constexpr double kFrame = Engine::kFrameSeconds;

class SceneMovesTest : public testing::GameTest {
 protected:
  // Looked up afresh at each call, since loading a scene replaces the objects and an older pointer
  // would belong to the scene before.
  MoveScene* mover() { return Find("TitleButton")->GetComponent<MoveScene>(); }
};

TEST_F(SceneMovesTest, ContinuingWithoutAnAdOrOfflineStillLoadsTheStage) {
  for (bool offline : {false, true}) {
    SCOPED_TRACE(offline ? "offline" : "no ad");
    GameTest::SetUp();  // a fresh process for this case
    // Both flags must be 1 before the title loads, or the continue button could not be used.
    prefs().set("isInitializeOnce", 1);
    prefs().set("isGoingOnGame", 1);
    ads::AdNetwork::setMode(ads::FillMode::None);
    engine().setInternetReachable(!offline);
    LoadDataScene("TitleScene");
    WaitSeconds(1);
    Tap("LoadGameButton");
    EXPECT_TRUE(Find("WhitePanel")->activeInHierarchy());
    // The limit of ten frames turns a load that never ends into a failed scene name below instead
    // of an endless loop.
    for (int i = 0; i < 10 && engine().sceneName() == "TitleScene"; ++i) {
      EXPECT_TRUE(Find("WhitePanel")->activeInHierarchy()) << "the cover stays until the scene changes";
      Step();
    }
    EXPECT_EQ(engine().sceneName(), "Stage1Scene");
    EXPECT_TRUE(TraceTexts("save").empty()) << "continuing writes no flag";
    EXPECT_EQ(testing::SoundRequests("se").front(), "TitleUISound");
  }
}

TEST_F(SceneMovesTest, EachButtonMakesItsSoundRequestsInOrder) {
  struct Case {
    const char* op;
    std::vector<std::string> se, bgm;
    const char* scene;
  };
  const Case cases[] = {
      {"MoveToTitleScene", {"StopSound", "GameUISound"}, {"StopSound"}, "TitleScene"},
      {"MoveToTitleFromStageScene", {"StopSound", "GameUISound"}, {"StopSound"}, "TitleScene"},
      {"MoveToLicenseScene", {}, {}, "LicenseScene"},
      {"MoveToStage1Scene", {"TitleUISound"}, {"StopSound"}, "Stage1Scene"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    GameTest::SetUp();  // a fresh process for this case
    LoadDataScene("Stage1Scene");
    Step();
    // Starting the stage makes sound requests of its own; clearing them leaves just those of the
    // operation called next.
    engine().trace().clear();
    mover()->Call(c.op);
    EXPECT_EQ(testing::SoundRequests("se"), c.se);
    EXPECT_EQ(testing::SoundRequests("bgm"), c.bgm);
    // The sounds are checked right after the call, whereas the scene changes only some frames
    // later.
    WaitSeconds(0.2);
    EXPECT_EQ(engine().sceneName(), c.scene);
  }
}

TEST_F(SceneMovesTest, TheLoadingBarFollowsTheLoadUntilTheSceneSwitches) {
  LoadDataScene("Stage1Scene");
  Step();
  SceneObject* bar = Find("LoadingBar");
  mover()->MoveToTitleFromStageScene();
  EXPECT_TRUE(Find("LoadingUI")->activeInHierarchy());
  std::vector<float> seen{bar->slider->value};
  while (engine().sceneName() == "Stage1Scene") {
    Step();
    // The bar belongs to the stage scene, so it is read only while that scene is still the current
    // one; the frame that switches adds no value.
    if (engine().sceneName() == "Stage1Scene") seen.push_back(bar->slider->value);
  }
  // Each frame the bar shows the progress the load had reached by the frame before; the third frame switches.
  EXPECT_EQ(seen, (std::vector<float>{0.f, 0.f, 0.3f}));
  EXPECT_EQ(engine().sceneName(), "TitleScene");
}

TEST_F(SceneMovesTest, AfterTheStageChangeAdTheViewMovesPastTheGateWhichStaysClosedTwoSeconds) {
  ads::AdNetwork::setMode(ads::FillMode::None);
  LoadDataScene("Stage1Scene");
  WaitSeconds(3);
  // Closes the gate by hand, so that the test can see the view move despite it and see who opens
  // it again.
  ControlTapObject::StartEvent();  // a sequence holds the gate
  Find("UI/InitializePanel")->SetActive(true);
  InterstitialForStageChange::Instance()->ShowInterstitalAd("4_1");
  const double asked = engine().time();
  Step();
  // With no ad to show, the return comes one frame after the request. The later times are measured
  // from here: the panel is hidden at 1.5 s and the gate opens at 2 s.
  const double back = asked + kFrame;
  EXPECT_EQ(CameraManager::CurrentView(), "4_1");
  EXPECT_NEAR(TimeOf("view", "4_1"), back, 1e-9);
  EXPECT_TRUE(ControlTapObject::onGoingEvent);
  // Stops one frame short of 1.5 s, so the panel is seen still active and fully faded, and the
  // single step after it reaches the moment of hiding. The wait of 0.5 s less a frame further down
  // brackets the 2 s mark in the same way.
  WaitSeconds(1.5 - kFrame);
  EXPECT_TRUE(Find("UI/InitializePanel")->activeInHierarchy());
  EXPECT_FLOAT_EQ(Find("UI/InitializePanel")->alpha(), 0.f) << "faded out over 1 s";
  Step();
  EXPECT_FALSE(Find("UI/InitializePanel")->activeInHierarchy()) << "hidden 1.5 s after";
  WaitSeconds(0.5 - kFrame);
  EXPECT_TRUE(ControlTapObject::onGoingEvent);
  Step();
  EXPECT_FALSE(ControlTapObject::onGoingEvent) << "open 2 s after";
  // The last request: the stage start-up made one too.
  EXPECT_NEAR(testing::TimeOfSound("bgm", "BackGroundMusic", /*last=*/true), back + 2.0, 1e-6);
  EXPECT_FLOAT_EQ(Find("UI/MenuButton")->alpha(), 1.f);
  EXPECT_FLOAT_EQ(Find("UI/ScrollView")->alpha(), 0.26f);
}

TEST_F(SceneMovesTest, AStageChangeButtonAsksWithTheViewOfItsSceneData) {
  ads::AdNetwork::setMode(ads::FillMode::None);
  // A small scene with just the parts this path needs: the tap on Door hands the MovePositionName
  // of its own component to the stage-change object, which moves the camera one frame later.
  LoadSceneText(R"({"objects": [
    {"name": "Cam", "components": [{"type": "CameraManager"}]},
    {"name": "StageChange", "components": [{"type": "InterstitialForStageChange"}, {"type": "ShowInterstitialAdsForStage"}]},
    {"name": "Door", "button": {"onClick": [{"call": "StageChangeButton.OnClick"}]},
     "components": [{"type": "StageChangeButton", "MovePositionName": "7_3"}]}]})");
  Step();
  Tap("Door");
  Step();
  EXPECT_EQ(CameraManager::CurrentView(), "7_3");
  EXPECT_EQ(InterstitialForStageChange::Instance()->MovePositionName, "7_3");
}

}  // namespace
}  // namespace er
