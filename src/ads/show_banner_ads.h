// The banner: created once per run by the first scene that holds it, at the bottom of the screen.
#pragma once

#include <memory>
#include <string>

#include "platform/ads/mobile_ads.h"
#include "platform/component.h"

namespace er {

class ShowBannerAds : public Component {
 public:
  static inline ShowBannerAds* instance = nullptr;

  std::unique_ptr<ads::BannerView> bannerView;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void CreateBannerView();
  void LoadAd();
  void DestroyBanner();

  static void Register();

 private:
  std::string _adUnitId;
};

}  // namespace er
