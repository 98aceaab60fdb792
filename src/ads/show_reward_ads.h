// The stage's rewarded-ad slot: keeps one rewarded ad loaded and opens the asked-for hint once it has been earned.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ads/flow_calls.h"
#include "platform/ads/mobile_ads.h"
#include "platform/component.h"

namespace er {

class ShowRewardAds : public Component {
 public:
  SceneObject* ShowHintObject = nullptr;  // holds the ShowHint of the hint panel

  std::shared_ptr<ads::RewardedAd> rewardedAd;
  bool canNetworkReach = false;
  bool isReward = false;  // the reward is due
  bool isClose = false;   // the ad is over

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void LoadRewardedAd();
  // Asked by a hint entry button: offline shows the network notice at once; with an ad ready the ad is shown
  // and the hint follows reward and close; without one the hint follows in the next frame.
  void UserChoseToWatchAd();

  static void Register();

 private:
  void ShowNetworkError();
  void RegisterEventHandlers(const std::shared_ptr<ads::RewardedAd>& ad);
  std::string _adUnitId;
  std::uint64_t _requestFrame = 0;  // the hint is never shown in the frame it was asked for
  CallbackGuard _guard;
};

}  // namespace er
