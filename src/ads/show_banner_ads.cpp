// A later duplicate removes itself at once, so exactly one banner stays for the life of the process.
#include "ads/show_banner_ads.h"

#include "platform/registry.h"
#include "platform/settings.h"
#include "platform/singleton.h"
#include "platform/trace.h"

namespace er {

void ShowBannerAds::Awake() {
  if (!ClaimSingleton(instance, this, true)) return;
  _adUnitId = Settings::Get("ads.banner");
}

void ShowBannerAds::Start() {
  ads::MobileAds::Initialize([] {});
  LoadAd();
}

void ShowBannerAds::OnDestroy() {
  ReleaseSingleton(instance, this);
  // The process is ending: the view goes without the game's own log line.
  bannerView.reset();
}

void ShowBannerAds::LoadAd() {
  if (!bannerView) CreateBannerView();
  ads::AdRequest request;
  Debug::Log("Loading banner ad.");
  bannerView->LoadAd(request);
}

void ShowBannerAds::CreateBannerView() {
  Debug::Log("Creating banner view");
  if (bannerView) DestroyBanner();
  const auto size = ads::AdSize::CurrentOrientationAnchoredAdaptive(ads::AdSize::FullWidth);
  bannerView = std::make_unique<ads::BannerView>(_adUnitId, size, ads::AdPosition::Bottom);
}

void ShowBannerAds::DestroyBanner() {
  Debug::Log("Destroying banner view.");
  if (bannerView) bannerView->Destroy();
  bannerView.reset();
}

void ShowBannerAds::Register() {
  TypeBuilder<ShowBannerAds>("ShowBannerAds")
      .method("CreateBannerView", &ShowBannerAds::CreateBannerView)
      .method("LoadAd", &ShowBannerAds::LoadAd)
      .method("DestroyBanner", &ShowBannerAds::DestroyBanner)
      .done();
}

}  // namespace er
