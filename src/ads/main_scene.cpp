// Only the back-home slot is consulted: during a stage-change interstitial a return can still bring an app-open ad.
#include "ads/main_scene.h"

#include "ads/interstitial_slot.h"
#include "platform/registry.h"
#include "platform/trace.h"

namespace er {

// Loads an app-open ad on waking and follows the app's state until destroyed; only a change to the
// foreground can show the ad.
void MainScene::Awake() {
  ads::AppOpenAdManager::Instance().LoadAd();
  _subscription = ads::AppStateEventNotifier::Subscribe([this](ads::AppState s) { OnAppStateChanged(s); });
}

void MainScene::OnDestroy() {
  // Zero stands for no subscription, so a second call does nothing. The callback holds a bare this
  // and must not outlive the component.
  if (_subscription) ads::AppStateEventNotifier::Unsubscribe(_subscription);
  _subscription = 0;
}

void MainScene::OnAppStateChanged(ads::AppState state) {
  Debug::Log(std::string("App State changed to : ") + ads::ToString(state));
  if (state != ads::AppState::Foreground) return;
  // With no object set, or no such slot on it, slot stays null and nothing holds the ad back.
  auto* slot = InterstitialAdsObject ? InterstitialAdsObject->GetComponent<ShowInterstitialAdsForHome>() : nullptr;
  if (slot && slot->_IsShowingInterstitial()) return;
  auto& manager = ads::AppOpenAdManager::Instance();
  if (manager.IsAdAvailable()) manager.ShowAdIfAvailable();
}

void MainScene::Register() {
  TypeBuilder<MainScene>("MainScene").field("InterstitialAdsObject", &MainScene::InterstitialAdsObject).done();
}

}  // namespace er
