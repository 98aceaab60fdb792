// The data checker on a small stage of one chain (pick up, use, open a lock, take the key, leave) and on
// broken copies of it: each fault must be reported, naming the place.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "check/checker.h"
#include "check/lock_answers.h"
#include "core/tap_collider.h"
#include "platform/registry.h"
#include "support/game_test.h"

namespace er {
namespace {

// A dial lock of this test's own, read by the checker as it reads the game's locks: by type and field names.
struct InputTestBox : TapCollider {
  // The symbols the dial steps through, one object each. The fixture lists three, so the positions
  // an answer may name are 0 to 2.
  std::vector<SceneObject*> Objects;
};
struct JudgeTestBox : Component {
  // The progress flag that opening the lock sets. The checker reports it as one that can never be
  // done when no order of play opens the lock.
  std::string OpenFlg;
  ViewName InputPositionName;
  // InputTestBoxes are the dials, in the order of AnswerIndexes. ShowObjects appear when the lock
  // opens: in the fixture that is Stage1_1_7_2, which starts inactive and holds the pick-up of the
  // exit key, so the key can be had only through this lock.
  std::vector<SceneObject*> InputTestBoxes, ShowObjects, HideObjects;
  // One position per dial, counted from 0 and matched by place in the list: [1, 2] asks the first
  // dial for its second symbol and the second dial for its third. A 3 is out of range for a dial
  // of three symbols.
  std::vector<int> AnswerIndexes;
};

void RegisterTestLock() {
  // The registry outlives a single test while SetUp runs before each one, so later calls must not
  // register again. The lock is registered last, so finding it means that the dial type is there
  // too.
  if (Registry::get().find("JudgeTestBox")) return;
  TapTargetType<InputTestBox>("InputTestBox").field("Objects", &InputTestBox::Objects).done();
  // The strings are what the scene text and the findings use, such as JudgeTestBox.AnswerIndexes;
  // a member renamed only in the struct leaves both as they are. The role is what marks the type
  // as a lock.
  TypeBuilder<JudgeTestBox>("JudgeTestBox")
      .role("lock")
      .field("OpenFlg", &JudgeTestBox::OpenFlg)
      .field("InputPositionName", &JudgeTestBox::InputPositionName)
      .field("InputTestBoxes", &JudgeTestBox::InputTestBoxes)
      .field("AnswerIndexes", &JudgeTestBox::AnswerIndexes)
      .field("ShowObjects", &JudgeTestBox::ShowObjects)
      .field("HideObjects", &JudgeTestBox::HideObjects)
      .done();
}

// Take the ruler (1_2), stick it on (1_2), which lets the dials of 1_7 open the box with the exit key,
// take the key and use it on the door (1_1). Every pick-up and use is hidden again by the start-up lists.
const char* kStage = R"({"objects": [
 {"name": "PlaySE", "components": [{"type": "AudioSource"}, {"type": "PlaySE", "MoveSound": "sound/MoveSound.ogg"}]},
 {"name": "Pictures", "children": [{"name": "Any", "active": false, "image": ""}]},
 {"name": "StageManagers", "components": [
   {"type": "Action"}, {"type": "Item"}, {"type": "CameraManager", "ParentPanel": "ParentPanel"},
   {"type": "InitializeStatus",
    "HO_getJougi": ["ParentPanel/View_1_2/Stage1_1_2_ItemGet_Jougi"],
    "HO_useJougi": ["ParentPanel/View_1_2/Stage1_1_2_Use_Jougi"],
    "HO_getExitKey": ["ParentPanel/View_1_7/Stage1_1_7_2/Stage1_1_7_2_ItemGet_ExitKey"]}]},
 {"name": "ParentPanel", "children": [
  {"name": "View_1_1", "children": [
   {"name": "Stage1_1_1_Move_1_2", "components": [{"type": "TapCameraMove", "EnableCameraPositionName": "1_1", "MovePositionName": "1_2", "PlaySoundName": "MoveSound"}]},
   {"name": "Stage1_1_1_Move_1_4", "components": [{"type": "TapCameraMove", "EnableCameraPositionName": "1_1", "MovePositionName": "1_4"}]},
   {"name": "Stage1_1_1_Door", "components": [{"type": "TapItemUse", "EnableCameraPositionName": "1_1",
     "ItemImage": "UI/Selected_ExitKey", "ItemName": "ExitKey", "Flg": "useExitKey",
     "Stage1_3_8_2": "Pictures/Any", "Stage1_3_8_3": "Pictures/Any", "InitializePanel": "Pictures/Any"}]}]},
  {"name": "View_1_2", "children": [
   {"name": "Stage1_1_2_ItemGet_Jougi", "image": "art/items/Jougi.svg", "components": [{"type": "TapItemGet", "EnableCameraPositionName": "1_2",
     "ItemName": "Jougi", "NA_ItemImage": "UI/NA_Jougi"}]},
   {"name": "Stage1_1_2_Use_Jougi", "components": [{"type": "TapItemUse", "EnableCameraPositionName": "1_2",
     "ItemImage": "UI/Selected_Jougi", "ItemName": "Jougi", "Flg": "useJougi", "HideObjects": ["ParentPanel/View_1_2/Stage1_1_2_Use_Jougi"],
     "Stage1_5_8_Image_JougiSet1": "Pictures/Any", "Stage1_5_8_Image_JougiSet2": "Pictures/Any"}]}]},
  {"name": "View_1_4", "children": [
   {"name": "Stage1_1_4_Move_1_7", "components": [{"type": "TapCameraMove", "EnableCameraPositionName": "1_4", "MovePositionName": "1_7"}]}]},
  {"name": "View_1_7", "children": [
   {"name": "Stage1_1_7_Dial1", "components": [{"type": "InputTestBox", "EnableCameraPositionName": "1_7",
     "Objects": ["ParentPanel/View_1_7/Stage1_1_7_Dial1", "ParentPanel/View_1_7/Stage1_1_7_Dial1", "ParentPanel/View_1_7/Stage1_1_7_Dial1"]}]},
   {"name": "Stage1_1_7_Dial2", "components": [{"type": "InputTestBox", "EnableCameraPositionName": "1_7",
     "Objects": ["ParentPanel/View_1_7/Stage1_1_7_Dial2", "ParentPanel/View_1_7/Stage1_1_7_Dial2", "ParentPanel/View_1_7/Stage1_1_7_Dial2"]}]},
   {"name": "Stage1_1_7_Judge", "components": [{"type": "JudgeTestBox", "OpenFlg": "openChokeBox", "InputPositionName": "1_7",
     "InputTestBoxes": ["ParentPanel/View_1_7/Stage1_1_7_Dial1", "ParentPanel/View_1_7/Stage1_1_7_Dial2"],
     "AnswerIndexes": [1, 2], "ShowObjects": ["ParentPanel/View_1_7/Stage1_1_7_2"]}]},
   {"name": "Stage1_1_7_2", "active": false, "children": [
    {"name": "Stage1_1_7_2_ItemGet_ExitKey", "components": [{"type": "TapItemGet", "EnableCameraPositionName": "1_7",
      "ItemName": "ExitKey", "NA_ItemImage": "UI/NA_ExitKey"}]}]}]}]},
 {"name": "UI", "children": [
  {"name": "NA_Jougi", "active": false, "components": [{"type": "TapNonActiveItemImage", "ActiveItemImage": "UI/Selected_Jougi"}]},
  {"name": "Selected_Jougi", "active": false},
  {"name": "NA_ExitKey", "active": false, "components": [{"type": "TapNonActiveItemImage", "ActiveItemImage": "UI/Selected_ExitKey"}]},
  {"name": "Selected_ExitKey", "active": false}]}
]})";

// A scene text with pieces replaced; a piece that is not there fails the test (the fixture has changed).
std::string Broken(const std::vector<std::pair<std::string, std::string>>& edits) {
  // Edits work on a copy and run in order, each on the text the previous one left. Only the first
  // match is replaced, so a piece must be long enough to hit the right place: "ItemName": "Jougi"
  // stands in both the pick-up and the use, and KeyTypo adds "NA_ItemImage" to reach the pick-up.
  std::string s = kStage;
  for (auto& [from, to] : edits) {
    size_t at = s.find(from);
    // EXPECT rather than ASSERT, because a GoogleTest ASSERT returns without a value and cannot
    // stand in a function that returns a string. The test goes on with the piece unreplaced, which
    // is why the replacement checks the position again.
    EXPECT_NE(at, std::string::npos) << "the fixture has no '" << from << "'";
    if (at != std::string::npos) s.replace(at, from.size(), to);
  }
  return s;
}

class CheckerTest : public testing::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    RegisterTestLock();
    // The scene is a string in this test, but the files it names are looked up in the real data
    // directory, so the pictures and sounds of the fixture have to exist there.
    opts.dataDir = std::string(ER_SOURCE_DIR) + "/data";
    // Nothing in the scene text ties the dials to the ruler, so that rule is given here: the lock
    // opens only once useJougi is done. It makes the stage a single chain, and it is what closes
    // the circle in LockNeedsAnItemOnlyInsideIt, where the ruler lies behind the lock that needs
    // it.
    opts.facts.addLock("JudgeTestBox", check::LockFacts{{"useJougi"}, {}, "", "", "", "", ""});
  }
  check::Report run(const std::string& text) {
    check::Report r;
    // Each run fills a report of its own, so findings do not carry over between copies. The text
    // goes in under the name of the real stage's file, although it is not read from disk.
    check::CheckSceneText(text, "Stage1Scene.json", opts, r);
    return r;
  }
  check::CheckOptions opts;
};

TEST_F(CheckerTest, TheWholeChainIsCleanAndEveryStateIsExplored) {
  // Five steps, each possible only after the one before, make six states with the start. A step
  // that came free of its condition could be done in a different order, and the additional
  // combinations would change the number in the note.
  check::Report r = run(kStage);
  EXPECT_TRUE(r.clean()) << r.text();
  // Start, Jougi taken, used, lock open, key taken, door used: one way through, six states.
  bool noted = false;
  for (auto& n : r.notes()) noted = noted || n.find("6 progress states") != std::string::npos;
  EXPECT_TRUE(noted) << (r.notes().empty() ? "" : r.notes().back());
}

struct BrokenCopy {
  // Also becomes the last part of the test's name, so it must be unique and hold only letters,
  // digits and underscores, as GoogleTest requires.
  std::string name;
  // Pairs of the text to find and the text to put in its place, as Broken takes them.
  std::vector<std::pair<std::string, std::string>> edits;
  std::vector<std::vector<std::string>> expected;  // each: pieces one finding must hold together
};

// GoogleTest finds this overload by the argument's type and prints a failing parameter by its name
// instead of as raw bytes.
void PrintTo(const BrokenCopy& c, std::ostream* os) { *os << c.name; }

// A copy may need several edits for its one fault, and one fault may be reported in several
// places. AnswerOutOfRange asks a dial with positions 0 to 2 for 3: the box stays shut, the exit
// key in it is out of reach, and so the door is reported as well. In ItemSpentOnTheWrongTarget an
// easel in the first view takes the ruler too, and the ruler is then missing at its proper place;
// the added HO_useGaban entry keeps the easel hidden after a restart, just as in play.
const BrokenCopy kBroken[] = {
    {"RenamedObject",
     {{R"({"name": "Selected_Jougi", "active": false})", R"({"name": "Selected_Ruler", "active": false})"}},
     {{"object 'ParentPanel/View_1_2/Stage1_1_2_Use_Jougi'", "TapItemUse.ItemImage", "no object 'UI/Selected_Jougi'"}}},
    {"KeyTypo",
     {{R"("ItemName": "Jougi", "NA_ItemImage")", R"("ItemName": "Jougii", "NA_ItemImage")"}},
     {{"object 'ParentPanel/View_1_2/Stage1_1_2_ItemGet_Jougi'", "TapItemGet.ItemName", "\"getJougii\"",
       "not one of"}}},
    {"FlgTypo",
     {{R"("Flg": "useJougi")", R"("Flg": "useJougy")"}},
     {{"Stage1_1_2_Use_Jougi", "TapItemUse.Flg", "\"useJougy\""}}},
    {"AnswerOutOfRange",
     {{R"("AnswerIndexes": [1, 2])", R"("AnswerIndexes": [1, 3])"}},
     {{"object 'ParentPanel/View_1_7/Stage1_1_7_Judge'", "JudgeTestBox.AnswerIndexes", "entry 1 is 3", "3 symbols"},
      {"Stage1_1_1_Door", "useExitKey", "can never be done"}}},
    {"CutHotSpotStrandsAView",
     {{R"({"name": "Stage1_1_4_Move_1_7", "components": [{"type": "TapCameraMove", "EnableCameraPositionName": "1_4", "MovePositionName": "1_7"}]})",
       R"({"name": "Stage1_1_4_Sign"})"}},
     {{"view 1_7 cannot be reached from 1_1"}, {"Stage1_1_7_Judge", "JudgeTestBox.OpenFlg", "can never be done"}}},
    {"LockNeedsAnItemOnlyInsideIt",
     {{R"({"name": "View_1_2", "children": [
   {"name": "Stage1_1_2_ItemGet_Jougi", "image": "art/items/Jougi.svg", "components": [{"type": "TapItemGet", "EnableCameraPositionName": "1_2",
     "ItemName": "Jougi", "NA_ItemImage": "UI/NA_Jougi"}]},)",
       R"({"name": "View_1_2", "children": [)"},
      {R"("children": [
    {"name": "Stage1_1_7_2_ItemGet_ExitKey")",
       R"("children": [
    {"name": "Stage1_1_2_ItemGet_Jougi", "components": [{"type": "TapItemGet", "EnableCameraPositionName": "1_7",
      "ItemName": "Jougi", "NA_ItemImage": "UI/NA_Jougi"}]},
    {"name": "Stage1_1_7_2_ItemGet_ExitKey")"},
      {R"("HO_getJougi": ["ParentPanel/View_1_2/Stage1_1_2_ItemGet_Jougi"])",
       R"("HO_getJougi": ["ParentPanel/View_1_7/Stage1_1_7_2/Stage1_1_2_ItemGet_Jougi"])"}},
     {{"object 'ParentPanel/View_1_7/Stage1_1_7_Judge'", "JudgeTestBox.OpenFlg", "can never be done"},
      {"Stage1_1_1_Door", "TapItemUse.Flg", "can never be done"}}},
    {"ItemSpentOnTheWrongTarget",
     {{R"({"name": "Stage1_1_1_Door")",
       R"({"name": "Stage1_1_1_Easel", "components": [{"type": "TapItemUse", "EnableCameraPositionName": "1_1",
     "ItemImage": "UI/Selected_Jougi", "ItemName": "Jougi", "Flg": "useGaban", "HideObjects": ["ParentPanel/View_1_1/Stage1_1_1_Easel"],
     "Stage1_5_18_Image_GabanSet": "Pictures/Any", "Stage1_5_18_Image_Light": "Pictures/Any", "Stage1_5_18_Image_DoorOpen": "Pictures/Any"}]},
   {"name": "Stage1_1_1_Door")"},
      {R"("HO_useJougi")", R"("HO_useGaban": ["ParentPanel/View_1_1/Stage1_1_1_Easel"], "HO_useJougi")"}},
     {{"Stage1_1_1_Door", "soft-lock: the exit can no longer be done after pick up \"getJougi\"",
       "then use \"useGaban\""}}},
    {"RestartShowsATakenItemAgain",
     {{R"("HO_getJougi": ["ParentPanel/View_1_2/Stage1_1_2_ItemGet_Jougi"],)", ""}},
     {{"object 'ParentPanel/View_1_2/Stage1_1_2_ItemGet_Jougi'", "hidden in play but shown after a restart"}}},
    {"UseNamesAnotherItemThanItsImage",
     {{R"("ItemImage": "UI/Selected_Jougi", "ItemName": "Jougi")",
       R"("ItemImage": "UI/Selected_Jougi", "ItemName": "Houki")"}},
     {{"Stage1_1_2_Use_Jougi", "TapItemUse.ItemName", "\"Houki\"", "selected image of Jougi"}}},
    {"PictureAndSoundAbsent",
     {{R"("image": "art/items/Jougi.svg")", R"("image": "art/items/no_such_ruler.svg")"},
      {R"("MovePositionName": "1_4"})", R"("MovePositionName": "1_4", "PlaySoundName": "DoorOpenSound"})"},
      {R"("PlaySoundName": "MoveSound")", R"("PlaySoundName": "MoveSond")"}},
     {{"Stage1_1_2_ItemGet_Jougi", "image", "\"art/items/no_such_ruler.svg\" does not exist"},
      {"Stage1_1_1_Move_1_4", "TapCameraMove.PlaySoundName", "\"DoorOpenSound\"", "no clip"},
      {"Stage1_1_1_Move_1_2", "TapCameraMove.PlaySoundName", "\"MoveSond\" is not a sound"}}},
    {"TargetOnAnotherViewsPanel",
     {{R"("EnableCameraPositionName": "1_4", "MovePositionName": "1_7")",
       R"("EnableCameraPositionName": "1_5", "MovePositionName": "1_7")"}},
     {{"Stage1_1_4_Move_1_7", "TapCameraMove.EnableCameraPositionName", "panel of view 1_4"}}},
    {"TargetOnAViewThatDoesNotExist",
     {{R"("EnableCameraPositionName": "1_4", "MovePositionName": "1_7")",
       R"("EnableCameraPositionName": "1_40", "MovePositionName": "1_7")"}},
     {{"Stage1_1_4_Move_1_7", "EnableCameraPositionName", "1_40"}}},
};

// Takes the set-up and run() from the fixture and adds a broken copy as the parameter, so each
// copy is a test of its own and one failure does not hide the others.
class CheckerCatches : public CheckerTest, public ::testing::WithParamInterface<BrokenCopy> {};

TEST_P(CheckerCatches, ABrokenCopyNamingThePlace) {
  const BrokenCopy& c = GetParam();
  check::Report r = run(Broken(c.edits));
  // With this variable set to any value, even an empty one, the findings and notes are printed for
  // passing copies too, which helps when choosing the pieces for a new entry.
  if (std::getenv("ER_SHOW_FINDINGS")) {
    std::printf("%s:\n%s", c.name.c_str(), r.text().c_str());
    for (auto& n : r.notes()) std::printf("  note %s\n", n.c_str());
  }
  // The pieces of one entry must all stand in the same finding, so a right message about the wrong
  // object does not pass. Findings beyond the expected ones are tolerated, since a fault can have
  // further consequences.
  for (const auto& pieces : c.expected)
    EXPECT_TRUE(r.mentions(pieces)) << "wanted: " << ::testing::PrintToString(pieces) << "\ngot:\n" << r.text();
}

// The last argument names each test after its copy instead of by number, as in
// Copies/CheckerCatches.ABrokenCopyNamingThePlace/KeyTypo, so a single copy can be picked with a
// test filter.
INSTANTIATE_TEST_SUITE_P(Copies, CheckerCatches, ::testing::ValuesIn(kBroken),
                         [](const ::testing::TestParamInfo<BrokenCopy>& i) { return i.param.name; });

}  // namespace
}  // namespace er
