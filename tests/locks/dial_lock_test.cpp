// Dial locks: cycling dials, prerequisites judged on the view, one opening per game, and the two push buttons.
#include <gtest/gtest.h>

#include "locks/dial_lock.h"
#include "locks_fixture.h"

namespace er {
namespace {

using testing::LocksTest;
using testing::RecipeOf;

TEST_F(LocksTest, ADialAtItsLastSymbolGoesBackToTheFirst) {
  GoTo("1_7");
  auto* dial = Find("ChokeBox_A")->GetComponent<DialInput>();
  const std::vector<std::string> symbols = {"ChokeBox_A0", "ChokeBox_A1", "ChokeBox_A2"};
  for (int expected : {1, 2, 0}) {
    Tap("ChokeBox_A");
    EXPECT_EQ(dial->Index(), expected);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Shown(symbols[std::size_t(i)]), i == expected) << symbols[std::size_t(i)];
  }
  EXPECT_EQ(Count("se", "NormalSwitchSound silent"), 3);
  Tap("ChokeBox_B");  // [0, 1] is not the answer [1, 1]
  Step(40);
  EXPECT_FALSE(Saved("openChokeBox"));
  Tap("ChokeBox_A");
  EXPECT_TRUE(Saved("openChokeBox"));
}

TEST_F(LocksTest, AnOpenedLockIsNeverJudgedAgain) {
  Solve(RecipeOf("ChokeBox"));
  FinishOpening();
  // The test stage leaves the dials in place, so they can be turned through the answer once more.
  for (const char* dial : {"ChokeBox_A", "ChokeBox_A", "ChokeBox_A", "ChokeBox_B", "ChokeBox_B"})
    EXPECT_TRUE(Tapped(dial));
  WaitSeconds(4);
  EXPECT_EQ(Count("se", "CorrectSound silent"), 1);
  EXPECT_EQ(TraceTexts("save"), (std::vector<std::string>{"openChokeBox=1"}));
}

TEST_F(LocksTest, ALockWaitsSilentlyForItsPrerequisiteAndOpensWhenBackOnItsView) {
  // The hose shelf needs the palette open; the palette needs the prepared key used.
  GoTo("7_7");
  TapAll({"HoseShelf_A", "HoseShelf_B"});
  WaitSeconds(1);
  EXPECT_FALSE(Saved("openHoseShelf"));
  EXPECT_EQ(SoundNamesSince(0), (std::vector<std::string>{"TapeSetSound", "TapeSetSound"}));

  Solve(RecipeOf("Palette"));
  ASSERT_TRUE(Saved("openPalette"));
  FinishOpening();
  EXPECT_FALSE(Saved("openHoseShelf")) << "judged only on its own view";
  GoTo("7_7");
  EXPECT_EQ(TimeOf("save", "openHoseShelf=1"), engine().time()) << "opens in the first frame back, no tap needed";
}

// A lock whose prerequisite arrives while the player stands on its view with the right input.
class PrerequisiteArrivesTest : public LocksTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(PrerequisiteArrivesTest, OpensInThatFrameWithoutAnotherTap) {
  testing::Recipe r = RecipeOf(GetParam());
  const std::string flag = r.flags.back();
  r.flags.pop_back();
  Solve(r);
  WaitSeconds(1);
  ASSERT_FALSE(Saved("open" + r.lock)) << "nothing happens before the flag";
  EXPECT_EQ(Count("se", "CorrectSound silent"), 0);
  const auto tapsBefore = TraceLines("tap").size();
  SetFlag(flag);
  Step();
  EXPECT_EQ(TimeOf("save", "open" + r.lock + "=1"), engine().time());
  EXPECT_EQ(TraceLines("tap").size(), tapsBefore);
}

INSTANTIATE_TEST_SUITE_P(Locks, PrerequisiteArrivesTest,
                         ::testing::Values("Palette", "HoseShelf", "CleanLocker", "BulletinBoard", "PencilSharpener",
                                           "Altar", "AltarBack", "StatueArrowShelf"));

// --- the two dial locks judged by a push button ---

class PushButtonTest : public LocksTest {
 protected:
  void SetDials(const std::string& lock) {
    GoTo(RecipeOf(lock).view);
    TapAll({lock + "_A", lock + "_B"});
  }
};

TEST_F(PushButtonTest, TheShowCaseButtonClicksButJudgesOnlyOnceItsFlagIsSet) {
  SetDials("ShowCase");
  const double tap = engine().time() + kFrame;
  Tap("ShowCase_Button");
  EXPECT_TRUE(Shown("Stage1_4_19_Image_ButtonPush"));
  Step(8);
  EXPECT_TRUE(Shown("Stage1_4_19_Image_ButtonPush")) << "down for 0.15 s";
  Step();
  EXPECT_FALSE(Shown("Stage1_4_19_Image_ButtonPush"));
  WaitSeconds(1);
  EXPECT_FALSE(Saved("openShowCase"));
  EXPECT_NEAR(TimeOf("se", "NormalSwitch3Sound silent"), tap, 1e-9);

  SetFlag("openPlasterStatueShelf");
  Tap("ShowCase_Button");
  EXPECT_EQ(TimeOf("save", "openShowCase=1"), engine().time()) << "judged at the tap";
}

TEST_F(PushButtonTest, TheShowCaseJudgesEveryTapButClicksOncePerPress) {
  SetFlag("openPlasterStatueShelf");
  GoTo("4_19");
  Tap("ShowCase_A");
  Tap("ShowCase_Button");  // wrong dials: a click, no opening
  Tap("ShowCase_B");       // right now, while the button is still down
  Tap("ShowCase_Button");
  EXPECT_EQ(TimeOf("save", "openShowCase=1"), engine().time());
  EXPECT_EQ(Count("se", "NormalSwitch3Sound silent"), 1) << "the second tap did not restart the press";
}

TEST_F(PushButtonTest, TheKeyBoxJudgesAtTheEndOfThePressAndIgnoresTapsDuringIt) {
  SetFlag("useHangaro");
  SetDials("KeyBox");
  Tap("KeyBox_Button");
  const double tap = engine().time();
  EXPECT_TRUE(Shown("KeyBox_ButtonOn"));
  Step(4);
  Tap("KeyBox_Button");  // during the press: nothing at all
  WaitSeconds(1);
  EXPECT_NEAR(TimeOf("save", "openKeyBox=1") - tap, 0.15, 1e-9);
  EXPECT_FALSE(Shown("KeyBox_ButtonOn"));
  EXPECT_EQ(Count("se", "NormalSwitch3Sound silent"), 2 + 1) << "two dial taps and one press";
}

TEST_F(PushButtonTest, AKeyBoxTapDuringThePressStartsNoJudgingOfItsOwn) {
  SetFlag("useHangaro");
  GoTo("2_10");
  Tap("KeyBox_Button");  // wrong dials, judged at +0.15
  Step(4);
  Tap("KeyBox_Button");  // would judge at +0.15 from here if it counted
  Step(5);               // the first press has ended and found the dials wrong
  TapAll({"KeyBox_A", "KeyBox_B"});
  WaitSeconds(1);
  EXPECT_FALSE(Saved("openKeyBox"));
}

TEST_F(PushButtonTest, NeitherButtonOpensItsLockOffTheJudgesView) {
  SetFlag("openPlasterStatueShelf");
  SetFlag("useHangaro");
  for (const std::string lock : {"ShowCase", "KeyBox"}) {
    SetDials(lock);
    // The button made tappable on a neighbouring view, where the judge does not look.
    Find(lock + "_Button")->GetComponent<TapCollider>()->EnableCameraPositionName = ViewName{"1_2"};
    GoTo("1_2");
    EXPECT_TRUE(Tapped(lock + "_Button"));
    WaitSeconds(1);
    EXPECT_FALSE(Saved("open" + lock)) << lock;
  }
}

TEST_F(PushButtonTest, AnOpenedLocksButtonStillClicksAndAnimates) {
  Solve(RecipeOf("KeyBox"));
  WaitSeconds(0.15);  // judged at the end of the press
  ASSERT_TRUE(Saved("openKeyBox"));
  FinishOpening();
  const double after = engine().time();
  Tap("KeyBox_Button");
  EXPECT_TRUE(Shown("KeyBox_ButtonOn"));
  WaitSeconds(1);
  EXPECT_EQ(SoundNamesSince(after), (std::vector<std::string>{"NormalSwitch3Sound"}));
}

}  // namespace
}  // namespace er
