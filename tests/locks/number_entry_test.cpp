// Number-entry locks: judged when complete, cancelled with "CancelSound" and cleared, the outdoor unit's press rules.
#include <gtest/gtest.h>

#include "locks_fixture.h"
#include "platform/process_state.h"

namespace er {
namespace {

using testing::LocksTest;
using testing::RecipeOf;

// Enters codes on two locks, the white paper shelf with six digits (1 2 3 3 2 1) and the outdoor
// unit with four (3 1 2 2), and watches marks, sounds and saves. An entry is judged when it has
// its full length; a mismatch, or the right code without the prerequisite flag, is cancelled and
// cleared half a second later. The unit also ignores presses during the 0.15 s of the previous one
// and takes no digits until "resetAircon" is set.
class EntryTest : public LocksTest {
 protected:
  int MarksShown(const std::string& lock, int count) {
    int n = 0;
    for (int i = 1; i <= count; ++i) n += Shown(lock + "_M" + std::to_string(i));
    return n;
  }
  // Enters digits on the white paper shelf (no lock-out) or the outdoor unit (one press per 0.15 s).
  void EnterShelf(const std::vector<int>& digits) { TapAll(testing::Repeat("WhitePaperShelf_", digits)); }
  // Nine frames are 0.15 s, so each press has ended before the next tap.
  void EnterUnit(const std::vector<int>& digits) { TapAll(testing::Repeat("OutdoorUnit_", digits), 9); }
  // Below zero while no cancel has sounded, which the tests use to show that nothing was judged.
  double CancelTime() const { return TimeOf("se", "CancelSound silent"); }
};

TEST_F(EntryTest, TheShelfCancelsTheRightCodeUntilTheShowCaseIsOpen) {
  GoTo("6_13");
  EnterShelf({1, 2, 3, 3, 2, 1});
  const double complete = engine().time();
  EXPECT_EQ(MarksShown("WhitePaperShelf", 6), 6);
  WaitSeconds(1);
  EXPECT_NEAR(CancelTime() - complete, 0.5, 1e-9);
  EXPECT_EQ(MarksShown("WhitePaperShelf", 6), 0);
  EXPECT_FALSE(Saved("openWhitePaperShelf"));
  EXPECT_FALSE(ControlTapObject::onGoingEvent);

  SetFlag("openShowCase");
  EnterShelf({1, 2, 3, 3, 2, 1});
  EXPECT_EQ(TimeOf("save", "openWhitePaperShelf=1"), engine().time());
}

TEST_F(EntryTest, AWrongFirstDigitIsFoundOnlyWithTheLast) {
  SetFlag("openShowCase");
  GoTo("6_13");
  EnterShelf({2, 2, 3, 3, 2});
  WaitSeconds(2);
  EXPECT_LT(CancelTime(), 0) << "five digits are not judged";
  EXPECT_EQ(MarksShown("WhitePaperShelf", 6), 5);
  EnterShelf({1});
  const double complete = engine().time();
  WaitSeconds(1);
  EXPECT_NEAR(CancelTime() - complete, 0.5, 1e-9);
  EXPECT_FALSE(Saved("openWhitePaperShelf"));
}

TEST_F(EntryTest, DigitsDuringAPendingResetAreTakenAndDiscarded) {
  SetFlag("openShowCase");
  GoTo("6_13");
  EnterShelf({3, 3, 3, 3, 3, 3});
  EnterShelf({1, 2, 3});  // within the half second: appended, but the marks stop at six
  EXPECT_EQ(MarksShown("WhitePaperShelf", 6), 6);
  EXPECT_EQ(Count("se", "NormalSwitch3Sound silent"), 9);
  WaitSeconds(0.5);
  // One cancel for nine digits: the three late ones start no reset of their own.
  EXPECT_EQ(Count("se", "CancelSound silent"), 1);
  EXPECT_EQ(MarksShown("WhitePaperShelf", 6), 0);
  EnterShelf({1, 2, 3, 3, 2, 1});
  EXPECT_TRUE(Saved("openWhitePaperShelf")) << "the discarded digits are gone";
}

// Two taps in one frame leave seven digits for the judge: not the code, so cancelled like any mismatch.
TEST_F(EntryTest, AnEntryOneDigitLongerThanTheCodeIsCancelled) {
  SetFlag("openShowCase");
  GoTo("6_13");
  EnterShelf({1, 2, 3, 3, 2});
  // Queued together so that both digits arrive before the judge looks; with two separate taps the
  // sixth digit alone would open the lock.
  engine().queueClick(Find("WhitePaperShelf_1"), "WhitePaperShelf_1");
  engine().queueClick(Find("WhitePaperShelf_1"), "WhitePaperShelf_1");
  Step();
  const double judged = engine().time();
  WaitSeconds(1);
  EXPECT_FALSE(Saved("openWhitePaperShelf")) << "the first six digits are the code, the seventh is not";
  EXPECT_NEAR(CancelTime() - judged, 0.5, 1e-9);
  EXPECT_EQ(MarksShown("WhitePaperShelf", 6), 0);
  EnterShelf({1, 2, 3, 3, 2, 1});
  EXPECT_TRUE(Saved("openWhitePaperShelf"));
}

TEST_F(EntryTest, TheUnitTakesNoDigitsBeforeTheAirconIsReset) {
  SetFlag("openBulletinBoard");
  GoTo("2_12");
  Tap("OutdoorUnit_3");
  EXPECT_TRUE(Shown("OutdoorUnit_3On")) << "the press animates";
  Step(9);
  EXPECT_FALSE(Shown("OutdoorUnit_3On"));
  EnterUnit({1, 2, 2, 1, 3});
  WaitSeconds(1);
  EXPECT_EQ(Count("se", "NormalSwitch3Sound silent"), 6) << "every press clicks";
  EXPECT_EQ(MarksShown("OutdoorUnit", 4), 0);
  EXPECT_LT(CancelTime(), 0) << "nothing entered, nothing judged";

  SetFlag("resetAircon");
  // These four open the lock, so none of the six earlier presses left a digit behind.
  EnterUnit({3, 1, 2, 2});
  EXPECT_TRUE(Saved("openOutdoorUnit"));
}

TEST_F(EntryTest, TheUnitCancelsTheRightCodeUntilTheBulletinBoardIsOpen) {
  SetFlag("resetAircon");
  GoTo("2_12");
  EnterUnit({3, 1, 2});
  // Tapped apart from the others because EnterUnit() would run nine more frames and make the
  // completion time too late.
  Tap("OutdoorUnit_2");
  const double complete = engine().time();
  EXPECT_EQ(MarksShown("OutdoorUnit", 4), 4);
  WaitSeconds(1);
  EXPECT_NEAR(CancelTime() - complete, 0.5, 1e-9);
  EXPECT_EQ(MarksShown("OutdoorUnit", 4), 0);
  EXPECT_FALSE(Saved("openOutdoorUnit"));
  SetFlag("openBulletinBoard");
  EnterUnit({3, 1, 2, 2});
  EXPECT_TRUE(Saved("openOutdoorUnit"));
}

TEST_F(EntryTest, TheUnitIgnoresASecondPressWithinItsPressTime) {
  SetFlag("resetAircon");
  SetFlag("openBulletinBoard");
  GoTo("2_12");
  for (int digit : {3, 1, 2, 2}) {
    Tap("OutdoorUnit_" + std::to_string(digit));
    // Tap() runs a frame itself, so the extra tap lands in the ninth frame and the next digit in
    // the tenth, when the unit accepts again.
    Step(8);
    Tap("OutdoorUnit_1");  // the last frame of the press: no click, no digit
  }
  EXPECT_TRUE(Saved("openOutdoorUnit"));
  EXPECT_EQ(Count("se", "NormalSwitch3Sound silent"), 4);
}

TEST_F(EntryTest, TheUnitTakesAFifthDigitDuringAPendingResetAndThenRefuses) {
  SetFlag("resetAircon");
  GoTo("2_12");
  // The fourth digit starts the half second of 30 frames; the sixth comes 20 frames after it and
  // the call ends 9 later, so the reset is still pending.
  EnterUnit({1, 1, 1, 1, 2, 3});  // wrong; the fifth is taken, the sixth refused
  EXPECT_EQ(Count("se", "NormalSwitch3Sound silent"), 5);
  WaitSeconds(0.5);
  EXPECT_EQ(Count("se", "CancelSound silent"), 1);
  SetFlag("openBulletinBoard");
  EnterUnit({3, 1, 2, 2});
  EXPECT_TRUE(Saved("openOutdoorUnit"));
}

TEST_F(EntryTest, ARestartedStageStartsWithAnEmptyEntry) {
  SetFlag("openShowCase");
  SetFlag("resetAircon");
  SetFlag("openBulletinBoard");
  GoTo("6_13");
  // Kept over the restart, these digits would turn the later entry into 2 2 1 2 3 3, which is
  // wrong.
  EnterShelf({2, 2});
  GoTo("2_12");
  EnterUnit({1});
  ResetProcess();
  LoadFixture();
  EXPECT_EQ(MarksShown("WhitePaperShelf", 6) + MarksShown("OutdoorUnit", 4), 0);
  GoTo("6_13");
  EnterShelf({1, 2, 3, 3, 2, 1});
  // The opening holds the gate, so it must end before the other lock can take taps.
  FinishOpening();
  GoTo("2_12");
  EnterUnit({3, 1, 2, 2});
  EXPECT_TRUE(Saved("openWhitePaperShelf"));
  EXPECT_TRUE(Saved("openOutdoorUnit"));
}

}  // namespace
}  // namespace er
