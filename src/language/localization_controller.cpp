// Language code selection: Japanese, then Traditional Chinese, then Korean; everything else is English.
#include "language/localization_controller.h"

#include <algorithm>
#include <cctype>

#include "platform/engine.h"
#include "platform/player_settings.h"
#include "platform/process_state.h"
#include "platform/registry.h"
#include "platform/singleton.h"

namespace er {

namespace {
// The run's language code comes from the player's saved choice or, without one, from the device's
// language tag. A later SetLanguage stores the new code and raises a shared counter. Each
// FollowLanguage routine polls that counter once per frame and runs its callback when it has
// moved. The show and reshow functions pick one of four object lists by the current code.
std::string lower(std::string s) {
  // The unsigned char matters: tolower is undefined for negative values other than EOF.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  std::replace(s.begin(), s.end(), '_', '-');
  return s;
}
bool startsWith(const std::string& s, const std::string& p) {
  // The prefix must be followed by a separator or the end: "ja-jp" matches "ja", "jav" does not.
  return s.rfind(p, 0) == 0 && (s.size() == p.size() || s[p.size()] == '-' || s[p.size()] == '.');
}
}  // namespace

std::string LocalizationController::CodeFor(const std::string& deviceLanguage) {
  const std::string l = lower(deviceLanguage);
  if (startsWith(l, "ja")) return "JAPANESE";
  if (startsWith(l, "zh")) {
    // Traditional Chinese by script, or by the regions that write it.
    if (l.find("hant") != std::string::npos || startsWith(l, "zh-tw") || startsWith(l, "zh-hk") ||
        startsWith(l, "zh-mo"))
      return "CHINESE_TRADITIONAL";
    // "zh_CN" becomes "zh-cn", passes none of the tests above and ends here, as does a plain "zh".
    return "ENGLISH";
  }
  if (startsWith(l, "ko")) return "KOREAN";
  return "ENGLISH";
}

void LocalizationController::Awake() {
  // The code is worked out even for a duplicate; it only matters on the registered one.
  ClaimSingleton(instance, this, true);
  // The device language decides unless the player chose one of the four in the menu.
  const std::string chosen = PlayerSettings::LanguageChoice();
  // Set without raising generation, so this first code does not wake the followers.
  _localizeKey = chosen.empty() ? CodeFor(Engine::get().deviceLanguage()) : chosen;
}

void LocalizationController::SetLanguage(const std::string& code) {
  // Choosing the current language again leaves the counter alone, so nothing is applied twice.
  if (code == _localizeKey) return;
  _localizeKey = code;
  ++generation;
  Engine::get().trace().emit("language", code);
}

void LocalizationController::OnDestroy() { ReleaseSingleton(instance, this); }

void LocalizationController::Register() {
  TypeBuilder<LocalizationController>("LocalizationController").order(-200).done();
}

void ShowLanguageObjects(const std::vector<SceneObject*>& en, const std::vector<SceneObject*>& jp,
                         const std::vector<SceneObject*>& ct, const std::vector<SceneObject*>& kr) {
  if (!LocalizationController::instance) return;
  const std::string& code = LocalizationController::instance->GetLanguage();
  const std::vector<SceneObject*>* list = nullptr;
  if (code == "ENGLISH") list = &en;
  else if (code == "JAPANESE") list = &jp;
  else if (code == "CHINESE_TRADITIONAL") list = &ct;
  else if (code == "KOREAN") list = &kr;
  // A code outside the four shows nothing.
  if (!list) return;
  for (SceneObject* o : *list)
    if (o) o->SetActive(true);
}

void ReshowLanguageObjects(const std::vector<SceneObject*>& en, const std::vector<SceneObject*>& jp,
                           const std::vector<SceneObject*>& ct, const std::vector<SceneObject*>& kr) {
  // Everything is hidden first because ShowLanguageObjects only switches objects on; an object in
  // several lists still ends up shown if the current list has it.
  for (const auto* list : {&en, &jp, &ct, &kr})
    for (SceneObject* o : *list)
      if (o) o->SetActive(false);
  ShowLanguageObjects(en, jp, ct, kr);
}

Routine FollowLanguage(std::function<void()> apply) {
  // Starting from the present count means apply does not run for the language already set; the
  // owner does that first pass itself.
  int seen = LocalizationController::generation;
  for (;;) {
    co_await NextFrame();
    if (LocalizationController::generation == seen) continue;
    // Several changes between two checks, say from 3 to 5, lead to one apply with the latest code.
    seen = LocalizationController::generation;
    apply();
  }
}

}  // namespace er
