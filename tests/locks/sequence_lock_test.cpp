// Push-button sequence locks: the window of the last presses, presses before the flag, the press lock-out, the view.
#include <gtest/gtest.h>

#include "locks/lock_judge.h"
#include "locks_fixture.h"

namespace er {
namespace {

using testing::LocksTest;
using testing::Recipe;
using testing::RecipeOf;

class SequenceTest : public LocksTest, public ::testing::WithParamInterface<std::string> {
 protected:
  const Recipe& recipe() { return RecipeOf(GetParam()); }
  static std::string Other(const std::string& button) {
    return button.substr(0, button.size() - 1) + (button.back() == '1' ? "2" : "1");
  }
};

TEST_P(SequenceTest, OnlyTheLastPressesCount) {
  const Recipe& r = recipe();
  for (auto& f : r.flags) SetFlag(f);
  GoTo(r.view);
  // Two presses ahead of the answer slide out of the window.
  TapAll({Other(r.taps.front()), r.taps.front()}, r.gapFrames);
  for (std::size_t i = 0; i < r.taps.size(); ++i) {
    Tap(r.taps[i]);
    const bool last = i + 1 == r.taps.size();
    ASSERT_EQ(Saved("open" + r.lock), last) << "press " << i + 1;
    if (last) {
      EXPECT_EQ(TimeOf("save", "open" + r.lock + "=1"), engine().time());
    }
    Step(r.gapFrames);
  }
}

TEST_P(SequenceTest, PressesBeforeTheFlagAreNotRemembered) {
  const Recipe& r = recipe();
  GoTo(r.view);
  Tap(r.taps.front());
  EXPECT_TRUE(Shown(r.taps.front() + "On")) << "the button goes down";
  Step(r.gapFrames);
  EXPECT_FALSE(Shown(r.taps.front() + "On")) << "and comes up after the press time";
  TapAll({r.taps.begin() + 1, r.taps.end()}, r.gapFrames);
  EXPECT_EQ(SoundNamesSince(0).size(), r.taps.size()) << "every press clicks";
  for (auto& f : r.flags) SetFlag(f);
  Tap(r.taps.back());
  Step(r.gapFrames);
  EXPECT_FALSE(Saved("open" + r.lock)) << "the earlier presses were not recorded";
  TapAll(r.taps, r.gapFrames);
  EXPECT_TRUE(Saved("open" + r.lock));
}

TEST_P(SequenceTest, ATapDuringAPressIsIgnoredAndNotRecorded) {
  const Recipe& r = recipe();
  for (auto& f : r.flags) SetFlag(f);
  GoTo(r.view);
  for (std::size_t i = 0; i < r.taps.size(); ++i) {
    Tap(r.taps[i]);
    Step(r.gapFrames - 1);
    // The other button, in the last frame of the press: a recorded press would break the answer.
    Tap(Other(r.taps[i]));
    EXPECT_FALSE(Shown(Other(r.taps[i]) + "On"));
  }
  EXPECT_TRUE(Saved("open" + r.lock));
  EXPECT_EQ(SoundNamesSince(0).size(), r.taps.size()) << "the ignored taps did not click";
}

TEST_P(SequenceTest, TheAnswerPressedOffTheJudgesViewOpensOnReturn) {
  const Recipe& r = recipe();
  for (auto& f : r.flags) SetFlag(f);
  // The judge looks at a neighbouring view, the buttons stay where they are.
  JudgeOf(r.lock)->InputPositionName = ViewName{"1_2"};
  GoTo(r.view);
  TapAll(r.taps, r.gapFrames);
  WaitSeconds(1);
  EXPECT_FALSE(Saved("open" + r.lock));
  GoTo("1_2");
  EXPECT_EQ(TimeOf("save", "open" + r.lock + "=1"), engine().time());
}

INSTANTIATE_TEST_SUITE_P(Locks, SequenceTest,
                         ::testing::Values("HeartDrawer", "GardeningToolShelf", "SpongeShelf", "PaintBucketLock",
                                           "BalconyDoor"));

TEST_F(LocksTest, TheButtonsOfASolvedSequenceLockGoDead) {
  Solve(RecipeOf("HeartDrawer"));
  FinishOpening();
  EXPECT_FALSE(Tapped("HeartDrawer_1"));
  EXPECT_FALSE(Tapped("HeartDrawer_2"));
}

// Leaving the stage in the middle of a press must not leave the lock's buttons waiting for that press forever.
TEST_F(LocksTest, ThePressStateDoesNotOutliveTheStage) {
  const Recipe& r = RecipeOf("BalconyDoor");
  for (auto& f : r.flags) SetFlag(f);
  GoTo(r.view);
  Tap(r.taps.front());
  // Another stage start (its start-up resets what must not carry over), then the lock's stage again.
  LoadSceneText(R"({"objects": [{"name": "Init", "components": [{"type": "InitializeStatus"}]}]})", "Stage");
  Step();
  LoadFixture();
  GoTo(r.view);
  TapAll(r.taps, r.gapFrames);
  EXPECT_TRUE(Saved("openBalconyDoor"));
}

// The sponge shelf restores the sponge pick-up inside it: gone once the sponge has been taken.
struct SpongeCase {
  bool open, taken, pickUpShown;
};

class SpongeTest : public LocksTest, public ::testing::WithParamInterface<SpongeCase> {};

TEST_P(SpongeTest, PickUpAtStart) {
  const SpongeCase c = GetParam();
  if (c.open) SetFlag("openSpongeShelf");
  if (c.taken) SetFlag("getSponge");
  LoadFixture();
  EXPECT_EQ(Shown("Stage1_5_17_ItemGet_Sponge"), c.pickUpShown);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpongeTest,
                         ::testing::Values(SpongeCase{true, true, false}, SpongeCase{true, false, true},
                                           SpongeCase{false, true, false}));

}  // namespace
}  // namespace er
