// The player's own settings (volumes, typing speed, language, fullscreen), kept in a store of their own beside
// the saved game: a new game wipes the progress, never these. Unset values are the defaults.
#pragma once

#include <functional>
#include <string>

namespace er {

class PlayerSettings {
 public:
  // Keys of the settings store. They never go into the progress store.
  static constexpr const char* kEffectsVolume = "settingEffectsVolume";  // percent
  static constexpr const char* kMusicVolume = "settingMusicVolume";      // percent
  static constexpr const char* kTextSpeed = "settingTextSpeed";          // index into kTextSpeeds
  static constexpr const char* kLanguage = "settingLanguage";            // index into kLanguageCodes
  static constexpr const char* kFullscreen = "settingFullscreen";        // 0 or 1

  // Typing speed factors, slowest first; 0 stands for instant.
  static constexpr float kTextSpeeds[] = {0.5f, 1.f, 1.5f, 2.f, 0.f};
  static constexpr int kDefaultTextSpeed = 1;
  // The language choices: "" follows the device; then the game's four language codes.
  static constexpr const char* kLanguageCodes[] = {"", "ENGLISH", "JAPANESE", "CHINESE_TRADITIONAL", "KOREAN"};

  static int EffectsVolume();  // 0..100
  static int MusicVolume();
  static int TextSpeedIndex();
  // How long one typed character takes, as a multiple of the scene's time: 0 means the text shows at once.
  static float TypingTimeFactor();
  static int LanguageIndex();
  // The language code the player chose, or "" to follow the device.
  static std::string LanguageChoice();
  static bool Fullscreen();

  // Each setter clamps, stores the value and tells the listeners; false when the store could not keep it.
  static bool SetEffectsVolume(int percent);
  static bool SetMusicVolume(int percent);
  static bool SetTextSpeedIndex(int index);
  static bool SetLanguageIndex(int index);
  static bool SetFullscreen(bool on);

  // Called after any setting changed, with its key (the window follows fullscreen, the players their volume).
  static void Listen(const void* owner, std::function<void(const std::string& key)> f);
  static void StopListening(const void* owner);
};

// The language tag ("en", "ja", "zh-TW", "ko") of a language code; `deviceTag` for "" (no choice made).
std::string LanguageTagFor(const std::string& code, const std::string& deviceTag);

// The settings file that goes with a saved-game file: "save.sqlite" -> "save-settings.sqlite", same folder.
std::string SettingsStoreBeside(const std::string& storeFile);

}  // namespace er
