// Process-wide statics go back to their start values by themselves: at a process reset, and at a stage
// start-up when they say so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/process_state.h"
#include "support/game_test.h"

namespace er {
namespace {

// Count gives no reset time and so takes the default, while history and picked ask for a reset at
// every stage too. The tests overwrite these shared statics, trigger one kind of reset and compare
// with the start values given here, so those values must differ from the ones the tests write.
struct Holder {
  static inline ProcessStatic<int> count{7};
  static inline ProcessStatic<std::vector<int>> history{{1, 2}, ResetAt::EveryStage};
  static inline ProcessStatic<const char*> picked{nullptr, ResetAt::EveryStage};
};

using ProcessStateTest = testing::GameTest;

TEST_F(ProcessStateTest, AProcessResetBringsEveryStaticBackToItsStartValue) {
  Holder::count = 3;
  Holder::history->push_back(9);
  Holder::picked = "Houki";
  ResetProcess();
  EXPECT_EQ(Holder::count, 7);
  EXPECT_EQ(*Holder::history, (std::vector<int>{1, 2}));
  EXPECT_EQ(Holder::picked.get(), nullptr);
}

TEST_F(ProcessStateTest, AStageResetTouchesOnlyTheStaticsThatAskForIt) {
  Holder::count = 3;
  Holder::history->clear();
  Holder::picked = "Jougi";
  ResetStageStatics();
  EXPECT_EQ(Holder::count, 3) << "a process-start static keeps its value across stages";
  EXPECT_EQ(*Holder::history, (std::vector<int>{1, 2}));
  EXPECT_EQ(Holder::picked.get(), nullptr);
}

TEST_F(ProcessStateTest, AssigningOneStaticToAnotherCopiesTheValueNotTheStart) {
  static ProcessStatic<int> a{1}, b{2};
  b = 5;
  // Only the current value 5 may cross over. If b's start value came along too, a would return to
  // 2 instead of 1 at the reset.
  a = b;
  EXPECT_EQ(a, 5);
  ResetProcess();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
}

}  // namespace
}  // namespace er
