// What the player is told when the saved game cannot be read or written, the new game over a saved game that
// could not be read, and a scene that fails to load during play.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/game_notice.h"
#include "flow/title_scene.h"
#include "support/game_test.h"

namespace er {
namespace {

using R = StoreHealth::Reason;
using Map = std::map<std::string, int>;

const Map kUnderWay = {{"isInitializeOnce", 1}, {"isGoingOnGame", 1}, {"getHouki", 1}, {"hasHouki", 1}};

class StoreNoticeTest : public testing::GameTest {
 protected:
  MemoryPrefsStore& store() { return static_cast<MemoryPrefsStore&>(prefs()); }
  void startTitle() {
    LoadDataScene("TitleScene");
    Step(4);  // starts, and the notice's text table arrives
  }
  bool shown(const char* name) { return Find(name)->activeInHierarchy(); }
  std::string message() { return Find("NoticeMessage")->label->text; }
};

struct TellCase {
  const char* name;
  bool readable;
  R reason;
  const char* key;
  const char* words;  // a piece of the English words
};

TEST_F(StoreNoticeTest, EachStoreProblemIsToldOnceInPlainWords) {
  const TellCase cases[] = {
      {"disk full", true, R::DiskFull, "StoreCannotSave", "storage is full"},
      {"read-only", true, R::ReadOnly, "StoreCannotSave", "may not be changed"},
      {"locked at start", false, R::Locked, "StoreCannotRead", "Another program"},
      {"disk error", false, R::IoError, "StoreCannotRead", "reported an error"},
      {"later version", true, R::NewerVersion, "StoreNewerVersion", "newer version"},
      {"later version, unreadable", false, R::NewerVersion, "StoreNewerVersionUnreadable", "cannot open it"},
      {"not a file", false, R::NotAFile, "StoreNotAFile", "not a saved game"},
      {"damaged", true, R::Damaged, "StoreDamaged", "separate file"},
  };
  for (const TellCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameTest::SetUp();
    for (auto& [k, v] : kUnderWay) prefs().set(k, v);
    if (c.readable) store().refuseWrites(c.reason);
    else store().failRead(c.reason, kUnderWay);
    startTitle();
    ASSERT_NE(GameNotice::Instance(), nullptr);
    EXPECT_TRUE(shown("NoticePanel"));
    EXPECT_EQ(GameNotice::Instance()->shownKey(), c.key);
    EXPECT_NE(message().find(c.words), std::string::npos) << message();
    EXPECT_TRUE(shown("NoticeOkButton"));
    EXPECT_FALSE(shown("NoticeYesButton"));
    Tap("NoticeOkButton");
    EXPECT_FALSE(shown("NoticePanel"));
    // The same problem again (another failed try) is not told twice.
    if (c.readable) store().refuseWrites(c.reason);
    else store().failRead(c.reason, kUnderWay);
    Step(3);
    EXPECT_FALSE(shown("NoticePanel"));
  }
}

TEST_F(StoreNoticeTest, AFailedSaveIsKeptPlayedOnAndWrittenOnceTheDiskWorks) {
  for (auto& [k, v] : kUnderWay) prefs().set(k, v);
  startTitle();
  store().refuseWrites(R::DiskFull);
  prefs().beginBatch();
  prefs().set("useHouki", 1);
  prefs().set("hasHouki", 0);
  EXPECT_FALSE(prefs().endBatch());
  EXPECT_EQ(prefs().GetInt("useHouki", 0), 1) << "the session plays on with the save";
  EXPECT_EQ(store().committed().count("useHouki"), 0u);
  Step(2);
  EXPECT_EQ(GameNotice::Instance()->shownKey(), "StoreCannotSave");
  // Room again: the engine's next try, two seconds after the last, writes what was kept.
  store().refuseWrites(R::None);
  EXPECT_EQ(store().committed().count("useHouki"), 0u);
  WaitSeconds(Engine::kStoreRetrySeconds + 0.1);
  EXPECT_FALSE(prefs().hasUnsaved());
  EXPECT_EQ(store().committed().at("useHouki"), 1);
  EXPECT_EQ(store().committed().at("hasHouki"), 0);
}

TEST_F(StoreNoticeTest, NewGameOverAnUnreadSavedGameAsksFirstAndNoKeepsIt) {
  store().failRead(R::Locked, kUnderWay);
  startTitle();
  Tap("NoticeOkButton");  // the notice that the saved game cannot be read
  EXPECT_FALSE(Find("LoadGameButton")->button->interactable);
  Tap("NewGameButton");
  EXPECT_EQ(GameNotice::Instance()->shownKey(), "NewGameOverUnread");
  EXPECT_TRUE(shown("NoticeYesButton"));
  EXPECT_TRUE(shown("NoticeNoButton"));
  EXPECT_TRUE(TraceTexts("delete-all").empty()) << "nothing is wiped before the player answers";
  Tap("NoticeNoButton");
  EXPECT_FALSE(shown("NoticePanel"));
  EXPECT_TRUE(TraceTexts("delete-all").empty());
  // The other program lets go: at the next try the saved game is read, whole, and Continue is offered.
  store().refuseWrites(R::None);
  WaitSeconds(Engine::kStoreRetrySeconds + 0.1);
  EXPECT_EQ(prefs().all(), kUnderWay);
  EXPECT_EQ(store().committed(), kUnderWay);
  EXPECT_TRUE(Find("LoadGameButton")->button->interactable);
}

TEST_F(StoreNoticeTest, NewGameOverAnUnreadSavedGameReplacesItOnlyWhenConfirmed) {
  store().failRead(R::Locked, kUnderWay);
  startTitle();
  Tap("NoticeOkButton");
  Tap("NewGameButton");
  Tap("NoticeYesButton");
  EXPECT_EQ(TraceTexts("delete-all").size(), 1u);
  EXPECT_EQ(TraceTexts("load").back(), "OpeningScene");
  store().refuseWrites(R::None);
  WaitSeconds(Engine::kStoreRetrySeconds + 0.1);
  EXPECT_EQ(store().committed(), (Map{{"isFirstGame", 1}, {"isGoingOnGame", 1}, {"isInitializeOnce", 1}}));
}

TEST_F(StoreNoticeTest, ASceneThatFailsToLoadOffersTheWayBackToTheTitle) {
  startTitle();
  ASSERT_FALSE(shown("NoticePanel"));
  engine().LoadSceneAsync("NoSuchScene");
  Step(6);
  EXPECT_EQ(engine().failedScene(), "NoSuchScene");
  EXPECT_TRUE(shown("NoticePanel"));
  EXPECT_EQ(GameNotice::Instance()->shownKey(), "SceneLoadFailed");
  EXPECT_NE(message().find("could not be loaded"), std::string::npos) << message();
  EXPECT_TRUE(shown("NoticeTitleButton"));
  EXPECT_EQ(Find("NoticeTitleButtonWords")->label->text, "Back to title");
  EXPECT_FALSE(shown("NoticeOkButton"));
  Tap("NoticeTitleButton");
  Step(2);
  EXPECT_EQ(engine().sceneName(), "TitleScene");
  EXPECT_FALSE(shown("NoticePanel"));
}

}  // namespace
}  // namespace er
