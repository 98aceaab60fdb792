// Entry buttons open a seen entry at once and others after the rewarded ad; back, close and the network notice.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ads/show_reward_ads.h"
#include "core/control_tap_object.h"
#include "hints/hint_steps.h"
#include "hints/show_hint.h"
#include "hints/show_hint_panel.h"
#include "platform/ads/ad_network.h"
#include "platform/text_table.h"
#include "support/catalogue.h"
#include "support/game_test.h"

namespace er {
namespace {

namespace fs = std::filesystem;

// Plays through the hint panel on the real stage scene: progress and seen entries are put in the
// store, the stage is started, the panel opened and an entry tapped. A seen entry opens within the
// tap, while an unseen one goes through the rewarded ad and is recorded as seen when it is shown.
// The texts come from a catalogue written to a temporary folder, so the expected words are known
// for each entry; the last case reads the game's own table instead. Store values and the missing
// key must be set before startStage.
class HintEntriesTest : public testing::GameTest {
 protected:
  void TearDown() override {
    GameTest::TearDown();
    fs::remove_all(folder);
  }
  // An English "HintTable" catalogue with "text of E" for every entry E but `missing`.
  void writeTable() {
    // The process id keeps test processes that run side by side from writing to, or removing, each
    // other's folder.
    folder = fs::temp_directory_path() / ("hint-texts-" + std::to_string(::getpid()));
    std::ostringstream po;
    // The entry with the empty msgid is the header of a gettext catalogue; it declares the
    // character set of the texts after it.
    po << "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";
    for (auto& e : HintEntryNames())
      if (e != missing)
        po << "msgctxt \"" << e << "\"\nmsgid \"text of " << e << "\"\nmsgstr \"text of " << e << "\"\n\n";
    testing::WriteCatalogue(folder / "en" / "HintTable.mo", po.str());
    TextTable::setFolder(folder.string());
  }
  void startStage() {
    // The folder has to be set before the stage loads, because the hint texts are filled from the
    // table as the stage starts.
    writeTable();
    LoadDataScene("Stage1Scene");
    WaitSeconds(1);  // the rewarded ad has loaded
    content = Find("HintContent")->GetComponent<ShowHint>();
  }
  // Progress up to step 9 (the first four steps done).
  void atStepNine() {
    for (const char* k : {"openChokeBox", "openCleanLocker", "useHouki", "useJougi"}) prefs().set(k, 1);
  }
  void open() {
    Tap("UI/HintButton");
    // The panel's buttons take their state in the frame after the tap.
    Step();
  }
  bool shown(const std::string& name) { return Find(name)->activeInHierarchy(); }
  std::string hintText() { return Find("HintText")->label->text; }
  int adShows() {
    int n = 0;
    for (auto& t : TraceTexts("ad"))
      if (t.rfind("show rewarded", 0) == 0) ++n;
    return n;
  }

  std::string missing;  // a key the table lacks
  fs::path folder;
  ShowHint* content = nullptr;
};

TEST_F(HintEntriesTest, ASeenHintOpensAtOnceAndAnUnseenOneAsksForAnAd) {
  atStepNine();
  prefs().set("isShowH9_1", 1);
  startStage();
  open();
  // At step nine with H9_1 seen, the second hint can be asked for but the answer stays locked
  // until H9_2 has been seen too.
  EXPECT_TRUE(Find("Hint2Button")->button->interactable);
  EXPECT_FALSE(Find("AnswerButton")->button->interactable);

  Tap("Hint1Button");
  EXPECT_EQ(adShows(), 0);
  EXPECT_TRUE(shown("HintPicture_H9_1"));
  EXPECT_TRUE(shown("HintText"));
  EXPECT_EQ(hintText(), "text of H9_1");
  EXPECT_TRUE(shown("HintBackButton"));
  for (const char* o : {"HintGuidanceText", "Hint1Button", "Hint2Button", "AnswerButton"}) EXPECT_FALSE(shown(o)) << o;

  Tap("HintBackButton");
  EXPECT_FALSE(shown("HintPicture_H9_1"));
  EXPECT_FALSE(shown("HintText"));
  EXPECT_TRUE(shown("HintGuidanceText"));
  EXPECT_FALSE(shown("HintBackButton"));
  // The text, picture and guidance change within the tap on Back; the entry buttons are looked at
  // after one more frame.
  Step();
  EXPECT_TRUE(shown("Hint2Button"));
  Tap("Hint2Button");
  EXPECT_EQ(adShows(), 1);
}

TEST_F(HintEntriesTest, TheAnswerAfterItsAdShowsItsPictureAndTextAndIsRecorded) {
  atStepNine();
  prefs().set("isShowH9_1", 1);
  prefs().set("isShowH9_2", 1);
  startStage();
  open();
  Tap("AnswerButton");
  EXPECT_EQ(adShows(), 1);
  // Starting the ad must not record the entry; that happens only after the ad has run and its
  // viewer has closed.
  EXPECT_FALSE(prefs().get("isShowA9_1").has_value());
  // The length of the ad plus the closing time of the viewer, with 0.1 s to spare for the frames
  // in which the result is handed on.
  WaitSeconds(ads::AdNetwork::kRewardedSeconds + ads::AdNetwork::kViewerCloseSeconds + 0.1);
  EXPECT_EQ(prefs().get("isShowA9_1"), 1);
  EXPECT_TRUE(shown("HintPicture_A9_1"));
  EXPECT_EQ(hintText(), "text of A9_1");
  EXPECT_EQ(content->HintNumber, "A9_1");
  Tap("HintBackButton");
  Step();
  EXPECT_TRUE(Find("UI/HintButton")->GetComponent<ShowHintPanel>()->GetShowAnswerAlready());
}

TEST_F(HintEntriesTest, BackAfterANewEntryUnlocksTheNextWithoutClosing) {
  ads::AdNetwork::setMode(ads::FillMode::None);
  startStage();
  open();
  EXPECT_FALSE(Find("AnswerButton")->button->interactable);
  Tap("Hint1Button");  // no ad to be had: the hint comes in the next frame
  Step();
  // An empty store puts the player at step 2. That step goes straight from its first hint to the
  // answer, so seeing H2_1 is enough to unlock AnswerButton.
  EXPECT_EQ(prefs().get("isShowH2_1"), 1);
  Tap("HintBackButton");
  Step();
  EXPECT_TRUE(shown("AnswerButton"));
  EXPECT_TRUE(Find("AnswerButton")->button->interactable);
  EXPECT_TRUE(ControlTapObject::isOpenUI);
}

TEST_F(HintEntriesTest, CloseHidesTheEntryTheNoticeAndBackAndFreesTheStage) {
  ads::AdNetwork::setMode(ads::FillMode::None);
  startStage();
  open();
  Tap("Hint1Button");
  Step();
  ASSERT_TRUE(shown("HintPicture_H2_1"));
  // This path never raises the network notice, so it is switched on by hand to show that Close
  // hides it as well.
  Find("HintError")->SetActive(true);
  Tap("HintCloseButton");
  for (const char* o : {"HintPanel", "HintPicture_H2_1", "HintText", "HintError", "HintBackButton", "HintGuidanceText"})
    EXPECT_FALSE(shown(o)) << o;
  EXPECT_FALSE(ControlTapObject::isOpenUI);
  Step();  // the stage's targets recompute their gate
  // Counted before the tap, so the check asks for exactly one further view change and does not
  // depend on how many came before.
  const auto before = TraceLines("view").size();
  Tap("Stage1_1_1_Move_1_2");
  EXPECT_EQ(TraceLines("view").size(), before + 1) << "the stage's tap targets work again";
}

TEST_F(HintEntriesTest, OfflineTheNoticeReplacesTheButtonsAtOnceWithNoAdTraffic) {
  startStage();
  open();
  // The connection goes only after the ad has loaded and the panel is open, so the notice must
  // come from a check made at the tap and not from a lack of ads.
  engine().setInternetReachable(false);
  const auto adLinesBefore = TraceLines("ad").size();
  Tap("Hint1Button");
  // In the frame of the tap, before any later frame runs.
  EXPECT_TRUE(shown("HintError"));
  for (const char* o : {"HintGuidanceText", "Hint1Button", "Hint2Button", "AnswerButton"}) EXPECT_FALSE(shown(o)) << o;
  WaitSeconds(1);
  EXPECT_EQ(TraceLines("ad").size(), adLinesBefore);
  auto* slot = Find("StageAds")->GetComponent<ShowRewardAds>();
  // Both flags must stay down, or a later frame could take them for a finished ad and hand out the
  // entry.
  EXPECT_FALSE(slot->isReward);
  EXPECT_FALSE(slot->isClose);
  EXPECT_FALSE(prefs().get("isShowH2_1").has_value());
}

TEST_F(HintEntriesTest, ShowingASeenEntryAgainChangesNothingStored) {
  prefs().set("isShowH2_1", 1);
  startStage();
  open();
  Tap("Hint1Button");
  // Taken after the first showing, so the comparison covers Back and the second showing of the
  // same entry.
  const auto stored = prefs().all();
  Tap("HintBackButton");
  Step();
  Tap("Hint1Button");
  EXPECT_EQ(prefs().all(), stored);
  EXPECT_TRUE(shown("HintPicture_H2_1"));
}

TEST_F(HintEntriesTest, AMissingTableKeyStopsTheTextsThereAndLeavesTheLabelUnbound) {
  missing = "H6_1";
  prefs().set("isShowH2_1", 1);
  startStage();
  // Texts are filled in entry order and the filling ends at the first key not found: A4_1 comes
  // before H6_1 and has its text, H85_1 comes after and has none.
  EXPECT_EQ(content->texts.count("A4_1_TEXT"), 1u);
  EXPECT_EQ(content->texts.count("H6_1_TEXT"), 0u);
  EXPECT_EQ(content->texts.count("H85_1_TEXT"), 0u) << "nothing after the missing key is filled";
  EXPECT_FALSE(content->TextsBound());
  open();
  Tap("Hint1Button");
  // Pictures do not depend on the table, so the entry still opens, only without words.
  EXPECT_TRUE(shown("HintPicture_H2_1"));
  EXPECT_EQ(hintText(), "") << "the label is not written while it is unbound";
}

TEST_F(HintEntriesTest, EveryEntryHasItsPictureInTheStageScene) {
  startStage();
  EXPECT_EQ(HintEntryNames().size(), 79u);
  for (auto& e : HintEntryNames()) {
    auto it = content->pictures.find(e);
    // Stops the test at an entry without a picture, because the lines after it use the iterator.
    ASSERT_NE(it, content->pictures.end()) << e;
    EXPECT_EQ(it->second->name(), "HintPicture_" + e);
    EXPECT_FALSE(it->second->activeSelf()) << e;
  }
}

TEST_F(HintEntriesTest, TheStageReadsTheGamesOwnHintTableInThePlayersLanguage) {
  engine().setDeviceLanguage("ja");
  prefs().set("isShowH2_1", 1);
  // Loads the scene directly instead of through startStage, which would point the table at the
  // temporary catalogue.
  LoadDataScene("Stage1Scene");
  WaitSeconds(0.5);
  content = Find("HintContent")->GetComponent<ShowHint>();
  ASSERT_TRUE(content->TextsBound()) << "every entry is in the shipped table";
  // The expected words are read from the same shipped catalogue, so the test holds when a
  // translation is reworded; the check for a non-empty label rules out two empty texts agreeing.
  const TextTable ja = TextTable::readFile(
      TextTable::PathIn(TextTable::CatalogueFolder(std::string(ER_SOURCE_DIR) + "/data"), "HintTable", "ja"),
      "HintTable", "ja");
  open();
  Tap("Hint1Button");
  EXPECT_EQ(hintText(), ja.GetEntry("H2_1"));
  EXPECT_FALSE(hintText().empty());
}

}  // namespace
}  // namespace er
