// The start-up runs before every other component of the stage starts, so the gate is clear for the first view.
#include "core/initialize_status.h"

#include <nlohmann/json.hpp>

#include "core/bool_save_data.h"
#include "core/control_tap_object.h"
#include "core/fade_common_ui.h"
#include "language/localization_controller.h"
#include "platform/process_state.h"
#include "platform/registry.h"
#include "platform/tween.h"
#include "sound/play_bgm.h"

namespace er {

namespace {
// The cached value of a startup flag: three event flags live in Action, the rest in Item.
bool cachedFlag(std::string_view name) {
  // These three names are not in Item's table, so Item::Find would return null for them and the
  // flag would read as false. An Action flag newly added to kStartupFlags needs a line here for
  // the same reason.
  if (name == "resetAircon") return Action::resetAircon;
  if (name == "turnOnTheFaucet") return Action::turnOnTheFaucet;
  if (name == "checkHoseSide") return Action::checkHoseSide;
  bool* f = Item::Find(name);
  return f && *f;
}
}  // namespace

namespace {
std::function<void()>& saveRepair() {
  // Built on first use, so the repair can be set at any time before the stage starts, whatever the
  // order of static initialisation.
  static std::function<void()> r;
  return r;
}
}  // namespace

void InitializeStatus::SetSaveRepair(std::function<void()> repair) { saveRepair() = std::move(repair); }

void InitializeStatus::Start() {
  // The repair has to come before the two cache reloads, because the set-up steps after them read
  // only the cached flags and would miss a later change to the store.
  if (saveRepair()) saveRepair()();
  Item::CheckItemStatus();
  Action::CheckActionStatus();
  SetUpPanelStatus();
  SetUpItemStatus();
  SetUpLanguageStatus();
  StartRoutine(FollowLanguage([this] { ReshowLanguageObjects(ENObjects, JPObjects, CTObjects, KRObjects); }));
  ResetStageStatics();
  ControlTapObject::ClearAll();
  StartRoutine(InitializePanelFade());
}

void InitializeStatus::SetUpPanelStatus() {
  for (std::size_t i = 0; i < kStartupFlags.size(); ++i) {
    // A false flag undoes nothing: its objects stay as the scene built them. Since flags are
    // applied in table order, a later one wins; an object shown by getHouki and hidden by useHouki
    // ends hidden once both are true.
    if (!cachedFlag(kStartupFlags[i])) continue;
    if (SO[i])
      for (SceneObject* o : *SO[i])
        if (o) o->SetActive(true);
    if (HO[i])
      for (SceneObject* o : *HO[i])
        if (o) o->SetActive(false);
  }
}

void InitializeStatus::SetUpItemStatus() {
  for (std::size_t i = 0; i < kItemNames.size(); ++i) {
    // The key is joined from prefix and name, so "Houki" looks up "hasHouki". The method only
    // switches objects on; an item the player does not hold keeps the state the scene gave it.
    bool* has = Item::Find("has" + std::string(kItemNames[i]));
    if (has && *has && ItemObjects[i]) ItemObjects[i]->SetActive(true);
  }
}

void InitializeStatus::SetUpLanguageStatus() { ShowLanguageObjects(ENObjects, JPObjects, CTObjects, KRObjects); }

Routine InitializeStatus::InitializePanelFade() {
  if (InitializePanel) InitializePanel->SetActive(true);
  co_await Wait(1);
  // This call returns at once, so the UI fades out in 0.1 s while the cover is already fading.
  if (auto* ui = FadeCommonUI::Instance()) ui->FadeOutUIObjects(0.1f);
  Tweens::Fade(InitializePanel, 0, 1.5f);
  // Matches the length of the cover's fade, so the panel is switched off only when it is fully
  // clear. The UI and the music therefore start about 2.5 s after the routine began.
  co_await Wait(1.5);
  if (InitializePanel) InitializePanel->SetActive(false);
  if (auto* ui = FadeCommonUI::Instance()) ui->FadeInUIObjects(0.3f);
  if (PlayBGM::instance) PlayBGM::instance->PlaySound("BackGroundMusic");
}

void InitializeStatus::Register() {
  TypeBuilder<InitializeStatus> b("InitializeStatus");
  b.role("start-up");
  b.order(-100)
      .field("InitializePanel", &InitializeStatus::InitializePanel)
      .field("ENObjects", &InitializeStatus::ENObjects)
      .field("JPObjects", &InitializeStatus::JPObjects)
      .field("CTObjects", &InitializeStatus::CTObjects)
      .field("KRObjects", &InitializeStatus::KRObjects);
  for (std::size_t i = 0; i < kStartupFlags.size(); ++i) {
    const std::string flag(kStartupFlags[i]);
    for (bool show : {true, false}) {
      // Each flag gives two scene fields, for example SO_getHouki and HO_getHouki. The lambda
      // captures `i` and `show` by value because it is called after these loops have moved on.
      b.custom((show ? "SO_" : "HO_") + flag, "list of object references",
               [i, show](InitializeStatus& s, const nlohmann::json& v, LoadContext& ctx) {
                 auto& slot = show ? s.SO[i] : s.HO[i];
                 // Makes the list present even if the scene gives an empty one, and drops earlier
                 // contents; a field that is never loaded stays nullopt.
                 slot.emplace();
                 return fields::setObjects(*slot, v, ctx);
               });
    }
  }
  for (std::size_t i = 0; i < kItemNames.size(); ++i) {
    b.custom(std::string(kItemNames[i]), "object reference",
             [i](InitializeStatus& s, const nlohmann::json& v, LoadContext& ctx) {
               return fields::setObject(s.ItemObjects[i], v, ctx);
             });
  }
  b.done();
}

}  // namespace er
