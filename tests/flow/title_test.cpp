// The title: the continue rule, new game with its confirmation, and what a new game leaves in the store.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "flow/title_scene.h"
#include "support/game_test.h"
#include "support/sound_requests.h"

namespace er {
namespace {

// Starts the title over a given set of saved values, taps its buttons and compares the store and
// the trace afterwards. The saved values go in before the scene loads, because the title decides
// from them whether Continue can be used and whether a new game asks first. A confirmed or
// unquestioned new game wipes the store, writes its three keys and loads the opening scene; the
// trace shows how often and in which order. Cases with several rounds call SetUp again to get an
// empty store.
class TitleTest : public testing::GameTest {
 protected:
  void start(const std::map<std::string, int>& saved) {
    for (auto& [k, v] : saved) prefs().set(k, v);
    LoadDataScene("TitleScene");
    Step();
  }
  bool shown(const char* name) { return Find(name)->activeInHierarchy(); }
  // Counts exact matches only. The wipe is traced under delete-all with an empty text, hence the
  // calls with "" below.
  int count(const std::string& kind, const std::string& text) {
    int n = 0;
    for (auto& t : TraceTexts(kind))
      if (t == text) ++n;
    return n;
  }
};

struct TitleCase {
  const char* name;
  std::map<std::string, int> saved;
  bool canContinue;
  bool asksFirst;
};

TEST_F(TitleTest, TheSavedGameDecidesContinueAndConfirmation) {
  // The rows separate two rules: the question is asked when isInitializeOnce is 1, and Continue
  // needs isGoingOnGame to be 1 as well. A cleared game therefore asks but cannot continue, and a
  // value of 2 counts as no saved game for both.
  const TitleCase cases[] = {
      {"fresh install", {}, false, false},
      {"game under way", {{"isInitializeOnce", 1}, {"isGoingOnGame", 1}, {"openChokeBox", 1}}, true, true},
      {"stage cleared", {{"isInitializeOnce", 1}, {"isGoingOnGame", 0}, {"isClearedStage1", 1}}, false, true},
      {"a stray value", {{"isInitializeOnce", 2}, {"isGoingOnGame", 1}}, false, false},
  };
  for (const TitleCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameTest::SetUp();  // a fresh process for this case
    start(c.saved);
    EXPECT_TRUE(shown("LoadGameButton")) << "shown either way";
    EXPECT_EQ(Find("LoadGameButton")->button->interactable, c.canContinue);
    Tap("NewGameButton");
    EXPECT_EQ(shown("Confirmation"), c.asksFirst);
    EXPECT_EQ(testing::CountSound("se", "TitleUISound"), 1);
    // Without a question the tap itself wipes and loads; with one, nothing may have happened yet.
    EXPECT_EQ(count("delete-all", ""), c.asksFirst ? 0 : 1);
    EXPECT_EQ(count("load", "OpeningScene"), c.asksFirst ? 0 : 1);
  }
}

TEST_F(TitleTest, NoChangesNoKey) {
  start({{"isInitializeOnce", 1}, {"isGoingOnGame", 1}, {"useHouki", 1}, {"isShowH2_1", 1}});
  const auto before = prefs().all();
  Tap("NewGameButton");
  Tap("NoButton");
  EXPECT_FALSE(shown("Confirmation"));
  EXPECT_EQ(prefs().all(), before);
  EXPECT_TRUE(TraceTexts("save").empty());
  EXPECT_EQ(testing::SoundRequests("se").back(), "TitleCancelSound");
}

TEST_F(TitleTest, ANewGameAfterAClearedGameLeavesExactlyTheThreeKeys) {
  start({{"isInitializeOnce", 1},
         {"isGoingOnGame", 0},
         {"isClearedStage1", 1},
         {"openAltarBack", 1},
         {"useExitKey", 1},
         {"isShowA83_1", 1},
         {"joinImpactDriver", 1}});
  Tap("NewGameButton");
  Tap("YesButton");
  // The whole store is compared, so a single leftover of the seven old keys would fail; the trace
  // check after it also fixes the order of the writes.
  const std::map<std::string, int> three = {{"isInitializeOnce", 1}, {"isGoingOnGame", 1}, {"isFirstGame", 1}};
  EXPECT_EQ(prefs().all(), three);
  EXPECT_EQ(TraceTexts("save"), (std::vector<std::string>{"isInitializeOnce=1", "isGoingOnGame=1", "isFirstGame=1"}));
  EXPECT_EQ(count("load", "OpeningScene"), 1);
  EXPECT_TRUE(shown("LoadingUI"));
}

TEST_F(TitleTest, ASecondTapWhileTheNewGameLoadsDoesNothing) {
  start({});
  Tap("NewGameButton");
  // No frame is stepped by the test between the two taps, so the second arrives while the load is
  // under way; a second wipe would delete the keys just written.
  Tap("NewGameButton");
  EXPECT_EQ(count("delete-all", ""), 1);
  EXPECT_EQ(count("load", "OpeningScene"), 1);

  // The second round covers the path through the confirmation, where the button that can be tapped
  // twice is YesButton.
  GameTest::SetUp();  // a fresh process for this case
  start({{"isInitializeOnce", 1}, {"isGoingOnGame", 1}});
  Tap("NewGameButton");
  Tap("YesButton");
  Tap("YesButton");
  EXPECT_EQ(count("delete-all", ""), 1);
  EXPECT_EQ(count("save", "isFirstGame=1"), 1);
}

TEST_F(TitleTest, TheTitleShowsOnlyTheLogoOfTheDeviceLanguage) {
  // Set before the scene starts, since the logo is chosen from the language found then.
  engine().setDeviceLanguage("ko-KR");
  start({});
  EXPECT_TRUE(shown("TitleLogo_KR"));
  for (const char* o : {"TitleLogo_EN", "TitleLogo_JP", "TitleLogo_CT"}) EXPECT_FALSE(shown(o)) << o;
}

TEST_F(TitleTest, TheLicenseSceneIsReachedWithoutASoundAndLeadsBack) {
  start({});
  // Drops what the title's own start traced, so that any sound found below would come from the
  // tap.
  engine().trace().clear();
  Tap("LicenseButton");
  EXPECT_EQ(engine().sceneName(), "LicenseScene");
  EXPECT_TRUE(TraceTexts("se").empty());
  EXPECT_TRUE(TraceTexts("bgm").empty());
  EXPECT_FALSE(Find("LicenseText")->label->text.empty());
  Tap("BackButton");
  EXPECT_EQ(engine().sceneName(), "TitleScene");
}

}  // namespace
}  // namespace er
