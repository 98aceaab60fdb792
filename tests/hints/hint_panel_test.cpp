// The hint panel finds the first open step of the 43 and sets its buttons from the seen records, one frame after
// opening.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/control_tap_object.h"
#include "hints/show_hint_panel.h"
#include "support/game_test.h"
#include "support/sound_requests.h"

namespace er {
namespace {

// The step table as the stage design gives it: the saved key that closes a step, the step, its kind.
struct Row {
  // A saved value of 1 under this key closes the step. Row order matters, because the panel is
  // expected to stop at the first row whose key is not set.
  const char* key;
  const char* step;
  // Also the value expected in ShowButtonDiv: 1 gives a first hint alone, 2 a first hint and an
  // answer, 3 two hints and an answer.
  int kind;
};
const Row kRows[] = {
    {"openChokeBox", "2", 2},
    {"openCleanLocker", "4", 2},
    {"useHouki", "6", 2},
    {"useJougi", "7", 1},
    {"openBalconyDoor", "9", 3},
    {"openArtDesk", "12", 2},
    {"resetAircon", "14", 2},
    {"openJunkBox", "17", 3},
    {"openBulletinBoard", "19", 3},
    {"openOutdoorUnit", "21", 2},
    {"openPencilSharpener", "23", 2},
    {"usePencil", "24", 1},
    {"openPlasterStatueShelf", "26", 2},
    {"openShowCase", "28", 3},
    {"openWhitePaperShelf", "30", 2},
    {"useWhitePaper", "32", 1},
    {"usePencilKezuri", "33", 1},
    {"openHeartDrawer", "35", 3},
    {"useGaban", "37", 1},
    {"openHangaroShelf", "39", 3},
    {"useHangaro", "41", 1},
    {"openKeyBox", "43", 2},
    {"usePrepareKey", "45", 1},
    {"openPalette", "48", 2},
    {"openHoseShelf", "50", 2},
    {"useHose", "52", 1},
    {"checkHoseSide", "54", 1},
    {"openGardeningToolShelf", "55", 3},
    {"useFertilizer", "57", 1},
    {"openSpongeShelf", "59", 2},
    {"turnOnTheFaucet", "61", 1},
    {"useSponge", "62", 1},
    {"openPaintBucketLock", "65", 3},
    {"openAltar", "68", 3},
    {"checkStoneStatue", "69", 1},
    {"useNomiHammer", "70", 1},
    {"useStatue", "72", 1},
    {"openCalenderLock", "75", 3},
    {"openClothLock", "77", 2},
    {"useBattery", "79", 1},
    {"openStatueArrowShelf", "81", 2},
    {"openAltarBack", "83", 2},
    {"useExitKey", "85", 1},
};
// The loops below run over whatever the table holds, so a dropped row would otherwise go untested
// without a failure.
static_assert(std::size(kRows) == 43);

// Seen records to try per kind: every in-order state, and records out of order that must not count.
std::vector<std::vector<int>> seenCases(int kind) {
  // 1 = first hint, 2 = second hint, 3 = answer
  if (kind == 1) return {{}, {1}};
  // Kind 2 has no second hint, so record 2 is left out and the answer follows straight on the
  // first hint.
  if (kind == 2) return {{}, {1}, {1, 3}, {3}};
  // All eight subsets of the three records, so each way of skipping an earlier one is tried.
  return {{}, {1}, {1, 2}, {1, 2, 3}, {1, 3}, {2}, {2, 3}, {3}};
}

// Builds the part of the record's key after "isShow". For step 9, button 1 gives "H9_1", button 2
// gives "H9_2" and button 3 gives "A9_1".
std::string entry(const Row& r, int button) {
  return std::string(button == 3 ? "A" : "H") + r.step + (button == 2 ? "_2" : "_1");
}

class HintPanelTest : public testing::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadDataScene("Stage1Scene");
    Step();
    panel = Find("UI/HintButton")->GetComponent<ShowHintPanel>();
  }
  void open() {
    Tap("UI/HintButton");
    Step();  // the decision runs one frame after the tap
  }
  void close() { Tap("HintCloseButton"); }
  // Reads activeInHierarchy, so a button under a closed panel counts as not shown even if its own
  // switch is on.
  bool shown(const char* name) { return Find(name)->activeInHierarchy(); }
  // Says nothing about visibility: a hidden button can still be interactable, so tests ask shown()
  // as well.
  bool pressable(const char* name) { return Find(name)->button->interactable; }
  ShowHintPanel* panel = nullptr;
};

// One loaded scene serves all the openings: 17 rows of kind 1 with 2 cases, 16 of kind 2 with 4
// and 10 of kind 3 with 8, which makes 178. Each round must therefore undo what the last one left.
TEST_F(HintPanelTest, EveryRowGivesItsStepAndButtonsForEverySeenState) {
  for (std::size_t r = 0; r < std::size(kRows); ++r) {
    const Row& row = kRows[r];
    for (const auto& seen : seenCases(row.kind)) {
      SCOPED_TRACE(std::string("step ") + row.step + ", seen records " + std::to_string(seen.size()));
      // Drops the flags and seen records of the previous round, since the scene and its store
      // carry on through the loop.
      prefs().deleteAll();
      // Every other flag is set, later ones included: only the first unset flag counts.
      for (std::size_t o = 0; o < std::size(kRows); ++o)
        if (o != r) prefs().set(kRows[o].key, 1);
      for (int b : seen) prefs().set("isShow" + entry(row, b), 1);
      const bool h1 = std::count(seen.begin(), seen.end(), 1) > 0;
      const bool h2 = std::count(seen.begin(), seen.end(), 2) > 0;
      const bool a = std::count(seen.begin(), seen.end(), 3) > 0;
      // Length of the unbroken run of seen entries from the first hint on. For kind 3, {1, 3}
      // gives 1 and {2, 3} gives 0, while {1, 2, 3} gives 3; for kind 2, {1, 3} gives 2.
      const int inOrder = row.kind == 1   ? int(h1)
                          : row.kind == 2 ? (h1 ? 1 + int(a) : 0)
                                          : (h1 ? (h2 ? 2 + int(a) : 1) : 0);

      open();
      EXPECT_EQ(ShowHintPanel::ShowHintCategory, row.step);
      EXPECT_EQ(panel->ShowButtonDiv, row.kind);
      EXPECT_TRUE(shown("Hint1Button"));
      EXPECT_TRUE(pressable("Hint1Button"));
      EXPECT_EQ(shown("Hint2Button"), row.kind == 3);
      EXPECT_EQ(shown("AnswerButton"), row.kind >= 2);
      if (row.kind == 3) {
        EXPECT_EQ(pressable("Hint2Button"), inOrder >= 1);
      }
      if (row.kind >= 2) {
        // The answer unlocks once the hints before it are seen in order: one for kind 2, two for
        // kind 3. A kind 3 step with records {1, 3} has inOrder 1 and stays locked, although the
        // answer itself is on record.
        EXPECT_EQ(pressable("AnswerButton"), inOrder >= (row.kind == 2 ? 1 : 2));
      }
      EXPECT_EQ(panel->GetShowHint1Already(), inOrder >= 1);
      // The setters name the later seen flags only once the entries before them are seen; otherwise they keep.
      if (row.kind == 3 && inOrder >= 1) {
        EXPECT_EQ(panel->GetShowHint2Already(), inOrder >= 2);
      }
      if (row.kind >= 2 && inOrder >= row.kind - 1) {
        // The run is as long as the kind only when the answer is seen too, as with {1, 3} for kind
        // 2.
        EXPECT_EQ(panel->GetShowAnswerAlready(), inOrder == row.kind);
      }
      // An open panel holds isOpenUI, which makes the hint button refuse the next round's tap.
      close();
    }
  }
}

TEST_F(HintPanelTest, NewGameIsAtStepTwoWithTheAnswerLocked) {
  open();
  EXPECT_EQ(ShowHintPanel::GetShowHintCategory(), "2");
  EXPECT_TRUE(shown("Hint1Button"));
  EXPECT_FALSE(shown("Hint2Button"));
  EXPECT_TRUE(shown("AnswerButton"));
  EXPECT_FALSE(pressable("AnswerButton"));
  EXPECT_TRUE(shown("HintGuidanceText"));
  EXPECT_TRUE(ControlTapObject::isOpenUI);
  EXPECT_EQ(testing::SoundRequests("se"), std::vector<std::string>{"GameUISound"});
}

TEST_F(HintPanelTest, TheDecisionWaitsOneFrameAndReadsTheStoreAfresh) {
  Tap("UI/HintButton");
  EXPECT_EQ(panel->ShowButtonDiv, 0) << "no decision in the frame of the tap";
  Step();
  EXPECT_EQ(panel->ShowButtonDiv, 2);
  close();
  // Progress saved since the last stage start counts at the next opening.
  prefs().set("openChokeBox", 1);
  prefs().set("openCleanLocker", 1);
  prefs().set("useHouki", 1);
  open();
  // The first three rows are now closed, so the fourth decides: step 7 of kind 1, which has no
  // answer button.
  EXPECT_EQ(ShowHintPanel::ShowHintCategory, "7");
  EXPECT_FALSE(shown("AnswerButton"));
}

TEST_F(HintPanelTest, AfterTheLastStepThePanelKeepsItsLastDecision) {
  for (const Row& r : kRows) prefs().set(r.key, 1);
  open();
  EXPECT_EQ(panel->ShowButtonDiv, 0);
  EXPECT_FALSE(shown("Hint1Button")) << "no decision yet in this scene: the scene's buttons stay as they are";
  close();

  prefs().deleteAll();
  // The exit key is stored as 0 rather than left out, and still counts as open. The key is wrapped
  // in std::string because comparing two char pointers would compare addresses.
  for (const Row& r : kRows) prefs().set(r.key, std::string(r.key) == "useExitKey" ? 0 : 1);
  open();
  close();
  prefs().set("useExitKey", 1);
  open();
  // With all flags set no row matches, so the step and kind from the opening before remain.
  EXPECT_EQ(ShowHintPanel::ShowHintCategory, "85");
  EXPECT_EQ(panel->ShowButtonDiv, 1);
  EXPECT_TRUE(shown("Hint1Button"));
  EXPECT_FALSE(shown("AnswerButton"));
}

TEST_F(HintPanelTest, TheButtonRefusesWhileAnyGateFlagIsSet) {
  bool* flags[] = {&ControlTapObject::isOpenDetailImage.get(), &ControlTapObject::isShowingMessage.get(),
                   &ControlTapObject::onGoingEvent.get(), &ControlTapObject::isOpenUI.get()};
  for (bool* f : flags) {
    *f = true;
    Tap("UI/HintButton");
    // The decision would come a frame after the tap, so without this step the check for 0 below
    // would pass even if the tap had been accepted.
    Step();
    EXPECT_FALSE(shown("HintPanel"));
    EXPECT_EQ(panel->ShowButtonDiv, 0);
    *f = false;
  }
  // Covers all four attempts: a refused tap makes no sound request either.
  EXPECT_TRUE(TraceTexts("se").empty());
}

}  // namespace
}  // namespace er
