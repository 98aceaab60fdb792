// The data checker on the game's own data and on broken copies of the stage scene file.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "check/checker.h"
#include "check/settings_check.h"
#include "platform/temp_folder.h"
#include "support/game_test.h"

namespace er {
namespace {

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
    std::string s = stage;
    size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << "the stage scene has no '" << from << "'";
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
  }
  check::CheckOptions opts;
  std::string stage;
};

TEST_F(GameDataCheck, TheGamesDataHasNoFinding) {
  check::Report r = check::CheckGameData(opts);
  EXPECT_TRUE(r.clean()) << r.text();
  EXPECT_FALSE(r.notes().empty());
}

TEST_F(GameDataCheck, ARenamedCursorIsReportedWhereItIsNamed) {
  check::Report r;
  check::CheckSceneText(copyWith(R"("name": "LeftCursor")", R"("name": "LeftArrow")"), "Stage1Scene.json", opts, r);
  EXPECT_TRUE(r.mentions({"Stage1Scene.json", "object 'StageManagers'", "CameraManager.LeftCursor", "UI/LeftCursor"})) << r.text();
}

TEST_F(GameDataCheck, ACutHotSpotStrandsItsViewAndTheCloseUpsBehindIt) {
  // 1_2 is entered only by this hot spot, and 1_3 only from 1_2.
  check::Report r;
  check::CheckSceneText(copyWith(R"("MovePositionName": "1_2")", R"("MovePositionName": "1_1")"), "Stage1Scene.json", opts, r);
  EXPECT_TRUE(r.mentions({"view 1_2 cannot be reached from 1_1"})) << r.text();
  EXPECT_TRUE(r.mentions({"view 1_3 cannot be reached from 1_1"})) << r.text();
  EXPECT_FALSE(r.mentions({"view 1_4 cannot"})) << r.text();
}

TEST_F(GameDataCheck, AMissingPictureOrSoundFileIsReported) {
  check::Report r;
  check::CheckSceneText(copyWith(R"("image": "art/ui/cursor_left.svg")", R"("image": "art/ui/cursor_gone.svg")"),
                        "Stage1Scene.json", opts, r);
  EXPECT_TRUE(r.mentions({"object 'UI/LeftCursor'", "image", "art/ui/cursor_gone.svg"})) << r.text();
  check::Report s;
  check::CheckSceneText(copyWith(R"("sound/MoveSound.ogg")", R"("sound/NoMoveSound.ogg")"), "Stage1Scene.json", opts, s);
  EXPECT_TRUE(s.mentions({"object 'PlaySE'", "PlaySE.MoveSound", "sound/NoMoveSound.ogg"})) << s.text();
}

TEST_F(GameDataCheck, TheSettingsFileMustHoldEverySettingTheGameReads) {
  test::TempFolder dir;
  const struct {
    const char* text;
    std::vector<std::string> expected;
  } cases[] = {
      {R"({"ads": {"banner": 3}})", {"ads.banner", "reads this setting as a text"}},
      {R"({"bugReport": {"endpoint": "x", "timeoutSeconds": -1}})", {"bugReport.timeoutSeconds", "above 0"}},
      {R"({"ads": )", {"not valid JSON"}},
      {R"([1, 2])", {"must hold an object"}},
  };
  for (auto& c : cases) {
    test::WriteBytes(dir.file("settings.json"), c.text);
    check::Report r;
    check::CheckSettingsFile(dir.file("settings.json"), r);
    EXPECT_TRUE(r.mentions(c.expected)) << c.text << "\n" << r.text();
  }
}

}  // namespace
}  // namespace er
