// The data checker on the game's own data and on broken copies of the stage scene file.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "check/checker.h"
#include "check/progress_model.h"
#include "check/scene_model.h"
#include "check/settings_check.h"
#include "check/soft_lock.h"
#include "platform/temp_folder.h"
#include "support/game_test.h"

namespace er {
namespace {

// Loads the real stage scene as text. The tests leave that text alone and check changed copies of
// it, made by copyWith or by editing a parsed tree.
class GameDataCheck : public testing::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    opts.dataDir = std::string(ER_SOURCE_DIR) + "/data";
    std::ifstream in(opts.dataDir + "/scenes/Stage1Scene.json", std::ios::binary);
    stage = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    ASSERT_FALSE(stage.empty());
  }
  // The stage scene with the first occurrence of `from` replaced by `to`.
  std::string copyWith(const std::string& from, const std::string& to) {
    // A missing `from` is recorded as a failure and the stage comes back unchanged. Only the first
    // match is replaced, so `from` must be specific enough to hit the intended place first.
    std::string s = stage;
    size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << "the stage scene has no '" << from << "'";
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
  }
  check::CheckOptions opts;
  std::string stage;
};

// The object of this name anywhere in the tree, with its parent's list of children and its path.
struct Found {
  // Both pointers lead into the caller's JSON tree. Adding to or erasing from the lists they point
  // into can leave them stale, so take what you need from them first.
  nlohmann::json* object = nullptr;
  nlohmann::json* siblings = nullptr;
  std::string path;
};
// Searches depth first, a parent before its children, and returns the first match. The path grows
// on the way down: "Locks" passes the prefix "Locks/" on, which gives "Locks/JudgeChokeBox". When
// nothing matches, object stays null.
Found FindNamed(nlohmann::json& list, const std::string& name, const std::string& prefix = "") {
  for (auto& o : list) {
    const std::string path = prefix + o.value("name", "");
    if (o.value("name", "") == name) return {&o, &list, path};
    if (o.contains("children")) {
      Found f = FindNamed(o["children"], name, path + "/");
      if (f.object) return f;
    }
  }
  return {};
}

TEST_F(GameDataCheck, TheGamesDataHasNoFinding) {
  check::Report r = check::CheckGameData(opts);
  EXPECT_TRUE(r.clean()) << r.text();
  EXPECT_FALSE(r.notes().empty());
}

TEST_F(GameDataCheck, TheWholeStageIsProvedFromItsSceneData) {
  std::string why;
  auto scene = check::SceneModel::parse(stage, "Stage1Scene.json", why);
  // An assert rather than an expect, because scene is dereferenced right after it.
  ASSERT_TRUE(scene) << why;
  check::Report r;
  check::ProgressModel m = check::ProgressModel::build(*scene, opts.facts, r);
  std::map<check::ProgressAction::Kind, int> kinds;
  for (const auto& a : m.actions()) ++kinds[a.kind];
  EXPECT_GE(m.exitKey(), 0) << "the exit door is not found";
  EXPECT_EQ(kinds[check::ProgressAction::Kind::Lock], 24);
  EXPECT_GE(kinds[check::ProgressAction::Kind::PickUp], 13) << "pick-ups from views (the others are use-and-gets)";
  const check::ProofFigures f = check::ProveNoSoftLock(m, r, opts.maxStates);
  EXPECT_TRUE(r.clean()) << r.text();
  // A search stopped at maxStates has not seen every state, so a clean report would then prove
  // nothing.
  EXPECT_FALSE(f.capped);
  // A chain of 43 steps passes through 44 states, counting the one at the start, hence more than
  // 43.
  EXPECT_GT(f.states, 43u) << "fewer progress states than hint steps";
}

// Broken copies of the stage, edited as JSON: each fault reported where it is.
struct StageEdit {
  std::string name;
  // An edit either changes the tree and leaves text empty, in which case the test dumps the tree,
  // or fills text itself, and that text is then checked instead.
  std::function<void(nlohmann::json& objects, std::string& text)> edit;  // on the tree, then on the text
  // Each inner list is looked up on its own, so one edit can be required to cause several
  // findings.
  std::vector<std::vector<std::string>> expected;
};

// gtest finds this by argument-dependent lookup and prints the name instead of the raw bytes of
// the struct. It has to stay in the namespace of StageEdit.
void PrintTo(const StageEdit& e, std::ostream* os) { *os << e.name; }

const StageEdit kStageEdits[] = {
    {"KeyTypo",
     [](nlohmann::json& objects, std::string&) {
       // The saved key is the item name with "get" in front, so the typo Houkii must be reported
       // as "getHoukii".
       Found f = FindNamed(objects, "Stage1_3_7_ItemGet_Houki");
       (*f.object)["components"][0]["ItemName"] = "Houkii";
     },
     {{"Stage1_3_7_ItemGet_Houki'", "TapItemGet.ItemName", "\"getHoukii\"", "not one of the game's saved keys"}}},
    {"AnswerOutOfRange",
     [](nlohmann::json& objects, std::string&) {
       // One lock that can't be solved must also show up at the far end, as a useExitKey that can
       // never be done.
       Found f = FindNamed(objects, "JudgeChokeBox");
       (*f.object)["components"][0]["AnswerIndexes"][0] = 9;
     },
     {{"object 'Locks/JudgeChokeBox'", "JudgeChokeBox.AnswerIndexes", "entry 0 is 9"},
      {"useExitKey", "can never be done"}}},
    {"LockNeedsAnItemOnlyInsideIt",
     // The hanger, which the key box's button waits for, moved into the key box.
     [](nlohmann::json& objects, std::string& text) {
       Found hanger = FindNamed(objects, "Stage1_5_19_ItemGet_Hangaro");
       Found box = FindNamed(objects, "Stage1_2_10_2");
       ASSERT_TRUE(hanger.object && box.object);
       // The copy is taken before the erase, because hanger.object points into the list that the
       // erase shifts.
       nlohmann::json moved = *hanger.object;
       moved["components"][0]["EnableCameraPositionName"] = "2_10";
       // A JSON array is erased by index, so the loop finds the index by comparing addresses.
       // Later slots have other addresses, so just one entry goes.
       for (size_t i = 0; i < hanger.siblings->size(); ++i)
         if (&(*hanger.siblings)[i] == hanger.object) hanger.siblings->erase(i);
       (*box.object)["children"].push_back(moved);
       // Other parts of the scene name the hanger by its path, so each quoted use of the old path
       // is rewritten to the new one. The quotes keep longer paths that merely contain it from
       // matching, and since the new path in quotes no longer matches, the loop ends.
       const std::string from = hanger.path, to = box.path + "/Stage1_5_19_ItemGet_Hangaro";
       text = nlohmann::json{{"objects", objects}}.dump();
       for (size_t at; (at = text.find("\"" + from + "\"")) != std::string::npos;)
         text.replace(at + 1, from.size(), to);
     },
     {{"object 'Locks/JudgeKeyBox'", "JudgeKeyBox.OpenFlg", "can never be done"},
      {"Stage1_5_19_ItemGet_Hangaro'", "TapItemGet.ItemName", "can never be done"}}},
};

class GameDataBrokenCopy : public GameDataCheck, public ::testing::WithParamInterface<StageEdit> {};

TEST_P(GameDataBrokenCopy, IsReportedNamingThePlace) {
  const StageEdit& e = GetParam();
  // The last argument lets the parser skip comments in the scene file, and the one before it makes
  // bad JSON throw. The dumped copy has no comments left.
  nlohmann::json doc = nlohmann::json::parse(stage, nullptr, true, true);
  std::string text;
  e.edit(doc["objects"], text);
  if (text.empty()) text = doc.dump();
  check::Report r;
  check::CheckSceneText(text, "Stage1Scene.json", opts, r);
  // With ER_SHOW_FINDINGS set, the findings are printed for passing cases too, which helps when
  // choosing the words to expect.
  if (std::getenv("ER_SHOW_FINDINGS")) std::printf("%s:\n%s", e.name.c_str(), r.text().c_str());
  for (const auto& pieces : e.expected)
    EXPECT_TRUE(r.mentions(pieces)) << ::testing::PrintToString(pieces) << "\n" << r.text();
}

// The edit's name becomes part of the test name, so gtest needs it to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Stage, GameDataBrokenCopy, ::testing::ValuesIn(kStageEdits),
                         [](const ::testing::TestParamInfo<StageEdit>& i) { return i.param.name; });

// Only the object is renamed, while CameraManager still points to UI/LeftCursor. The finding must
// name StageManagers, where the dangling reference stands, not the renamed object.
TEST_F(GameDataCheck, ARenamedCursorIsReportedWhereItIsNamed) {
  check::Report r;
  check::CheckSceneText(copyWith(R"("name": "LeftCursor")", R"("name": "LeftArrow")"), "Stage1Scene.json", opts, r);
  EXPECT_TRUE(r.mentions({"Stage1Scene.json", "object 'StageManagers'", "CameraManager.LeftCursor", "UI/LeftCursor"}))
      << r.text();
}

TEST_F(GameDataCheck, ACutHotSpotStrandsItsViewAndTheCloseUpsBehindIt) {
  // 1_2 is entered only by this hot spot, and 1_3 only from 1_2.
  check::Report r;
  check::CheckSceneText(copyWith(R"("MovePositionName": "1_2")", R"("MovePositionName": "1_1")"), "Stage1Scene.json",
                        opts, r);
  EXPECT_TRUE(r.mentions({"view 1_2 cannot be reached from 1_1"})) << r.text();
  EXPECT_TRUE(r.mentions({"view 1_3 cannot be reached from 1_1"})) << r.text();
  // The counter-check: a view that doesn't depend on the cut hot spot must not be reported along
  // with the stranded ones.
  EXPECT_FALSE(r.mentions({"view 1_4 cannot"})) << r.text();
}

TEST_F(GameDataCheck, AMissingPictureOrSoundFileIsReported) {
  check::Report r;
  check::CheckSceneText(copyWith(R"("image": "art/ui/cursor_left.svg")", R"("image": "art/ui/cursor_gone.svg")"),
                        "Stage1Scene.json", opts, r);
  EXPECT_TRUE(r.mentions({"object 'UI/LeftCursor'", "image", "art/ui/cursor_gone.svg"})) << r.text();
  // A second report, so that the sound finding can't be mixed up with those of the picture case.
  check::Report s;
  check::CheckSceneText(copyWith(R"("sound/MoveSound.ogg")", R"("sound/NoMoveSound.ogg")"), "Stage1Scene.json", opts,
                        s);
  EXPECT_TRUE(s.mentions({"object 'PlaySE'", "PlaySE.MoveSound", "sound/NoMoveSound.ogg"})) << s.text();
}

TEST_F(GameDataCheck, TheSettingsFileMustHoldEverySettingTheGameReads) {
  test::TempFolder dir;
  // Some of these texts lack other settings as well, so the loop asks only that the expected
  // finding is there, not that it is the only one. The timeout is tried on both sides of its
  // range: 0 and -1 are too low, and 1e300 is a valid number but above 300.
  const struct {
    const char* text;
    std::vector<std::string> expected;
  } cases[] = {
      {R"({"ads": {"banner": 3}})", {"ads.banner", "reads this setting as a text"}},
      {R"({"bugReport": {"endpoint": "x", "timeoutSeconds": -1}})", {"bugReport.timeoutSeconds", "above 0"}},
      {R"({"bugReport": {"timeoutSeconds": 0}})", {"bugReport.timeoutSeconds", "above 0"}},
      {R"({"bugReport": {"timeoutSeconds": 1e300}})", {"bugReport.timeoutSeconds", "at most 300"}},
      {R"({"bugReport": {"timeoutSeconds": "20"}})", {"bugReport.timeoutSeconds", "not a text"}},
      {R"({"bugReport": {"timeoutSecs": 20}})", {"bugReport.timeoutSecs", "not a setting the game reads"}},
      {R"({"bugReport": {}})", {"bugReport.endpoint", "missing"}},
      {R"({"bugReport": {"endpoint": "forms.example/post"}})", {"bugReport.endpoint", "https://"}},
      {R"({"links": {"storePage": "https://store.example/a b"}})", {"links.storePage", "without spaces"}},
      {R"({"links": ["https://store.example"]})", {"links", "must be a section", "a list"}},
      {R"({"ads": )", {"not valid JSON"}},
      {R"([1, 2])", {"must hold an object"}},
  };
  for (auto& c : cases) {
    test::WriteBytes(dir.file("settings.json"), c.text);
    check::Report r;
    check::CheckSettingsFile(dir.file("settings.json"), r);
    EXPECT_TRUE(r.mentions(c.expected)) << c.text << "\n" << r.text();
  }
  // The game's own settings file passes.
  check::Report own;
  check::CheckSettingsFile(std::string(ER_SOURCE_DIR) + "/config/settings.json", own);
  EXPECT_TRUE(own.clean()) << own.text();
}

}  // namespace
}  // namespace er
