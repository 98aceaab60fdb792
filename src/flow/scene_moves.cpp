// "StopSound" to the effects ends what still plays before the button's own sound starts.
#include "flow/scene_moves.h"

#include "ads/interstitial_slot.h"
#include "core/camera_manager.h"
#include "core/control_tap_object.h"
#include "core/fade_common_ui.h"
#include "core/ui_calls.h"
#include "platform/engine.h"
#include "platform/singleton.h"

namespace er {

namespace {
// Carries out the buttons that leave a scene and the change of view behind an ad. Some handlers
// switch scenes directly, some load behind the bar, and those with an ad only ask a slot, which
// continues the work later through a callback such as LoadGameStatus or BackGameAfterShowAd. For a
// stage change the singleton keeps the target view while the ad runs, and the shared onGoingEvent
// flag holds back taps until the fade is over.
void leaveSounds() {
  PlayEffect("StopSound");
  PlayEffect("GameUISound");
  PlayMusic("StopSound");
}
}  // namespace

void LoadGame::OnClick() {
  PlayEffect("TitleUISound");
  // Raised before the slot is asked, so the title is already covered if the ad opens during that
  // call.
  if (WhitePanel) WhitePanel->SetActive(true);
  if (auto* slot = ComponentOn<ShowInterstitialAds>(InterstitialAds)) slot->ShowInterstitialOnLoadGame();
  else Debug::LogError("the continue button has no interstitial slot");
}

void LoadGame::LoadGameStatus() { LoadNextScene("Stage1Scene"); }

void MoveScene::MoveToTitleScene() {
  leaveSounds();
  // Switches without the loading bar, unlike MoveToTitleFromStageScene, which makes the same
  // sounds but loads in the background.
  Engine::get().LoadScene("TitleScene");
}

void MoveScene::MoveToTitleFromStageScene() {
  leaveSounds();
  LoadNextScene("TitleScene");
}

void MoveScene::MoveToTitleSceneWithAds() {
  leaveSounds();
  // No load is started here; after asking the slot, this handler has no further part in the move.
  if (auto* slot = ComponentOn<ShowInterstitialAdsForHome>(InterstitialAds)) slot->ShowInterstitialOnBackHome();
  else Debug::LogError("the back-to-title button has no interstitial slot");
}

void MoveScene::MoveToLicenseScene() { Engine::get().LoadScene("LicenseScene"); }

void MoveScene::MoveToStage1Scene() {
  PlayEffect("TitleUISound");
  PlayMusic("StopSound");
  Engine::get().LoadScene("Stage1Scene");
}

void InterstitialForStageChange::Awake() { ClaimSingleton(instance, this, false); }
void InterstitialForStageChange::OnDestroy() { ReleaseSingleton(instance, this); }

void InterstitialForStageChange::ShowInterstitalAd(const std::string& positionName) {
  // Kept in a field because the callback after the ad takes no arguments and has to find the view
  // here.
  MovePositionName = positionName;
  if (auto* slot = gameObject().GetComponent<ShowInterstitialAdsForStage>()) slot->ShowInterstitialOnStage();
  else Debug::LogError("the stage change has no interstitial slot");
}

void InterstitialForStageChange::BackGameAfterShowAd() {
  // The flag is lowered just for the camera move, then raised again so that GateOpenFor keeps the
  // tap targets closed until FadeInUIs lowers it for good.
  ControlTapObject::onGoingEvent = false;
  if (auto* cam = CameraManager::Instance()) cam->ChangeCameraPosition(MovePositionName);
  ControlTapObject::onGoingEvent = true;
  StartRoutine(FadeInUIs());
}

Routine InterstitialForStageChange::FadeInUIs() {
  if (auto* f = FadeCommonUI::Instance()) f->FadeOutInitializePanel(1);
  // The panel is switched off only after this wait, which leaves its fade time to be seen. With
  // the 0.5 second wait below, taps return about 2 seconds after the routine starts.
  co_await Wait(1.5);
  if (InitializePanel) InitializePanel->SetActive(false);
  if (auto* f = FadeCommonUI::Instance()) f->FadeInUIObjects(0.5);
  co_await Wait(0.5);
  PlayMusic("BackGroundMusic");
  // Lowered last: an earlier reset would let the player tap while the stage is still fading in.
  // Ending the routine sooner would leave the gated targets closed.
  ControlTapObject::onGoingEvent = false;
}

void StageChangeButton::OnClick() {
  // The button needs no link to the stage-change object in scene data; where no instance exists,
  // the tap does nothing.
  if (auto* s = InterstitialForStageChange::Instance()) s->ShowInterstitalAd(MovePositionName);
}

void LoadGame::Register() {
  TypeBuilder<LoadGame> b("LoadGame");
  // AddLoadingFields takes a non-const reference, so the builder has to be a named variable and
  // not a temporary.
  AddLoadingFields(b)
      .field("InterstitialAds", &LoadGame::InterstitialAds)
      .field("WhitePanel", &LoadGame::WhitePanel)
      .method("OnClick", &LoadGame::OnClick)
      .method("LoadGameStatus", &LoadGame::LoadGameStatus)
      .done();
}

void MoveScene::Register() {
  TypeBuilder<MoveScene> b("MoveScene");
  AddLoadingFields(b)
      .field("InterstitialAds", &MoveScene::InterstitialAds)
      .method("MoveToTitleScene", &MoveScene::MoveToTitleScene)
      .method("MoveToTitleFromStageScene", &MoveScene::MoveToTitleFromStageScene)
      .method("MoveToTitleSceneWithAds", &MoveScene::MoveToTitleSceneWithAds)
      .method("MoveToLicenseScene", &MoveScene::MoveToLicenseScene)
      .method("MoveToStage1Scene", &MoveScene::MoveToStage1Scene)
      .done();
}

void InterstitialForStageChange::Register() {
  TypeBuilder<InterstitialForStageChange>("InterstitialForStageChange")
      .field("MovePositionName", &InterstitialForStageChange::MovePositionName)
      .field("InitializePanel", &InterstitialForStageChange::InitializePanel)
      .method("BackGameAfterShowAd", &InterstitialForStageChange::BackGameAfterShowAd)
      .routine("FadeInUIs", &InterstitialForStageChange::FadeInUIs)
      .done();
}

void StageChangeButton::Register() {
  TypeBuilder<StageChangeButton>("StageChangeButton")
      .field("MovePositionName", &StageChangeButton::MovePositionName)
      .method("OnClick", &StageChangeButton::OnClick)
      .done();
}

}  // namespace er
