// Menu, memo and report panels behind the gate, the switch pictures, the memo's drawing, links and screenshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/control_tap_object.h"
#include "menus/shot_screen.h"
#include "platform/device_services.h"
#include "platform/input.h"
#include "platform/settings.h"
#include "sound/volume_control.h"
#include "support/game_test.h"

namespace er {
namespace {

namespace fs = std::filesystem;

// Each test starts in Stage1Scene after one frame, then works the panels through their own
// buttons. What comes back is read from three places: which objects are active, the static flags
// of ControlTapObject that act as the gate, and the trace of sounds. An open panel holds isOpenUI
// until its close button is tapped, so a test that opens a second panel has to close the first or
// take over from it.
class PanelsTest : public testing::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadDataScene("Stage1Scene");
    Step();
  }
  // Asks for activity in the hierarchy, so an object under a hidden parent counts as hidden even
  // if its own flag is on. The result of Find is used unchecked, so the name must exist in the
  // loaded scene.
  bool shown(const char* name) { return Find(name)->activeInHierarchy(); }
};

TEST_F(PanelsTest, MenuAndMemoRefuseWhileAGateFlagIsSet) {
  ControlTapObject::isShowingMessage = true;  // a stage remark is on the board
  Tap("UI/MenuButton");
  Tap("UI/MemoButton");
  EXPECT_FALSE(shown("MenuPanel"));
  EXPECT_FALSE(shown("Memo"));
  // A refused tap makes no sound either. This also fixes the starting point for the sound count at
  // the end of the test.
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
  // Three taps since the flag was cleared, but two sounds: opening and closing the menu. The
  // refused memo tap adds none.
  EXPECT_EQ(TraceTexts("se").size(), 2u);
}

TEST_F(PanelsTest, TheMenuShowsTheSwitchPicturesOfTheSwitchesEachTimeItOpens) {
  for (bool effects : {true, false}) {
    for (bool music : {true, false}) {
      SCOPED_TRACE(std::string("effects ") + (effects ? "on" : "off") + ", music " + (music ? "on" : "off"));
      // The switches are written directly while the menu is closed, so the pictures can only be
      // right if they are brought up to date when it opens.
      VolumeControl::isVolumeOn = effects;
      VolumeControl::isBGMVolumeOn = music;
      Tap("UI/MenuButton");
      EXPECT_EQ(shown("SE_On"), effects);
      EXPECT_EQ(shown("SE_Off"), !effects);
      EXPECT_EQ(shown("BGM_On"), music);
      EXPECT_EQ(shown("BGM_Off"), !music);
      // Closing is part of the round: an open menu keeps the gate held, and the next tap on the
      // menu button would not open it afresh.
      Tap("MenuCloseButton");
    }
  }
}

TEST_F(PanelsTest, TheMemoShowsCanvasAndPadAndKeepsTheDrawingWhileHidden) {
  Tap("UI/MemoButton");
  EXPECT_TRUE(shown("MemoCanvas"));
  EXPECT_TRUE(shown("Memo"));
  EXPECT_TRUE(ControlTapObject::isOpenUI);
  // What the platform's drawing surface records while the player drags on it.
  auto& canvas = *Find("MemoCanvas")->canvas;
  // Two strokes, a line of three points and a single dot, so that a stroke of one point has to
  // survive as well.
  canvas.strokes = {{{-200, 100}, {0, 120}, {200, 100}}, {{0, 0}}};
  // A copy, not a reference, so the comparison after reopening is against what was drawn and not
  // against the canvas itself.
  const auto drawn = canvas.strokes;
  Tap("MemoCloseButton");
  EXPECT_FALSE(shown("MemoCanvas"));
  EXPECT_FALSE(shown("Memo"));
  EXPECT_FALSE(ControlTapObject::isOpenUI);
  // Frames pass while the memo is hidden, so a per-frame update that cleared the strokes would be
  // noticed.
  Step(3);
  Tap("UI/MemoButton");
  EXPECT_EQ(Find("MemoCanvas")->canvas->strokes, drawn);
}

TEST_F(PanelsTest, TheReportPanelTakesOverFromTheMenuAndClosesEntirely) {
  Tap("UI/MenuButton");
  Tap("ReportButton");
  EXPECT_FALSE(shown("MenuPanel"));
  for (const char* o : {"ReportPanel", "Panels/ReportPanel/Confirmation", "ReportInput", "SendButton"})
    EXPECT_TRUE(shown(o)) << o;
  EXPECT_TRUE(ControlTapObject::isOpenUI) << "the gate stays held";
  // The error and the close button are switched on by hand, so the test reaches this state without
  // sending a report.
  Find("ReportError")->SetActive(true);
  Find("CloseReportButton")->SetActive(true);
  Tap("CloseReportButton");
  EXPECT_FALSE(shown("ReportPanel"));
  EXPECT_FALSE(shown("ReportError"));
  EXPECT_FALSE(shown("MenuPanel")) << "the menu does not come back";
  EXPECT_FALSE(ControlTapObject::isOpenUI);
}

// Tests of the link buttons on a tiny scene of their own. A test must call settings() first,
// because that call writes the file, makes the game read it and builds the two buttons.
class LinksTest : public testing::GameTest {
 protected:
  void TearDown() override {
    GameTest::TearDown();
    fs::remove(file);
  }
  void settings(const std::string& json) {
    // The process id keeps test programs running side by side from overwriting each other's file.
    file = fs::temp_directory_path() / ("links-" + std::to_string(::getpid()) + ".json");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the settings are read from it.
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
  settings(
      R"({"links": {"storePage": "https://store.example/eightrooms", "messagingChannel": "https://chat.example/join"}})");
  Tap("Review");
  Tap("Channel");
  EXPECT_EQ(TraceTexts("url"),
            (std::vector<std::string>{"https://store.example/eightrooms", "https://chat.example/join"}));
  EXPECT_TRUE(TraceTexts("se").empty());
  EXPECT_TRUE(TraceTexts("save").empty());
}

TEST_F(LinksTest, AnAddressMissingFromTheSettingsOpensNothing) {
  settings(R"({"links": {"storePage": "https://store.example/eightrooms"}})");
  Tap("Channel");
  EXPECT_TRUE(TraceTexts("url").empty());
  // Reading the file already said what is missing, with the file and the key.
  int aboutChannel = 0;
  // Each matching message adds one. A total of exactly 1 means that the tap on the button did not
  // repeat the complaint made when the file was read.
  for (const std::string& e : TraceTexts("error"))
    aboutChannel += e.find(file.string() + ": links.messagingChannel: is missing") != std::string::npos;
  EXPECT_EQ(aboutChannel, 1);
}

// Records what the game asks the device to save, over a folder that may hold earlier files.
class RecordingDevice : public DeviceServices {
 public:
  // The list of shots is held by reference and must outlive the device, while the folder's file
  // names are the device's own copy.
  RecordingDevice(std::vector<std::pair<std::uint64_t, std::string>>& shots, std::vector<std::string> onDisk)
      : shots_(shots), onDisk_(std::move(onDisk)) {}
  void openAddress(const std::string&) override {}
  void saveScreenshot(const std::string& fileName) override {
    // The frame number is stored with the name, so a test can tell one file a frame from several
    // in the same frame.
    shots_.push_back({Engine::get().frameCount(), fileName});
    onDisk_.push_back(fileName);
  }
  std::vector<std::string> screenshotFiles() override {
    ++listings;
    return onDisk_;
  }
  int listings = 0;

 private:
  std::vector<std::pair<std::uint64_t, std::string>>& shots_;
  std::vector<std::string> onDisk_;
};

// Every test begins with a recording device over an empty folder. A test that needs earlier files
// calls useFolder again before it loads a scene.
class ShotScreenTest : public testing::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    useFolder({});
  }
  RecordingDevice& useFolder(std::vector<std::string> onDisk) {
    auto d = std::make_unique<RecordingDevice>(shots, std::move(onDisk));
    // The reference is taken before ownership is handed over, since d no longer points to the
    // device afterwards.
    RecordingDevice& ref = *d;
    SetDeviceServices(std::move(d));
    return ref;
  }
  void TearDown() override {
    // The recording device is replaced before the fixture's members are destroyed, because it
    // refers to shots.
    SetDeviceServices(nullptr);
    GameTest::TearDown();
  }
  std::vector<std::pair<std::uint64_t, std::string>> shots;
};

TEST_F(ShotScreenTest, OneFilePerFrameWhileSpaceIsHeldNumberedOnAcrossScenes) {
  LoadDataScene("TitleScene");
  Step();
  Input::setKey("space", true);
  Step(3);
  Input::setKey("space", false);
  // Two more frames with the key up must add nothing, so the three files match the three held
  // frames.
  Step(2);
  ASSERT_EQ(shots.size(), 3u);
  for (std::size_t i = 0; i < shots.size(); ++i) {
    EXPECT_EQ(shots[i].second, "screenshot" + std::to_string(i + 1) + ".png");
    EXPECT_EQ(shots[i].first, shots[0].first + i) << "one a frame";
  }
  LoadDataScene("Stage1Scene");  // its own ShotScreen gives way to the kept one
  Step();
  Input::setKey("space", true);
  Step();
  Input::setKey("space", false);
  ASSERT_EQ(shots.size(), 4u);
  EXPECT_EQ(shots[3].second, "screenshot4.png");
  // The count is static and carries over the change of scene: three shots in the title scene and
  // one here make 4.
  EXPECT_EQ(ShotScreen::count, 4);
  EXPECT_EQ(TraceTexts("shot").size(), 4u);
}

TEST_F(ShotScreenTest, NumberingGoesOnAfterTheHighestFileAlreadySaved) {
  // A player's screenshots from earlier runs, with gaps and files that are not screenshots.
  RecordingDevice& dev = useFolder({"screenshot1.png", "screenshot7.png", "screenshot12.png", "screenshot40.jpg",
                                    "screenshotx.png", "save.sqlite", "screenshot.png", "myscreenshot99.png"});
  LoadDataScene("TitleScene");
  Step();
  Input::setKey("space", true);
  Step(2);
  Input::setKey("space", false);
  Step();
  ASSERT_EQ(shots.size(), 2u);
  // The highest number that counts is 12. The 40 has the wrong extension and the 99 the wrong
  // beginning, so the first new file is 13, and the gaps below 12 are not filled.
  EXPECT_EQ(shots[0].second, "screenshot13.png");
  EXPECT_EQ(shots[1].second, "screenshot14.png");
  EXPECT_EQ(ShotScreen::count, 2) << "the count is of this process's screenshots";
  EXPECT_EQ(dev.listings, 1) << "the folder is read once, not every frame";
}

TEST_F(ShotScreenTest, F12SavesOneFileAPressHeldOrNot) {
  LoadDataScene("TitleScene");
  Step();
  Input::setKey("f12", true);
  Step(5);  // held for five frames: still one
  Input::setKey("f12", false);
  Step();
  // Pressed and released between two frames still counts.
  Input::setKey("f12", true);
  Input::setKey("f12", false);
  Step();
  // A second frame after the quick press shows that it is used up by the first one and not counted
  // again.
  Step();
  // One file for the press held over five frames and one for the quick press. Space, by contrast,
  // saves a file in every held frame.
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0].second, "screenshot1.png");
  EXPECT_EQ(shots[1].second, "screenshot2.png");
}

// Checks the name parsing alone, without a scene. A result of 0 means that no name matched.
// Numbers are compared by value: 21 beats 4, although "screenshot4.png" sorts later as text. A
// number too large for an int is passed over and not cut down, so the 8 beside it wins.
TEST(ShotScreenNumbers, OnlyScreenshotNDotPngCounts) {
  const std::pair<std::vector<std::string>, int> cases[] = {
      {{}, 0},
      {{"screenshot3.png"}, 3},
      {{"screenshot3.png", "screenshot21.png", "screenshot4.png"}, 21},
      {{"screenshot-1.png", "screenshot1.5.png", "screenshot.png", "Screenshot9.png"}, 0},
      {{"screenshot9999999999999.png", "screenshot8.png"}, 8},  // too long to be ours: no overflow
  };
  for (const auto& [files, highest] : cases) EXPECT_EQ(ShotScreen::HighestNumber(files), highest);
}

}  // namespace
}  // namespace er
