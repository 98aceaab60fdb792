// The checker reads the game's 24 locks from their scene data by type and field names alone: the locks'
// own test stage gives each one its inputs, buttons, views and the prerequisites of the lock table.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "check/checker.h"
#include "check/lock_answers.h"
#include "check/progress_model.h"
#include "locks/lock_table.h"
#include "support/game_test.h"

namespace er {
namespace {

// Works on the locks' test stage instead of the game's. The tests read it as it is or change one
// place in a copy through with(), which replaces the first match and records a failure if there is
// none.
class LockModelTest : public testing::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    std::ifstream in(std::string(ER_SOURCE_DIR) + "/tests/locks/fixtures/scenes/LocksFixture.json", std::ios::binary);
    text = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty());
  }
  std::string with(const std::string& from, const std::string& to) {
    std::string s = text;
    size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
  }
  std::string text;
  check::CodeFacts facts = check::CodeFacts::game();
};

TEST_F(LockModelTest, EveryLockOfTheTableIsAnActionWithItsInputsAndPrerequisites) {
  std::string why;
  auto scene = check::SceneModel::parse(text, "LocksFixture.json", why);
  ASSERT_TRUE(scene) << why;
  check::Report r;
  check::ProgressModel m = check::ProgressModel::build(*scene, facts, r);
  EXPECT_TRUE(r.clean()) << r.text();
  // The pointers lead into the model's own list of actions, so m must outlive this map and stay
  // unchanged.
  std::map<std::string, const check::ProgressAction*> locks;
  for (const auto& a : m.actions())
    if (a.kind == check::ProgressAction::Kind::Lock) locks[a.key] = &a;
  // Two locks of the table sharing a key would fall into one entry and leave the map short, just
  // as a missing lock would.
  ASSERT_EQ(locks.size(), kLockCount);
  for (const LockRow& row : Locks()) {
    // The saved key is "open" and the row's name, so the row KeyBox must appear as openKeyBox.
    const std::string key = "open" + std::string(row.name);
    ASSERT_TRUE(locks.count(key)) << key;
    const check::ProgressAction& a = *locks[key];
    EXPECT_GE(a.targets.size(), 2u) << key << ": every lock of the test stage has two inputs or more";
    std::vector<std::string> needs;
    // An action stores its needs as indexes into m.keys(), so they are turned back into names
    // before the comparison.
    for (int k : a.needs) needs.push_back(m.keys()[size_t(k)]);
    std::vector<std::string> want;
    if (!row.prerequisite.empty()) want.emplace_back(row.prerequisite);
    if (!row.entryFlag.empty()) want.emplace_back(row.entryFlag);
    // The vectors are compared in order: the prerequisite first, then the entry flag, with empty
    // ones left out.
    EXPECT_EQ(needs, want) << key;
  }
  // The key box is judged by its push button, which must be there too.
  bool button = false;
  for (int t : locks["openKeyBox"]->targets) button = button || scene->object(t).name == "KeyBox_Button";
  EXPECT_TRUE(button);
  EXPECT_TRUE(check::LockAnswerProblems(*scene, facts).empty());
}

TEST_F(LockModelTest, AnswersTheInputsCannotShowAreReported) {
  // Entries count from 0. A button with 2 symbols can show 0 or 1, so the 2 in entry 1 is out of
  // its reach. HeartDrawer's answers are held against the ButtonDiv values of its buttons instead,
  // and none of them has 3. The text after the first list ties the match to the intended lock.
  const struct {
    const char* from;
    const char* to;
    std::vector<std::string> expected;
  } cases[] = {
      {R"("AnswerIndexes": [1, 1], "Stage1_1_7_2")",
       R"("AnswerIndexes": [1, 2], "Stage1_1_7_2")",
       {"object 'ChokeBox'", "JudgeChokeBox.AnswerIndexes", "entry 1 is 2", "'ChokeBox_B' has 2 symbols"}},
      {R"("AnswerIndexes": [1, 2, 1, 1, 2, 2, 1])",
       R"("AnswerIndexes": [1, 2, 1, 3, 2, 2, 1])",
       {"object 'HeartDrawer'", "JudgeHeartDrawer.AnswerIndexes", "entry 3 (3) is no button's ButtonDiv"}},
  };
  for (auto& c : cases) {
    check::CheckOptions opts;
    check::Report r;
    check::CheckSceneText(with(c.from, c.to), "LocksFixture.json", opts, r);
    EXPECT_TRUE(r.mentions(c.expected)) << c.to << "\n" << r.text();
  }
}

}  // namespace
}  // namespace er
