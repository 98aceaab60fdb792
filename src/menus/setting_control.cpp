// Steps clamp at the ends (volumes, text speed) or go round (language); a fullscreen row only toggles.
#include "menus/setting_control.h"

#include <algorithm>
#include <iterator>

#include "core/ui_calls.h"
#include "language/localization_controller.h"
#include "platform/device_services.h"
#include "platform/engine.h"
#include "platform/player_settings.h"
#include "platform/registry.h"
#include "platform/text_table.h"

namespace er {

namespace {
// Lets one component serve every settings row: the Setting string picks the branch in each method.
// Start fetches the words for the choices, OnClick changes the stored value in PlayerSettings, and
// Update copies that value to the label and slider, so a click never writes to the display itself.
// Volumes are shown as numbers, while the other settings index into _words, which GetEntry fills
// from the text table.
constexpr int kLanguages = int(std::size(PlayerSettings::kLanguageCodes));
constexpr int kSpeeds = int(std::size(PlayerSettings::kTextSpeeds));

// The table keys of a setting's choices, in order: "TextSpeed_0".. , "Language_0".., "Fullscreen_0".
int choices(const std::string& setting) {
  if (setting == "TextSpeed") return kSpeeds;
  if (setting == "Language") return kLanguages;
  if (setting == "Fullscreen") return 2;
  // Zero means that the setting has no words, as for the volumes or an unknown name; GetEntry and
  // valueWords test for it before they use _words.
  return 0;
}

int currentChoice(const std::string& setting) {
  if (setting == "TextSpeed") return PlayerSettings::TextSpeedIndex();
  if (setting == "Language") return PlayerSettings::LanguageIndex();
  if (setting == "Fullscreen") return PlayerSettings::Fullscreen() ? 1 : 0;
  return 0;
}
}  // namespace

void SettingControl::Start() {
  if (Row && Setting == "Fullscreen" && !CanGoFullscreen()) Row->SetActive(false);
  GetEntry();
  // The words belong to one language, so the same fetch is handed to FollowLanguage to be
  // repeated.
  StartRoutine(FollowLanguage([this] { GetEntry(); }));
}

void SettingControl::GetEntry() {
  if (targetTableName.empty() || !choices(Setting)) return;
  TextTable::Fetch(*this, targetTableName, [this](const TextTable& table) {
    // _words has eight slots, so no setting may have more than eight choices. For text speed the
    // keys run from "TextSpeed_0" to the one numbered kSpeeds - 1.
    for (int i = 0; i < choices(Setting); ++i) _words[i] = table.GetEntry(Setting + "_" + std::to_string(i));
  });
}

std::string SettingControl::valueWords() const {
  if (Setting == "EffectsVolume") return std::to_string(PlayerSettings::EffectsVolume()) + "%";
  if (Setting == "MusicVolume") return std::to_string(PlayerSettings::MusicVolume()) + "%";
  return choices(Setting) ? _words[currentChoice(Setting)] : std::string();
}

void SettingControl::Update() {
  // Polled like every other part of the menu: the value shown is always the stored one.
  if (ValueText) {
    if (!ValueText->label) ValueText->label = Label{};
    const std::string w = valueWords();
    // The label is written only when the words differ, not on every frame.
    if (ValueText->label->text != w) ValueText->label->text = w;
  }
  if (ValueBar && ValueBar->slider) {
    // The slider takes a fraction of one: a stored volume of 75 gives 0.75.
    if (Setting == "EffectsVolume") ValueBar->slider->value = float(PlayerSettings::EffectsVolume()) / 100.f;
    if (Setting == "MusicVolume") ValueBar->slider->value = float(PlayerSettings::MusicVolume()) / 100.f;
  }
}

void SettingControl::OnClick() {
  if (Setting == "EffectsVolume") {
    // The sum is passed on as it is: at volume 95 with a Step of 10 the setter receives 105.
    PlayerSettings::SetEffectsVolume(PlayerSettings::EffectsVolume() + Step);
  } else if (Setting == "MusicVolume") {
    PlayerSettings::SetMusicVolume(PlayerSettings::MusicVolume() + Step);
  } else if (Setting == "TextSpeed") {
    // At the last speed a Step of 1 gives kSpeeds, which is clamped back to kSpeeds - 1, so the
    // choice stays put.
    PlayerSettings::SetTextSpeedIndex(std::clamp(PlayerSettings::TextSpeedIndex() + Step, 0, kSpeeds - 1));
  } else if (Setting == "Fullscreen") {
    PlayerSettings::SetFullscreen(!PlayerSettings::Fullscreen());
  } else if (Setting == "Language") {
    // In C++ the remainder of a negative number is negative, hence the added kLanguages. With
    // three languages, index 0 and Step -1: -1 % 3 is -1, plus 3 is 2, so the choice wraps to the
    // last one.
    const int next = ((PlayerSettings::LanguageIndex() + Step) % kLanguages + kLanguages) % kLanguages;
    PlayerSettings::SetLanguageIndex(next);
    const std::string chosen = PlayerSettings::LanguageChoice();
    // The index is already stored, so without a controller the choice is kept but not applied
    // here. An empty choice stands for the device's language, which is turned into a code first.
    if (auto* lc = LocalizationController::Instance())
      lc->SetLanguage(chosen.empty() ? LocalizationController::CodeFor(Engine::get().deviceLanguage()) : chosen);
  } else {
    // An unknown setting changes nothing and makes no sound.
    return;
  }
  // After the change, so that the effects volume is heard as it now is.
  PlayEffect("GameUISound");
}

void SettingControl::Register() {
  TypeBuilder<SettingControl>("SettingControl")
      .field("Setting", &SettingControl::Setting)
      .field("Step", &SettingControl::Step)
      .field("ValueText", &SettingControl::ValueText)
      .field("ValueBar", &SettingControl::ValueBar)
      .field("Row", &SettingControl::Row)
      .field("targetTableName", &SettingControl::targetTableName)
      .method("OnClick", &SettingControl::OnClick)
      .done();
}

}  // namespace er
