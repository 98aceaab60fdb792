// Reward and close may come in either order; the hint waits for both and is shown from the per-frame check.
#include "ads/show_reward_ads.h"

#include "core/ui_calls.h"
#include "platform/engine.h"
#include "platform/registry.h"
#include "platform/settings.h"

namespace er {

// Loads a rewarded ad at the start and again when one closes, fails to show or is missing on
// request. A request either shows the ad, whose callbacks then set isReward and isClose, or sets
// both flags itself. Update turns the pair into one hint and clears it.
void ShowRewardAds::Awake() { _adUnitId = Settings::Get("ads.rewarded"); }

void ShowRewardAds::Start() { LoadRewardedAd(); }

void ShowRewardAds::OnDestroy() {
  if (rewardedAd) rewardedAd->Destroy();
  rewardedAd.reset();
}

void ShowRewardAds::LoadRewardedAd() {
  // The old ad is destroyed before the new one is asked for, so rewardedAd stays null until a load
  // succeeds.
  if (rewardedAd) {
    rewardedAd->Destroy();
    rewardedAd.reset();
  }
  Debug::Log("Loading the rewarded ad.");
  ads::RewardedAd::Load(_adUnitId, ads::AdRequest{},
                        _guard.wrap([this](std::shared_ptr<ads::RewardedAd> ad, std::optional<ads::AdError> error) {
                          if (error || !ad) {
                            Debug::LogError("Rewarded ad failed to load an ad with error : " +
                                            (error ? error->ToString() : std::string("no ad")));
                            // A failed load is not tried again here; the slot stays empty until an
                            // online request finds no ad and loads once more.
                            return;
                          }
                          Debug::Log("Rewarded ad loaded with response : " + ad->GetResponseInfo().ToString());
                          rewardedAd = ad;
                          RegisterEventHandlers(ad);
                        }));
}

void ShowRewardAds::RegisterEventHandlers(const std::shared_ptr<ads::RewardedAd>& ad) {
  ad->OnAdPaid = _guard.wrap([](const ads::AdValue& v) {
    Debug::Log("Rewarded ad paid " + FormatAmount(double(v.valueMicros)) + " " + v.currencyCode + ".");
  });
  ad->OnAdImpressionRecorded = _guard.wrap([] { Debug::Log("Rewarded ad recorded an impression."); });
  ad->OnAdClicked = _guard.wrap([] { Debug::Log("Rewarded ad was clicked."); });
  ad->OnAdFullScreenContentOpened = _guard.wrap([] {
    Debug::Log("Rewarded ad full screen content opened.");
    PlayMusic("PauseBackGroundMusic");
  });
  ad->OnAdFullScreenContentClosed = _guard.wrap([this] {
    Debug::Log("Rewarded ad full screen content closed.");
    PlayMusic("UnPauseBackGroundMusic");
    // This is only one half of the condition: until the reward callback has run as well, Update
    // opens no hint.
    isClose = true;
    LoadRewardedAd();
  });
  ad->OnAdFullScreenContentFailed = _guard.wrap([this](const ads::AdError& e) {
    Debug::LogError("Rewarded ad failed to open full screen content with error : " + e.ToString());
    LoadRewardedAd();
  });
}

void ShowRewardAds::UserChoseToWatchAd() {
  _requestFrame = Engine::get().frameCount();
  canNetworkReach = Engine::get().internetReachable();
  if (!canNetworkReach) {
    ShowNetworkError();
    return;
  }
  if (rewardedAd && rewardedAd->CanShowAd()) {
    rewardedAd->Show(_guard.wrap([this](const ads::Reward& r) {
      isReward = true;
      Debug::Log("Rewarded ad rewarded the user. Type: " + r.type + ", amount: " + FormatAmount(r.amount) + ".");
    }));
    return;
  }
  // With no ad to show, the player gets the hint anyway: both flags are set as if an ad had been
  // watched, and a load is started for the next request.
  isReward = true;
  isClose = true;
  LoadRewardedAd();
}

void ShowRewardAds::ShowNetworkError() { CallOnObject(ShowHintObject, "ShowHint", "ShowNetworkError"); }

void ShowRewardAds::Update() {
  // A request made in frame 100 is passed over in frame 100 and can give its hint from frame 101
  // on.
  if (Engine::get().frameCount() <= _requestFrame) return;
  if (isClose && isReward) {
    CallOnObject(ShowHintObject, "ShowHint", "ShowHintPicture");
    // Both flags are cleared together so that one request gives one hint; left set, they would
    // open it again in the next frame.
    isReward = false;
    isClose = false;
  }
}

void ShowRewardAds::Register() {
  TypeBuilder<ShowRewardAds>("ShowRewardAds")
      .field("ShowHintObject", &ShowRewardAds::ShowHintObject)
      .method("UserChoseToWatchAd", &ShowRewardAds::UserChoseToWatchAd)
      .method("LoadRewardedAd", &ShowRewardAds::LoadRewardedAd)
      .done();
}

}  // namespace er
