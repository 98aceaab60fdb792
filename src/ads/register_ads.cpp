// Registers the ad slots, the banner and the app-open handler under their scene-file names.
#include "ads/register_ads.h"

#include "ads/interstitial_slot.h"
#include "ads/main_scene.h"
#include "ads/show_banner_ads.h"
#include "ads/show_reward_ads.h"

namespace er {
void RegisterAdsComponents() {
  ShowRewardAds::Register();
  ShowInterstitialAds::Register();
  ShowInterstitialAdsForHome::Register();
  ShowInterstitialAdsForStage::Register();
  ShowBannerAds::Register();
  MainScene::Register();
}
}  // namespace er
