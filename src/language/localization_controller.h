// The language code of the run, chosen once from the device language among the game's four languages.
#pragma once

#include <string>
#include <vector>

#include <functional>

#include "platform/component.h"
#include "platform/process_state.h"
#include "platform/routine.h"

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
  // The player's choice in the menu, applied at once: every follower (FollowLanguage) re-applies in the next frame.
  void SetLanguage(const std::string& code);
  // Counts the changes of the language in this run; followers compare it with what they last saw.
  static inline ProcessStatic<int> generation{0};

  // The code for a device language tag ("ja", "zh-Hant", "zh-TW", "ko-KR", "de", ...).
  static std::string CodeFor(const std::string& deviceLanguage);

  static void Register();

 private:
  std::string _localizeKey;
};

// Shows the objects of the current language: one list of four, the others stay as the scene has them.
void ShowLanguageObjects(const std::vector<SceneObject*>& en, const std::vector<SceneObject*>& jp,
                         const std::vector<SceneObject*>& ct, const std::vector<SceneObject*>& kr);

// After a change of language: hides the four lists, then shows the current language's.
void ReshowLanguageObjects(const std::vector<SceneObject*>& en, const std::vector<SceneObject*>& jp,
                           const std::vector<SceneObject*>& ct, const std::vector<SceneObject*>& kr);

// A routine that runs `apply` in the frame after each change of the language; start it on the owner whose
// texts or objects follow the language, and it ends with the owner.
Routine FollowLanguage(std::function<void()> apply);

}  // namespace er
