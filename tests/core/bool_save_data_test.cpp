// Flag encoding and the progress caches.
#include <gtest/gtest.h>

#include "core/bool_save_data.h"
#include "core/progress_flags.h"
#include "support/game_test.h"

namespace er {
namespace {

using BoolSaveDataTest = testing::GameTest;

// A flag is true only when exactly 1 is stored; 2 and -1 read as false, not as "non-zero".
TEST_F(BoolSaveDataTest, OnlyOneIsTrue) {
  const std::pair<std::optional<int>, bool> cases[] = {
      {std::nullopt, false}, {0, false}, {1, true}, {2, false}, {-1, false}};
  for (auto& [stored, want] : cases) {
    // Clears the value of the previous case, so that the nullopt case really reads an absent key.
    prefs().deleteAll();
    if (stored) prefs().set("openChokeBox", *stored);
    EXPECT_EQ(BoolSaveData::GetBool("openChokeBox", false), want);
  }
  // A true default shows that an absent key returns the caller's default and not a fixed false.
  EXPECT_TRUE(BoolSaveData::GetBool("missing", true));
}

TEST_F(BoolSaveDataTest, SetBoolWritesOneOrZeroAndTracesIt) {
  BoolSaveData::SetBool("hasJougi", true);
  BoolSaveData::SetBool("hasJougi", false);
  // Turning a flag off stores 0 and keeps the key; an erased key would compare unequal to 0 here.
  EXPECT_EQ(prefs().get("hasJougi"), 0);
  EXPECT_EQ(TraceTexts("save"), (std::vector<std::string>{"hasJougi=1", "hasJougi=0"}));
}

// The sizes and the indexed keys pin the order of the flag lists. SetBool changes the store alone,
// and the static members follow when the Check calls read it again.
TEST_F(BoolSaveDataTest, CachesAreStaleUntilReloaded) {
  ASSERT_EQ(Action::Flags().size(), 29u);
  ASSERT_EQ(Item::Flags().size(), 45u);
  EXPECT_EQ(Action::Flags()[0].key, "isClearedStage1");
  EXPECT_EQ(Action::Flags()[28].key, "openAltarBack");
  EXPECT_EQ(Item::Flags()[15].key, "hasHouki");
  EXPECT_EQ(Item::Flags()[44].key, "useExitKey");
  BoolSaveData::SetBool("openCalenderLock", true);
  BoolSaveData::SetBool("useExitKey", true);
  EXPECT_FALSE(Action::openCalenderLock);
  EXPECT_FALSE(Item::useExitKey);
  Action::CheckActionStatus();
  Item::CheckItemStatus();
  EXPECT_TRUE(Action::openCalenderLock);
  EXPECT_TRUE(Item::useExitKey);
  // Was never saved, so the reload must fill each member from its own key.
  EXPECT_FALSE(Item::getExitKey);
}

// The first holder in scene order keeps the instance. The second goes together with its whole
// object, so a component sharing that object would be lost too.
TEST_F(BoolSaveDataTest, ASecondHolderDestroysItsOwnObject) {
  LoadSceneText(R"({"objects": [{"name": "A", "components": [{"type": "Action"}]},
                                {"name": "B", "components": [{"type": "Action"}]}]})");
  Step();
  EXPECT_EQ(Action::Instance(), Find("A")->GetComponent<Action>());
  EXPECT_EQ(engine().sceneRoot()->Find("B"), nullptr);
}

}  // namespace
}  // namespace er
