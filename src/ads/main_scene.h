// The app-open ad: shown when the app comes back to the foreground, unless the back-home interstitial is on screen.
#pragma once

#include <string>

#include "platform/ads/mobile_ads.h"
#include "platform/component.h"

namespace er {

class MainScene : public Component {
 public:
  SceneObject* InterstitialAdsObject = nullptr;  // holds the back-home interstitial slot

  void Awake() override;
  void OnDestroy() override;
  void OnAppStateChanged(ads::AppState state);

  static void Register();

 private:
  int _subscription = 0;
};

}  // namespace er
