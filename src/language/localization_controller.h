// The language code of the run, chosen once from the device language among the game's four languages.
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"

namespace er {

class LocalizationController : public Component {
 public:
  static inline LocalizationController* instance = nullptr;
  static LocalizationController* Instance() { return instance; }

  const std::string EN = "ENGLISH";
  const std::string JP = "JAPANESE";
  const std::string CT = "CHINESE_TRADITIONAL";
  const std::string KR = "KOREAN";

  void Awake() override;
  void OnDestroy() override;
  const std::string& GetLanguage() const { return _localizeKey; }

  // The code for a device language tag ("ja", "zh-Hant", "zh-TW", "ko-KR", "de", ...).
  static std::string CodeFor(const std::string& deviceLanguage);

  static void Register();

 private:
  std::string _localizeKey;
};

// Shows the objects of the current language: one list of four, the others stay as the scene has them.
void ShowLanguageObjects(const std::vector<SceneObject*>& en, const std::vector<SceneObject*>& jp,
                         const std::vector<SceneObject*>& ct, const std::vector<SceneObject*>& kr);

}  // namespace er
