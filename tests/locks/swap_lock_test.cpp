// Swap-order locks: lifting and swapping, the strict left-to-right order, and a solve that waits for a running event.
#include <gtest/gtest.h>

#include "locks_fixture.h"

namespace er {
namespace {

using testing::LocksTest;
using testing::RecipeOf;

class SwapTest : public LocksTest {
 protected:
  Vec3 At(const std::string& name) { return Find(name)->localPosition; }
  void Place(const std::string& name, float x) { Find(name)->localPosition.x = x; }
};

TEST_F(SwapTest, TwoTapsSwapTheXPositionsAndKeepEachHeight) {
  GoTo("6_5");
  Tap("Altar_Book3");  // x 600, y 30
  EXPECT_EQ(At("Altar_Book3"), (Vec3{600, 130, 0})) << "lifted by 100";
  Tap("Altar_Book5");  // x 500, y 50
  EXPECT_EQ(At("Altar_Book3"), (Vec3{500, 30, 0}));
  EXPECT_EQ(At("Altar_Book5"), (Vec3{600, 50, 0}));
  EXPECT_EQ(SoundNamesSince(0), (std::vector<std::string>{"ObjectMoveSound", "ObjectMoveSound"}));
}

TEST_F(SwapTest, TappingTheLiftedObjectAgainSetsItBackDown) {
  GoTo("6_9");
  Tap("AltarBack_Motif2");
  EXPECT_EQ(At("AltarBack_Motif2"), (Vec3{400, 110, 0}));
  Tap("AltarBack_Motif2");
  EXPECT_EQ(At("AltarBack_Motif2"), (Vec3{400, 10, 0}));
  EXPECT_EQ(SoundNamesSince(0), (std::vector<std::string>{"ObjectSetSound", "ObjectSetSound"}));
}

TEST_F(SwapTest, ALiftedObjectDoesNotStopTheOpening) {
  GoTo("6_9");
  TapAll({"AltarBack_Motif1", "AltarBack_Motif4", "AltarBack_Motif5"});  // in order, 5 lifted
  EXPECT_EQ(At("AltarBack_Motif5").y, 125);
  SetFlag("openStatueArrowShelf");
  Step();
  EXPECT_TRUE(Saved("openAltarBack"));
  for (int m = 1; m <= 5; ++m) {
    auto* motif = Find("AltarBack_Motif" + std::to_string(m))->GetComponent<TapCollider>();
    EXPECT_FALSE(motif->enabled()) << "the motifs are switched off at the solve";
  }
}

TEST_F(SwapTest, TwoObjectsAtTheSameXAreNeverInOrder) {
  SetFlag("usePrepareKey");
  GoTo("6_5");
  Place("Altar_Book1", 200);  // level with book 2
  WaitSeconds(0.5);
  EXPECT_FALSE(Saved("openAltar"));
  Place("Altar_Book2", 150);
  Step();
  EXPECT_TRUE(Saved("openAltar")) << "2 < 1 < 4 < 6 < 5 < 3 by x";
}

TEST_F(SwapTest, TheOrderIsJudgedOnEveryView) {
  SetFlag("usePrepareKey");
  GoTo("6_5");
  Tap("Altar_Book1");
  GoTo("1_1");
  Place("Altar_Book1", 250);
  Place("Altar_Book2", 150);
  Step();
  EXPECT_TRUE(Saved("openAltar"));
}

// The back of the altar in order before the arrow shelf opens: the shelf's opening saves the flag at once,
// and the back of the altar opens only in the first frame after that opening has cleared the gate.
TEST_F(SwapTest, ASolveWaitsForTheSequenceThatHoldsTheGate) {
  GoTo("6_9");
  TapAll({"AltarBack_Motif1", "AltarBack_Motif4"});
  Solve(RecipeOf("StatueArrowShelf"));
  ASSERT_TRUE(Saved("openStatueArrowShelf"));
  ASSERT_FALSE(Saved("openAltarBack"));
  const double shelfCleared = StepUntilGateClear();
  ASSERT_GT(shelfCleared, 0);
  EXPECT_FALSE(Saved("openAltarBack")) << "not during the shelf's opening";
  Step();
  EXPECT_EQ(TimeOf("save", "openAltarBack=1"), shelfCleared + kFrame);
  ASSERT_GT(StepUntilGateClear(), 0);
  // The two openings ran one after the other: the shelf's sounds end before the altar's begin.
  EXPECT_EQ(SoundNamesSince(shelfCleared), (std::vector<std::string>{"CorrectSound", "BoxOpen5Sound"}));
  EXPECT_EQ(TraceTexts("view").back(), "6_10");
}

}  // namespace
}  // namespace er
