// Menu, memo and report panels behind the gate, the switch pictures, the memo's drawing, links and screenshots.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/control_tap_object.h"
#include "menus/shot_screen.h"
#include "platform/input.h"
#include "platform/settings.h"
#include "sound/volume_control.h"
#include "support/game_test.h"

namespace er {
namespace {

namespace fs = std::filesystem;

class PanelsTest : public testing::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadDataScene("Stage1Scene");
    Step();
  }
  bool shown(const char* name) { return Find(name)->activeInHierarchy(); }
};

TEST_F(PanelsTest, MenuAndMemoRefuseWhileAGateFlagIsSet) {
  ControlTapObject::isShowingMessage = true;  // a stage remark is on the board
  Tap("UI/MenuButton");
  Tap("UI/MemoButton");
  EXPECT_FALSE(shown("MenuPanel"));
  EXPECT_FALSE(shown("Memo"));
  EXPECT_TRUE(TraceTexts("se").empty());
  ControlTapObject::isShowingMessage = false;

  Tap("UI/MenuButton");
  EXPECT_TRUE(shown("MenuPanel"));
  EXPECT_TRUE(ControlTapObject::isOpenUI);
  Tap("UI/MemoButton");
  EXPECT_FALSE(shown("Memo")) << "one panel at a time";
  Tap("MenuCloseButton");
  EXPECT_FALSE(shown("MenuPanel"));
  EXPECT_FALSE(ControlTapObject::isOpenUI);
  EXPECT_EQ(TraceTexts("se").size(), 2u);
}

TEST_F(PanelsTest, TheMenuShowsTheSwitchPicturesOfTheSwitchesEachTimeItOpens) {
  for (bool effects : {true, false}) {
    for (bool music : {true, false}) {
      SCOPED_TRACE(std::string("effects ") + (effects ? "on" : "off") + ", music " + (music ? "on" : "off"));
      VolumeControl::isVolumeOn = effects;
      VolumeControl::isBGMVolumeOn = music;
      Tap("UI/MenuButton");
      EXPECT_EQ(shown("SE_On"), effects);
      EXPECT_EQ(shown("SE_Off"), !effects);
      EXPECT_EQ(shown("BGM_On"), music);
      EXPECT_EQ(shown("BGM_Off"), !music);
      Tap("MenuCloseButton");
    }
  }
}

TEST_F(PanelsTest, TheMemoKeepsItsDrawingWhileHidden) {
  Tap("UI/MemoButton");
  EXPECT_TRUE(shown("MemoCanvas"));
  EXPECT_TRUE(shown("Memo"));
  // A stroke dragged across the canvas, 100 above its centre at (0, 60).
  for (int i = 0; i <= 10; ++i) {
    Input::setPointer({-200.f + 40.f * i, 160.f}, true);
    Step();
  }
  Input::setPointer({200, 160}, false);
  Step();
  Input::setPointer({0, 0}, true);  // a second stroke
  Step();
  Input::setPointer({0, 0}, false);
  Step();
  const auto strokes = Find("MemoCanvas")->canvas->strokes;
  ASSERT_EQ(strokes.size(), 2u);
  EXPECT_EQ(strokes[0].size(), 11u);
  EXPECT_EQ(strokes[0].front().x, -200.f);
  EXPECT_EQ(strokes[0].front().y, 100.f) << "points in the canvas's own units";
  Tap("MemoCloseButton");
  EXPECT_FALSE(shown("MemoCanvas"));
  EXPECT_FALSE(ControlTapObject::isOpenUI);
  Input::setPointer({0, 160}, true);  // drawing on a hidden memo does nothing
  Step();
  Input::setPointer({0, 160}, false);
  Tap("UI/MemoButton");
  EXPECT_EQ(Find("MemoCanvas")->canvas->strokes, strokes);
}

TEST_F(PanelsTest, TheReportPanelTakesOverFromTheMenuAndClosesEntirely) {
  Tap("UI/MenuButton");
  Tap("ReportButton");
  EXPECT_FALSE(shown("MenuPanel"));
  for (const char* o : {"ReportPanel", "Panels/ReportPanel/Confirmation", "ReportInput", "SendButton"}) EXPECT_TRUE(shown(o)) << o;
  EXPECT_TRUE(ControlTapObject::isOpenUI) << "the gate stays held";
  Find("ReportError")->SetActive(true);
  Find("CloseReportButton")->SetActive(true);
  Tap("CloseReportButton");
  EXPECT_FALSE(shown("ReportPanel"));
  EXPECT_FALSE(shown("ReportError"));
  EXPECT_FALSE(shown("MenuPanel")) << "the menu does not come back";
  EXPECT_FALSE(ControlTapObject::isOpenUI);
}

class LinksTest : public testing::GameTest {
 protected:
  void TearDown() override {
    GameTest::TearDown();
    fs::remove(file);
  }
  void settings(const std::string& json) {
    file = fs::temp_directory_path() / ("links-" + std::to_string(::getpid()) + ".json");
    std::ofstream(file) << json;
    Settings::UseFile(file.string());
    LoadSceneText(R"({"objects": [
      {"name": "Review", "button": {"onClick": [{"call": "GotoGooglePlayStoreReview.OnClick"}]},
       "components": [{"type": "GotoGooglePlayStoreReview"}]},
      {"name": "Channel", "button": {"onClick": [{"call": "RegisterLine.OnClick"}]},
       "components": [{"type": "RegisterLine"}]}]})");
  }
  fs::path file;
};

TEST_F(LinksTest, EachButtonOpensItsConfiguredAddressSilently) {
  settings(R"({"links": {"storePage": "https://store.example/eightrooms", "messagingChannel": "https://chat.example/join"}})");
  Tap("Review");
  Tap("Channel");
  EXPECT_EQ(TraceTexts("url"), (std::vector<std::string>{"https://store.example/eightrooms", "https://chat.example/join"}));
  EXPECT_TRUE(TraceTexts("se").empty());
  EXPECT_TRUE(TraceTexts("save").empty());
}

TEST_F(LinksTest, AnAddressMissingFromTheSettingsOpensNothing) {
  settings(R"({"links": {"storePage": "https://store.example/eightrooms"}})");
  Tap("Channel");
  EXPECT_TRUE(TraceTexts("url").empty());
  EXPECT_EQ(TraceTexts("error").size(), 1u);
}

class ShotScreenTest : public testing::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    folder = fs::temp_directory_path() / ("shots-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    const char* old = std::getenv("XDG_DATA_HOME");
    saved = old ? old : "";
    hadOld = old != nullptr;
    ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
  }
  void TearDown() override {
    GameTest::TearDown();
    if (hadOld) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
    fs::remove_all(folder);
  }
  bool isPng(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    char sig[8] = {};
    in.read(sig, 8);
    return in && std::string(sig, 8) == std::string("\x89PNG\r\n\x1a\n", 8);
  }
  fs::path folder;
  std::string saved;
  bool hadOld = false;
};

TEST_F(ShotScreenTest, OneFilePerFrameWhileSpaceIsHeldNumberedOnAcrossScenes) {
  LoadDataScene("TitleScene");
  Step();
  Input::setKey("space", true);
  Step(3);
  Input::setKey("space", false);
  Step(2);
  const fs::path shots = folder / "eightrooms";
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(isPng(shots / ("screenshot" + std::to_string(i) + ".png"))) << i;
  EXPECT_FALSE(fs::exists(shots / "screenshot4.png"));
  auto lines = TraceLines("shot");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NEAR(TimeOf("shot", "screenshot3.png") - TimeOf("shot", "screenshot1.png"), 2 * Engine::kFrameSeconds, 1e-9);

  LoadDataScene("Stage1Scene");  // its own ShotScreen gives way to the kept one
  Step();
  Input::setKey("space", true);
  Step();
  Input::setKey("space", false);
  EXPECT_TRUE(isPng(shots / "screenshot4.png"));
  EXPECT_EQ(ShotScreen::count, 4);
  EXPECT_EQ(TraceLines("shot").size(), 4u);
}

}  // namespace
}  // namespace er
