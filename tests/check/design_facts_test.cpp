// The checks built on the design's facts (fair clues, things drawn alike in every view) on the game's data and
// on broken copies of the stage scene and of the facts.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "check/checker.h"
#include "platform/temp_folder.h"
#include "support/game_test.h"

namespace er {
namespace {

// Holds the game's own stage text and design in memory, where the tests break them before a check.
// The members are public because the lambdas in the tests reach them through a DesignFacts&, and
// C++ refuses a derived test class protected access through a reference to its base.
class DesignFacts : public testing::GameTest {
 public:
  void SetUp() override {
    GameTest::SetUp();
    opts.dataDir = std::string(ER_SOURCE_DIR) + "/data";
    stage = Read(opts.dataDir + "/scenes/Stage1Scene.json");
    const std::string d = Read(opts.dataDir + "/design/puzzles.json");
    // Read gives an empty string for a file it can't open. For the design that makes parse throw,
    // and for the stage the assert below stops the test.
    design = nlohmann::json::parse(d);
    ASSERT_FALSE(stage.empty());
  }
  static std::string Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Returns a reference into design, so that callers change the lock in place. An unknown name is
  // recorded as a failure without stopping the test, and design is returned only because some
  // reference has to be.
  nlohmann::json& lock(const std::string& name) {
    for (auto& l : design["locks"])
      if (l["name"] == name) return l;
    ADD_FAILURE() << "no lock " << name;
    return design;
  }
  // The stage's findings with this design (and scene text), leaving out everything but the clue findings.
  check::Report run(const std::string& scene) {
    // The checker takes the design as a file path, so the design as it stands now is written out
    // on each run, over the file of the run before.
    test::WriteBytes(dir.file("puzzles.json"), design.dump(1));
    opts.designFile = dir.file("puzzles.json");
    check::Report r;
    check::CheckSceneText(scene, "Stage1Scene.json", opts, r);
    return r;
  }
  // One broken copy: how the scene text or the design is broken, and what the findings must say.
  struct BrokenCopy {
    const char* what;
    std::function<void(DesignFacts&)> breakIt;
    std::vector<std::string> expected;
  };
  // Plays each broken copy against its expected words. N is deduced from the array, so a new case
  // needs no count to be kept up.
  template <size_t N>
  void expectEach(const BrokenCopy (&cases)[N]) {
    // breakIt changes stage and design in place. Both are put back before each case, or the faults
    // of earlier cases would pile up and could satisfy a later one.
    const std::string pristineStage = stage;
    const nlohmann::json pristineDesign = design;
    for (const BrokenCopy& c : cases) {
      stage = pristineStage;
      design = pristineDesign;
      c.breakIt(*this);
      const check::Report r = run(stage);
      EXPECT_TRUE(r.mentions(c.expected)) << c.what << "\n" << r.text();
    }
  }
  test::TempFolder dir;
  check::CheckOptions opts;
  std::string stage;
  nlohmann::json design;
};

TEST_F(DesignFacts, TheGamesCluesAreSeenOnlyWhenTheirLocksTakeThem) {
  const check::Report r = run(stage);
  EXPECT_TRUE(r.clean()) << r.text();
  bool noted = false;
  // A clean report could also come from a check that looked at nothing, so the note with its count
  // must be there too. The 17 has to follow when locks gain or lose prerequisites.
  for (const std::string& n : r.notes()) noted = noted || n.find("17 locks with prerequisites") != std::string::npos;
  EXPECT_TRUE(noted);
}

TEST_F(DesignFacts, BrokenFactsAndScenesAreReportedWithLockViewAndState) {
  const BrokenCopy cases[] = {
      {"the key box's answer carved readably on the block itself",
       [](DesignFacts& t) {
         // nlohmann turns a list of pairs that each start with a text into an object, so this
         // appends one object with the fields view and picture.
         t.lock("KeyBox")["clue_pictures"].push_back({{"view", "2_7"}, {"picture", "views/2_7.svg"}});
       },
       {"lock KeyBox", "view 2_7", "waits for useHangaro", "state: nothing saved yet"}},
      {"the print lying beside the block from the start",
       [](DesignFacts& t) {
         // The match includes the line break and the indentation, so it depends on how the scene
         // file is laid out. If the layout changes, the assert below fails; it leaves only this
         // lambda, and the check still runs on the unbroken stage.
         const std::string from = "\"name\": \"Stage1_2_7_Image_Print\",\n       \"active\": false";
         const size_t at = t.stage.find(from);
         ASSERT_NE(at, std::string::npos);
         t.stage.replace(at, from.size(), "\"name\": \"Stage1_2_7_Image_Print\",\n       \"active\": true");
       },
       {"object 'ParentPanel/View_2_7/Stage1_2_7_Image_Print'", "lock KeyBox", "views/2_7_Print.svg"}},
      {"the outdoor unit's keypad no longer saying ERROR before the reset",
       [](DesignFacts& t) { t.lock("OutdoorUnit")["not_ready_pictures"] = nlohmann::json::array(); },
       {"lock OutdoorUnit", "view 3_3", "waits for resetAircon", "openBulletinBoard"}},
      {"a clue picture the scene does not show",
       [](DesignFacts& t) {
         // The extra pair of braces makes this a list holding one object. It replaces the lock's
         // clue pictures instead of adding to them.
         t.lock("HoseShelf")["clue_pictures"] = {{{"view", "1_12"}, {"picture", "views/1_12_Nothing.svg"}}};
       },
       {"HoseShelf", "views/1_12_Nothing.svg", "not shown anywhere in view 1_12"}},
      {"a lock that names no clue picture",
       [](DesignFacts& t) { t.lock("Altar").erase("clue_pictures"); },
       {"Altar", "clue_pictures", "names no picture"}},
  };
  expectEach(cases);
}

TEST_F(DesignFacts, AThingDrawnChangedInOneViewAndAsItWasInAnotherIsReported) {
  const BrokenCopy cases[] = {
      {"the studio overview keeping the edge-on mobile",
       [](DesignFacts& t) { t.design["shared_things"][0]["views"]["2_1"] = nullptr; },
       {"paper mobile", "drawn changed in 2_13, 2_14", "as it was in 2_1", "openOutdoorUnit"}},
      {"the overview's turned mobile missing from the lock's show list",
       [](DesignFacts& t) {
         // The quoted full path finds a reference to the object, not its name field. It is swapped
         // for another path rather than cut out, which keeps the list valid JSON without having to
         // mend a comma.
         const std::string from = "\"ParentPanel/View_2_1/Stage1_2_1_Image_MobileTurned\"";
         const size_t at = t.stage.find(from);
         ASSERT_NE(at, std::string::npos);
         t.stage.replace(at, from.size(), "\"ParentPanel/View_2_14/Stage1_2_14_Image_MobileTurned\"");
       },
       {"paper mobile", "as it was in 2_1"}},
      {"one of a view's several changed pictures missing",
       [](DesignFacts& t) {
         // Two plain texts make a list, not an object. The first picture is the one the view has,
         // so the finding must come from the second alone.
         t.design["shared_things"][0]["views"]["2_1"] = {"views/2_1_MobileTurned.svg", "views/2_1_Gone.svg"};
       },
       {"paper mobile", "views/2_1_Gone.svg", "not in view 2_1"}},
      {"a changed picture the view does not have",
       [](DesignFacts& t) { t.design["shared_things"][0]["views"]["2_1"] = "views/2_1_Nothing.svg"; },
       {"paper mobile", "views/2_1_Nothing.svg", "not in view 2_1"}},
  };
  expectEach(cases);
}

// The name is never written in the temp folder, so the file can't exist. The checker is called
// directly because run() would write a design and point designFile at it.
TEST_F(DesignFacts, AnUnreadableDesignIsAFinding) {
  opts.designFile = dir.file("missing.json");
  check::Report r;
  check::CheckSceneText(stage, "Stage1Scene.json", opts, r);
  EXPECT_TRUE(r.mentions({"missing.json", "cannot be read"})) << r.text();
}

}  // namespace
}  // namespace er
