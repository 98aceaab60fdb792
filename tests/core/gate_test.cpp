// Tap targets work only in their view and only while the gate is open, from the frame after a change.
#include <gtest/gtest.h>

#include "core/camera_manager.h"
#include "core/control_tap_object.h"
#include "support/game_test.h"

namespace er {
namespace {

class GateTest : public testing::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadDataScene("Stage1Scene");
    Step();
  }
  // Earlier tap lines stay in the trace, so the count is taken first. A tap that adds no line, or
  // whose last line says "ignored", counts as not received.
  bool tapped(const std::string& name) {
    const auto before = TraceLines("tap").size();
    Tap(name);
    auto taps = TraceLines("tap");
    return taps.size() > before && taps.back().find("ignored") == std::string::npos;
  }
};

TEST_F(GateTest, EachGateFlagBlocksUntilTheFrameAfterItClears) {
  // Pointers to the live flags let one loop set and clear each in turn; every one of them must
  // block by itself.
  bool* flags[] = {&ControlTapObject::isOpenDetailImage.get(), &ControlTapObject::isOpenUI.get(),
                   &ControlTapObject::onGoingEvent.get()};
  for (bool* f : flags) {
    *f = true;
    // Lets a frame recompute the tap area with the flag set; without it the tap would still meet
    // the open area.
    Step();
    EXPECT_FALSE(tapped("Stage1_1_1_Move_1_2"));
    *f = false;
    EXPECT_FALSE(tapped("Stage1_1_1_Move_1_2")) << "the area is recomputed in the next frame, not at once";
    // No Step is needed in between, because the refused tap above has itself let a frame pass.
    EXPECT_TRUE(tapped("Stage1_1_1_Move_1_2"));
    // The accepted tap moved the view to 1_2. Going back puts the hot spot in view again for the
    // next flag.
    Tap("UnderCursor");
    Step();
  }
  ControlTapObject::isShowingMessage = true;  // not part of the rule
  Step();
  EXPECT_TRUE(tapped("Stage1_1_1_Move_1_2"));
}

TEST_F(GateTest, TargetsOfOtherViewsAndHiddenTargetsGetNothing) {
  // The stage opens on view 1_1, so this target is active but belongs to another view.
  EXPECT_FALSE(tapped("Stage1_2_1_Move_2_2"));
  Find("Stage1_1_1_Move_1_2")->SetActive(false);
  Step();
  EXPECT_FALSE(tapped("Stage1_1_1_Move_1_2"));
}

// The gate is a flag, not a counter: one stop ends any number of starts, so nested events cannot
// rely on matching pairs.
TEST_F(GateTest, StartEventTwiceAndStopOnceLeavesTheGateOpen) {
  ControlTapObject::StartEvent();
  ControlTapObject::StartEvent();
  ControlTapObject::StopEvent();
  EXPECT_FALSE(ControlTapObject::onGoingEvent);
}

TEST_F(GateTest, OnlyAHotSpotArrivingAt56Or66WritesItsCheckFlag) {
  Find("Stage1_5_7_Move_5_6")->SetActive(true);  // the stage shows it once the hose is laid along the floor
  CameraManager::Instance()->ChangeCameraPosition("5_7");
  Step();
  EXPECT_TRUE(tapped("Stage1_5_7_Move_5_6"));
  EXPECT_EQ(prefs().get("checkHoseSide"), 1);
  // The save carries the current engine time, so the flag is written on the tap and not after a
  // delay.
  EXPECT_EQ(TimeOf("save", "checkHoseSide=1"), engine().time());

  // Reaches 6_6 by a direct call, then moves to 6_4, where the hot spot is. The flag must still be
  // absent before the tap.
  CameraManager::Instance()->ChangeCameraPosition("6_6");  // any other way writes nothing
  CameraManager::Instance()->ChangeCameraPosition("6_4");
  Step();
  EXPECT_FALSE(prefs().get("checkStoneStatue").has_value());
  EXPECT_TRUE(tapped("Stage1_6_4_Move_6_6"));
  EXPECT_EQ(prefs().get("checkStoneStatue"), 1);
  // The full list of saves shows that neither the direct moves nor the taps wrote anything else.
  EXPECT_EQ(TraceTexts("save"), (std::vector<std::string>{"checkHoseSide=1", "checkStoneStatue=1"}));
}

}  // namespace
}  // namespace er
