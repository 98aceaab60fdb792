// Tweens change only what they target: alpha keeps the colour, loops go back and forth, targets may die first.
#include <gtest/gtest.h>

#include "platform/tween.h"
#include "support/game_test.h"

namespace er {
namespace {

class TweenTest : public testing::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadSceneText(R"({"objects": [{"name": "Pic", "image": {"file": "", "color": [0.2, 0.4, 0.6, 1]}}]})");
    pic = Find("Pic");
  }
  SceneObject* pic = nullptr;
};

TEST_F(TweenTest, FadeKeepsRedGreenBlueAndEndsOnTarget) {
  Tweens::Fade(pic, 0.26f, 0.5f);
  WaitSeconds(0.25);
  EXPECT_GT(pic->alpha(), 0.26f);
  EXPECT_LT(pic->alpha(), 1.f);
  WaitSeconds(0.25);
  EXPECT_FLOAT_EQ(pic->alpha(), 0.26f);
  EXPECT_FLOAT_EQ(pic->image->color.r, 0.2f);
  EXPECT_FLOAT_EQ(pic->image->color.g, 0.4f);
  EXPECT_FLOAT_EQ(pic->image->color.b, 0.6f);
}

TEST_F(TweenTest, LinearLoopGoesBackAndForthWithoutEnd) {
  Tweens::Fade(pic, 0, 0.75f, Ease::Linear, -1);
  const std::pair<int, float> samples[] = {{45, 0.f}, {90, 1.f}, {135, 0.f}, {157, 0.5f}};  // frames, expected alpha
  int done = 0;
  for (auto [frame, alpha] : samples) {
    Step(frame - done);
    done = frame;
    EXPECT_NEAR(pic->alpha(), alpha, 0.03f) << "frame " << frame;
  }
}

TEST_F(TweenTest, MoveOneAxisAndATargetDestroyedMidway) {
  pic->localPosition = {5, 6, 7};
  Tweens::MoveY(pic, 100, 1, Ease::Linear);
  WaitSeconds(0.5);
  EXPECT_NEAR(pic->localPosition.y, 53, 0.5);
  EXPECT_FLOAT_EQ(pic->localPosition.x, 5);
  Destroy(pic);
  WaitSeconds(1);  // the tween ends with its target, nothing touches freed memory
  EXPECT_EQ(engine().tweens().count(), 0u);
}

}  // namespace
}  // namespace er
