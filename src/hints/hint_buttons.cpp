// Entry buttons play no sound; back re-decides the buttons, so an entry just seen unlocks the next at once.
#include "hints/hint_buttons.h"

#include "ads/show_reward_ads.h"
#include "core/control_tap_object.h"
#include "core/ui_calls.h"
#include "hints/show_hint.h"
#include "hints/show_hint_panel.h"
#include "platform/registry.h"

namespace er {

// Runs the taps on the hint panel. An entry button asks the panel which entries were seen, then
// either opens the picture or requests a rewarded ad, leaving its number in a static for code that
// has no link to the button. Back and close both hide the static OpenedHintPicture; back then
// restores the buttons, while close hides the panel and lets the stage take taps again.
void TapHintButton::OnClick() {
  auto* sra = ComponentOn<ShowRewardAds>(RewardAds);
  auto* shp = ComponentOn<ShowHintPanel>(ShowHintPanelObject);
  auto* sh = ComponentOn<ShowHint>(ShowHintObject);
  // Without the panel the seen state is unknown, so nothing is decided; the other two components
  // are checked where they are used.
  if (!shp) return;
  isShowHint1Already = shp->GetShowHint1Already();
  isShowHint2Already = shp->GetShowHint2Already();
  isShowAnswerAlready = shp->GetShowAnswerAlready();
  // Set before either path below starts, so whatever they call can already read which entry was
  // tapped.
  HintButtonNumForHint = HintButtonNum;
  bool seen;
  switch (HintButtonNum) {
    case 1: seen = isShowHint1Already; break;
    case 2: seen = isShowHint2Already; break;
    case 3: seen = isShowAnswerAlready; break;
    // A number outside 1 to 3, such as the field's default 0, ends here, so seen is always set
    // below.
    default: return;
  }
  // With HintButtonNum 2 and hint 2 unseen, the tap asks for an ad; once the panel reports it
  // seen, the same tap opens the picture.
  if (!seen) {
    if (sra) sra->UserChoseToWatchAd();
  } else if (sh) {
    sh->ShowHintPicture();
  }
}

void HintBack::PushHintBackButton() {
  PlayEffect("GameUISound");
  // Started on the panel's component, so the routine belongs to the panel and not to this one,
  // whose back button is hidden below.
  if (auto* shp = ComponentOn<ShowHintPanel>(HintButton)) shp->StartRoutine(shp->SetUpButtonStatus());
  ShowObject(HintText, false);
  ShowObject(ShowHint::OpenedHintPicture, false);
  ShowObject(HintGuidanceText, true);
  ShowObject(HintBackButton, false);
}

void CloseHintPanel::OnClick() {
  PlayEffect("GameUISound");
  ShowObject(ShowHint::OpenedHintPicture, false);
  ShowObject(HintPanel, false);
  ShowObject(HintText, false);
  ShowObject(HintGuidanceText, false);
  ShowObject(HintError, false);
  ShowObject(HintBackButton, false);
  // GateOpenFor reads this flag; left set, it would keep every gated target closed after the panel
  // is gone.
  ControlTapObject::isOpenUI = false;
}

void TapHintButton::Register() {
  // The first and third keys differ from their member names; scene data uses the quoted text, so
  // renaming a member must not change it.
  TypeBuilder<TapHintButton>("TapHintButton")
      .field("ShowHintPanel", &TapHintButton::ShowHintPanelObject)
      .field("RewardAds", &TapHintButton::RewardAds)
      .field("ShowHint", &TapHintButton::ShowHintObject)
      .field("HintButtonNum", &TapHintButton::HintButtonNum)
      .method("OnClick", &TapHintButton::OnClick)
      .done();
}

void HintBack::Register() {
  TypeBuilder<HintBack>("HintBack")
      .field("HintButton", &HintBack::HintButton)
      .field("HintText", &HintBack::HintText)
      .field("HintBackButton", &HintBack::HintBackButton)
      .field("HintGuidanceText", &HintBack::HintGuidanceText)
      .method("PushHintBackButton", &HintBack::PushHintBackButton)
      .done();
}

void CloseHintPanel::Register() {
  TypeBuilder<CloseHintPanel>("CloseHintPanel")
      .field("HintPanel", &CloseHintPanel::HintPanel)
      .field("HintText", &CloseHintPanel::HintText)
      .field("HintGuidanceText", &CloseHintPanel::HintGuidanceText)
      .field("HintBackButton", &CloseHintPanel::HintBackButton)
      .field("HintError", &CloseHintPanel::HintError)
      .method("OnClick", &CloseHintPanel::OnClick)
      .done();
}

}  // namespace er
