// The arrow-route lock: selecting faces, directed arrows, the wipe of a wrong drawing, the reset button.
#include <gtest/gtest.h>

#include "locks/arrow_lock.h"
#include "locks_fixture.h"

namespace er {
namespace {

using testing::LocksTest;

// Taps faces on the lock's own view and reads the drawing back from which arrow objects are
// active. The first tap selects a face, the second draws the arrow from it and clears the
// selection. Once four arrows are counted, a wrong drawing is wiped after half a second, while the
// route 1 > 2 > 3 > 4 > 5 opens the lock if "useBattery" is set and otherwise stays and waits.
class ArrowTest : public LocksTest {
 protected:
  void SetUp() override {
    LocksTest::SetUp();
    GoTo("7_14");
  }
  static std::string Face(int n) { return "StatueArrowShelf_Face" + std::to_string(n); }
  static std::string Arrow(int k) { return "StatueArrowShelf_Arrow" + std::to_string(k); }
  // Needs no face selected beforehand, or the first tap would already draw an arrow.
  void Draw(int from, int to) { TapAll({Face(from), Face(to)}); }
  void DrawRoute() {
    Draw(1, 2);
    Draw(2, 3);
    Draw(3, 4);
    Draw(4, 5);
  }
  std::vector<int> ArrowsShown() {
    std::vector<int> out;
    for (int k = 1; k <= 20; ++k)
      if (Shown(Arrow(k))) out.push_back(k);
    return out;
  }
};

TEST_F(ArrowTest, EveryOrderedPairOfFacesHasItsOwnArrow) {
  std::set<int> numbers;
  for (int a = 1; a <= 5; ++a)
    for (int b = 1; b <= 5; ++b)
      if (a != b) numbers.insert(InputStatueArrowShelf::ArrowNumber(a, b));
  // Twenty different numbers with lowest 1 and highest 20 leave no gap.
  EXPECT_EQ(numbers.size(), 20u);
  EXPECT_EQ(*numbers.begin(), 1);
  EXPECT_EQ(*numbers.rbegin(), 20);
  // Each starting face has four numbers, in order of the target with the face itself skipped: 2 >
  // 1 is 4 + 1 = 5, and 5 > 4 is 16 + 4 = 20.
  EXPECT_EQ(InputStatueArrowShelf::ArrowNumber(2, 1), 5);
  EXPECT_EQ(InputStatueArrowShelf::ArrowNumber(5, 4), 20);
  // A face outside 1 to 5 on either side gives 0, which is no arrow's number.
  EXPECT_EQ(InputStatueArrowShelf::ArrowNumber(0, 3), 0);
  EXPECT_EQ(InputStatueArrowShelf::ArrowNumber(3, 6), 0);
}

TEST_F(ArrowTest, TappingTheSelectedFaceAgainOnlyClicks) {
  TapAll({Face(3), Face(3)});
  EXPECT_TRUE(Shown(Face(3) + "On"));
  EXPECT_FALSE(Shown(Face(3) + "Off"));
  EXPECT_TRUE(ArrowsShown().empty());
  EXPECT_EQ(SoundNamesSince(0), (std::vector<std::string>{"NormalSwitch5Sound", "NormalSwitch5Sound"}));
  Tap(Face(1));  // still selected: this draws 3 > 1
  EXPECT_EQ(ArrowsShown(), (std::vector<int>{9}));
  EXPECT_TRUE(Shown(Face(3) + "Off")) << "the first face is back to normal";
}

TEST_F(ArrowTest, FourRepeatsOfOneAnswerArrowAreWipedHalfASecondLater) {
  SetFlag("useBattery");
  // Repeats of an arrow already shown count too, so one visible arrow reaches four.
  for (int i = 0; i < 4; ++i) Draw(1, 2);
  const double fourth = engine().time();
  EXPECT_EQ(ArrowsShown(), (std::vector<int>{1}));
  // 29 frames are 0.483 s; the thirtieth completes the half second.
  Step(29);
  EXPECT_EQ(ArrowsShown(), (std::vector<int>{1})) << "still shown just before the wipe";
  Step();
  EXPECT_NEAR(engine().time() - fourth, 0.5, 1e-9);
  EXPECT_TRUE(ArrowsShown().empty());
  EXPECT_FALSE(Saved("openStatueArrowShelf"));
  EXPECT_EQ(Count("se", "CancelSound silent"), 0) << "the wipe is silent";
}

TEST_F(ArrowTest, ArrowsAreDirected) {
  SetFlag("useBattery");
  Draw(2, 1);
  Draw(3, 2);
  Draw(4, 3);
  Draw(5, 4);
  EXPECT_EQ(ArrowsShown(), (std::vector<int>{5, 10, 15, 20}));
  WaitSeconds(1);
  EXPECT_TRUE(ArrowsShown().empty());
  EXPECT_FALSE(Saved("openStatueArrowShelf"));
}

TEST_F(ArrowTest, TheRightRouteWaitsForTheBatteryEvenWithMoreArrowsDrawn) {
  DrawRoute();
  Draw(5, 1);
  WaitSeconds(1);
  EXPECT_EQ(ArrowsShown(), (std::vector<int>{1, 6, 11, 16, 17})) << "not judged wrong, not wiped";
  SetFlag("useBattery");
  Step();
  // Equal times mean the save fell in the very frame just run, without another tap.
  EXPECT_EQ(TimeOf("save", "openStatueArrowShelf=1"), engine().time());
}

TEST_F(ArrowTest, TheResetButtonClearsSelectionArrowsAndCount) {
  SetFlag("useBattery");
  Draw(1, 2);
  Tap(Face(3));
  Tap("StatueArrowShelf_Reset");
  EXPECT_TRUE(ArrowsShown().empty());
  EXPECT_TRUE(Shown(Face(3) + "Off"));
  EXPECT_FALSE(Shown(Face(3) + "On"));
  EXPECT_EQ(SoundNamesSince(0).back(), "CancelSound");
  // With the old arrow still counted, the third arrow below would make four and be judged wrong.
  DrawRoute();
  EXPECT_EQ(TimeOf("save", "openStatueArrowShelf=1"), engine().time());
}

TEST_F(ArrowTest, ArrowsDrawnBeforeAPendingWipeGoWithIt) {
  SetFlag("useBattery");
  for (int i = 0; i < 4; ++i) Draw(2, 1);
  Draw(1, 2);  // within the half second
  WaitSeconds(0.5);
  EXPECT_TRUE(ArrowsShown().empty());
  Draw(2, 3);
  Draw(3, 4);
  Draw(4, 5);
  EXPECT_FALSE(Saved("openStatueArrowShelf")) << "the wiped arrow does not count";
  // The order of drawing does not matter: 1 > 2 comes last here and still completes the route.
  Draw(1, 2);
  EXPECT_TRUE(Saved("openStatueArrowShelf"));
}

}  // namespace
}  // namespace er
