// A late picture: its clock starts when its holder first appears, not when the scene loads, and it fades in.
#include "text/show_later.h"

#include "support/game_test.h"

namespace er::testing {
namespace {

class ShowLaterTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadSceneText(R"({"objects": [
      {"name": "Surface", "active": false, "size": [1080, 1920], "image": {"file": "", "color": [1, 1, 1, 1]},
       "components": [{"type": "ShowLater", "Objects": ["Surface/Board"], "Delay": 4.0, "FadeSeconds": 0.5}],
       "children": [{"name": "Board", "active": false, "size": [800, 300], "image": {"file": "", "color": [1, 1, 1, 1]}}]}]})");
  }
  bool BoardShown() { return Find("Surface/Board")->activeInHierarchy(); }
};

TEST_F(ShowLaterTest, TheClockStartsWhenTheHolderIsShown) {
  WaitSeconds(5);
  EXPECT_FALSE(Find("Surface/Board")->activeSelf()) << "a hidden holder starts nothing";
  Find("Surface")->SetActive(true);
  int frames = 0;
  while (!BoardShown() && frames < 1000) Step(), ++frames;
  // The holder starts in the next frame; 4 s (240 frames) later the picture appears.
  EXPECT_EQ(frames, 241);
  EXPECT_EQ(Find("Surface/Board")->alpha(), 0.f) << "it starts transparent";
  WaitSeconds(0.25);
  const float midway = Find("Surface/Board")->alpha();
  EXPECT_GT(midway, 0.2f);
  EXPECT_LT(midway, 0.9f);
  WaitSeconds(0.5);
  EXPECT_EQ(Find("Surface/Board")->alpha(), 1.f);
}

TEST_F(ShowLaterTest, ShowingTheHolderAgainDoesNotStartItAgain) {
  Find("Surface")->SetActive(true);
  WaitSeconds(5);
  ASSERT_TRUE(BoardShown());
  Find("Surface/Board")->SetActive(false);
  Find("Surface")->SetActive(false);
  Step();
  Find("Surface")->SetActive(true);
  WaitSeconds(5);
  EXPECT_FALSE(BoardShown()) << "the reveal belongs to the first showing";
}

}  // namespace
}  // namespace er::testing
