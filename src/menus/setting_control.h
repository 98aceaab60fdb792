// One row of the menu's settings: a button that steps a player setting (volume, text speed, language,
// fullscreen) and the value shown beside it. Which setting and by how much are scene data.
#pragma once

#include <string>

#include "platform/component.h"

namespace er {

class SettingControl : public Component {
 public:
  std::string Setting;               // "EffectsVolume", "MusicVolume", "TextSpeed", "Language" or "Fullscreen"
  int Step = 1;                      // percent for a volume, steps of the choices otherwise
  SceneObject* ValueText = nullptr;  // its label shows the value
  SceneObject* ValueBar = nullptr;   // its slider shows a volume
  SceneObject* Row = nullptr;        // hidden where the device has no such setting (fullscreen on a phone)
  std::string targetTableName;       // the words of the values

  void Start() override;
  void Update() override;
  void OnClick();
  static void Register();

 private:
  void GetEntry();
  std::string valueWords() const;
  std::string _words[8];  // the table's words for the choices of this setting
};

}  // namespace er
