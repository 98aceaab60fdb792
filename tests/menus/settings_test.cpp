// The menu's settings: stepped by their buttons, kept apart from the progress (New game keeps them), applied at
// once (volumes to the players' outputs, the language to objects, tables and words), remembered across starts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/bool_save_data.h"
#include "language/localization_controller.h"
#include "platform/device_services.h"
#include "platform/player_settings.h"
#include "platform/text_table.h"
#include "sound/play_bgm.h"
#include "sound/play_se.h"
#include "sound/volume_control.h"
#include "support/game_test.h"
#include "text/text_writer.h"

namespace er {
namespace {

namespace fs = std::filesystem;

class SettingsTest : public testing::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadDataScene("Stage1Scene");
    WaitSeconds(3);  // the stage's opening fade is over
    Tap("UI/MenuButton");
  }
  std::string Value(const std::string& setting) {
    Step();  // the value shown follows in the frame after the change
    return Find("Setting_" + setting + "_Value")->label->text;
  }
};

TEST_F(SettingsTest, ButtonsStepEachSettingAndClampOrGoRound) {
  struct Step {
    const char* button;
    int taps;
    const char* setting;
    std::string shown;
  } steps[] = {
      {"Setting_EffectsVolume_Down", 3, "EffectsVolume", "70%"},
      {"Setting_EffectsVolume_Down", 9, "EffectsVolume", "0%"},   // no lower than silent
      {"Setting_EffectsVolume_Up", 12, "EffectsVolume", "100%"},  // no louder than full
      {"Setting_MusicVolume_Down", 5, "MusicVolume", "50%"},
      {"Setting_TextSpeed_Up", 1, "TextSpeed", "Fast"},
      {"Setting_TextSpeed_Up", 5, "TextSpeed", "Instant"},  // the fastest is the end
      {"Setting_TextSpeed_Down", 9, "TextSpeed", "Slow"},
      {"Setting_Language_Down", 1, "Language", "한국어"},  // round from the device's language to the last
  };
  for (const auto& s : steps) {
    for (int i = 0; i < s.taps; ++i) Tap(s.button);
    SCOPED_TRACE(s.button);
    EXPECT_EQ(Value(s.setting), s.shown);
  }
  EXPECT_EQ(PlayerSettings::EffectsVolume(), 100);
  EXPECT_EQ(PlayerSettings::MusicVolume(), 50);
  EXPECT_FLOAT_EQ(Find("Setting_MusicVolume_Bar")->slider->value, 0.5f);
  EXPECT_EQ(PlayerSettings::TextSpeedIndex(), 0);
}

TEST_F(SettingsTest, SettingsLiveApartFromTheProgressSoANewGameKeepsThem) {
  Tap("Setting_MusicVolume_Down");
  Tap("Setting_TextSpeed_Up");
  Tap("Setting_Language_Up");
  BoolSaveData::SetBool("openChokeBox", true);
  for (const auto& [key, value] : prefs().all()) EXPECT_EQ(key.rfind("setting", 0), std::string::npos) << key;
  prefs().deleteAll();  // what a new game does to the saved progress
  EXPECT_EQ(PlayerSettings::MusicVolume(), 90);
  EXPECT_EQ(PlayerSettings::TextSpeedIndex(), 2);
  EXPECT_EQ(PlayerSettings::LanguageChoice(), "ENGLISH");
  EXPECT_FALSE(BoolSaveData::GetBool("openChokeBox", false));
}

TEST_F(SettingsTest, VolumesReachThePlayersOutputsAtOnce) {
  ASSERT_TRUE(PlaySE::instance && PlaySE::instance->audioSource);
  ASSERT_TRUE(PlayBGM::instance && PlayBGM::instance->audioSource1);
  for (int i = 0; i < 4; ++i) Tap("Setting_EffectsVolume_Down");
  Tap("Setting_MusicVolume_Down");
  EXPECT_FLOAT_EQ(PlaySE::instance->audioSource->mix(), 0.6f);
  EXPECT_FLOAT_EQ(PlayBGM::instance->audioSource1->mix(), 0.9f);
  // The Parts' switches stay as they are: on at every start, whatever the volumes.
  EXPECT_TRUE(VolumeControl::isVolumeOn);
  EXPECT_TRUE(VolumeControl::isBGMVolumeOn);
}

TEST_F(SettingsTest, ALanguageChoiceIsAppliedAtOnceToObjectsTablesAndWords) {
  ASSERT_EQ(LocalizationController::Instance()->GetLanguage(), "ENGLISH");
  Tap("Setting_Language_Up");  // English, chosen
  Tap("Setting_Language_Up");  // Japanese
  EXPECT_EQ(LocalizationController::Instance()->GetLanguage(), "JAPANESE");
  EXPECT_EQ(TraceTexts("language"), std::vector<std::string>{"JAPANESE"});
  Step(3);  // followers re-apply in the next frame, tables arrive a frame later
  EXPECT_EQ(Value("Language"), "日本語");
  EXPECT_EQ(Find("Setting_TextSpeed_Name")->label->text, "文字の速さ");
  // The lettering of the views: the Japanese objects shown, the English ones hidden.
  SceneObject* sign_en = nullptr;
  SceneObject* sign_jp = nullptr;
  ForEachObject(*engine().sceneRoot(), [&](SceneObject& o) {
    if (!sign_en && o.name().size() > 3 && o.name().rfind("Stage1_", 0) == 0 && o.name().ends_with("_EN")) {
      sign_en = &o;
      sign_jp = Find(o.name().substr(0, o.name().size() - 3) + "_JP");
    }
  });
  ASSERT_TRUE(sign_en && sign_jp);
  EXPECT_FALSE(sign_en->activeSelf());
  EXPECT_TRUE(sign_jp->activeSelf());
  // The next remark comes in the new language.
  EXPECT_EQ(TextWriter::instance->Text("Text_Houki"),
            TextTable::readFile(TextTable::pathOf("Stage1_StageMessage", "ja"), "Stage1_StageMessage", "ja")
                .GetEntry("Text_Houki"));
  // Words on a panel opened later are in the new language from the start.
  Tap("MenuCloseButton");
  Tap("UI/HintButton");
  Step(5);
  ASSERT_TRUE(Find("Hint1Button")->activeInHierarchy());
  EXPECT_EQ(Find("Hint1Button_Words")->label->text, "ヒント");
  Tap("HintCloseButton");
  Tap("UI/MenuButton");
  // Back to the device's language (English here).
  for (int i = 0; i < 3; ++i) Tap("Setting_Language_Up");
  EXPECT_EQ(LocalizationController::Instance()->GetLanguage(), "ENGLISH");
  EXPECT_EQ(PlayerSettings::LanguageChoice(), "");
}

TEST_F(SettingsTest, FullscreenIsOfferedOnlyWhereTheDeviceHasIt) {
  EXPECT_FALSE(Find("Setting_Fullscreen")->activeSelf()) << "the headless device has no fullscreen";
}

// A device with a fullscreen mode, as the desktop window is.
class DesktopDevice : public DeviceServices {
 public:
  void openAddress(const std::string&) override {}
  void saveScreenshot(const std::string&) override {}
  bool canGoFullscreen() const override { return true; }
};

class SettingsStartTest : public testing::GameTest {
 protected:
  void TearDown() override {
    SetDeviceServices(nullptr);
    GameTest::TearDown();
  }
};

TEST_F(SettingsStartTest, TheFullscreenRowTogglesAndTellsTheWindow) {
  SetDeviceServices(std::make_unique<DesktopDevice>());
  LoadDataScene("Stage1Scene");
  Step();
  std::vector<std::string> told;
  PlayerSettings::Listen(&told, [&](const std::string& key) { told.push_back(key); });
  Tap("UI/MenuButton");
  EXPECT_TRUE(Find("Setting_Fullscreen")->activeSelf());
  Tap("Setting_Fullscreen_Up");
  EXPECT_TRUE(PlayerSettings::Fullscreen());
  Tap("Setting_Fullscreen_Down");
  EXPECT_FALSE(PlayerSettings::Fullscreen());
  EXPECT_EQ(told, (std::vector<std::string>{PlayerSettings::kFullscreen, PlayerSettings::kFullscreen}));
}

TEST_F(SettingsStartTest, ChoicesAreRememberedAcrossStartsAndBadValuesFallBack) {
  const fs::path dir = fs::temp_directory_path() / ("er-settings-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string file = SettingsStoreBeside((dir / "save.sqlite").string());
  EXPECT_EQ(file, (dir / "save-settings.sqlite").string());
  Engine::get().setSettingsStore(std::make_unique<SqlitePrefsStore>(file));
  EXPECT_TRUE(PlayerSettings::SetEffectsVolume(40));
  EXPECT_TRUE(PlayerSettings::SetLanguageIndex(4));
  EXPECT_TRUE(PlayerSettings::SetTextSpeedIndex(4));
  // The next start of the program opens the same file.
  Engine::get().setSettingsStore(std::make_unique<SqlitePrefsStore>(file));
  EXPECT_EQ(PlayerSettings::EffectsVolume(), 40);
  EXPECT_EQ(PlayerSettings::LanguageChoice(), "KOREAN");
  EXPECT_FLOAT_EQ(PlayerSettings::TypingTimeFactor(), 0.f);
  // A value no menu writes (an old or edited file) gives the default, never an index out of range.
  Engine::get().settingsStore().set(PlayerSettings::kLanguage, 99);
  Engine::get().settingsStore().set(PlayerSettings::kMusicVolume, -5);
  Engine::get().settingsStore().set(PlayerSettings::kTextSpeed, 7);
  EXPECT_EQ(PlayerSettings::LanguageChoice(), "");
  EXPECT_EQ(PlayerSettings::MusicVolume(), 100);
  EXPECT_FLOAT_EQ(PlayerSettings::TypingTimeFactor(), 1.f);
  Engine::get().setSettingsStore(std::make_unique<MemoryPrefsStore>());
  fs::remove_all(dir);
}

TEST_F(SettingsStartTest, TheLanguageChosenBeforeDecidesAtTheNextStart) {
  Engine::get().setDeviceLanguage("ja-JP");
  PlayerSettings::SetLanguageIndex(4);
  LoadDataScene("TitleScene");
  Step();
  EXPECT_EQ(LocalizationController::Instance()->GetLanguage(), "KOREAN");
}

}  // namespace
}  // namespace er
