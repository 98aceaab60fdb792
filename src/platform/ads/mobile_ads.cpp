// The SDK surface over the simulated network: loads, shows, banners, app state and the app-open manager.
#include "platform/ads/mobile_ads.h"

#include <algorithm>
#include <cmath>

#include "platform/ads/ad_network.h"
#include "platform/engine.h"
#include "platform/main_thread.h"
#include "platform/settings.h"

namespace er::ads {

namespace {
// Loaded ads go stale: full-screen ads after an hour, app-open ads after four.
double lifetimeOf(AdFormat f) { return f == AdFormat::AppOpen ? 4 * 3600.0 : 3600.0; }

// The lambda shares ownership of the new ad, so it lives until the network answers although the
// caller holds nothing yet. On an error the caller gets null and never sees the ad object.
template <class Ad>
void loadAs(const std::string& unitId, typename Ad::LoadCallback done) {
  auto ad = std::make_shared<Ad>(unitId);
  AdNetwork::load(ad, [ad, done](std::optional<AdError> err) {
    if (!done) return;
    if (err) done(nullptr, err);
    else done(ad, std::nullopt);
  });
}
}  // namespace

std::string AdError::ToString() const { return "Code: " + std::to_string(code) + ", Message: " + message; }

std::string ResponseInfo::ToString() const {
  return "{ \"Response ID\": \"" + responseId + "\", \"Adapter\": \"" + adapter + "\" }";
}

void MobileAds::Initialize(std::function<void()> onInitialized) {
  Engine::get().trace().emit("ad", "initialize");
  MainThread::postAfter(0, [onInitialized] {
    if (onInitialized) onInitialized();
  });
}

FullScreenAd::FullScreenAd(AdFormat f, std::string unitId) : format_(f), unitId_(std::move(unitId)) {}

// An empty response id means no load has succeeded yet. The age limit is exclusive: an
// interstitial loaded at 100 s can be shown until just before 3700 s, an app-open ad until just
// before 14500 s.
bool FullScreenAd::CanShowAd() const {
  if (destroyed_ || shown_ || response_.responseId.empty()) return false;
  return Engine::get().time() - loadedAt_ < lifetimeOf(format_);
}

void FullScreenAd::Destroy() {
  destroyed_ = true;
  OnAdPaid = nullptr;
  OnAdImpressionRecorded = OnAdClicked = OnAdFullScreenContentOpened = OnAdFullScreenContentClosed = nullptr;
  OnAdFullScreenContentFailed = nullptr;
}

// shared_from_this needs the ad to be owned by a shared_ptr already, as loadAs arranges; showing
// an ad built on the stack would throw std::bad_weak_ptr.
void FullScreenAd::present(std::function<void(const Reward&)> onReward) {
  AdNetwork::present(shared_from_this(), std::move(onReward));
}

void InterstitialAd::Load(const std::string& id, const AdRequest&, LoadCallback done) {
  loadAs<InterstitialAd>(id, done);
}
void RewardedAd::Load(const std::string& id, const AdRequest&, LoadCallback done) { loadAs<RewardedAd>(id, done); }
void AppOpenAd::Load(const std::string& id, const AdRequest&, LoadCallback done) { loadAs<AppOpenAd>(id, done); }

// FullWidth gives 1080 wide and 1080 / 9 = 120 tall. A width of 320 gives 36, which is raised to
// 50; a width of 2000 is first cut to 1080.
AdSize AdSize::CurrentOrientationAnchoredAdaptive(int width) {
  const int w = width == FullWidth ? AdNetwork::kScreenWidth : std::min(width, AdNetwork::kScreenWidth);
  // A strip about a ninth of the width tall, within the heights banner networks fill.
  const int h = std::clamp(int(std::lround(w / 9.0)), 50, 150);
  return AdSize{w, h};
}

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : unitId_(std::move(adUnitId)), size_(size), position_(position) {
  Engine::get().trace().emit("ad", "banner-view " + unitId_ + " " + std::to_string(size_.width) + "x" +
                                       std::to_string(size_.height) +
                                       (position_ == AdPosition::Bottom ? " bottom" : " top"));
  // The strip is put up empty, before any LoadAd; an id of 0 later means that no strip is up.
  bannerId_ = AdNetwork::addBanner(size_, position_ == AdPosition::Bottom);
}

BannerView::~BannerView() { Destroy(); }

void BannerView::LoadAd(const AdRequest&) {
  if (destroyed_) return;
  Engine::get().trace().emit("ad", "banner-load " + unitId_);
  // The delayed lambda holds a bare this, so it must test this token before touching any member.
  // Destroy, which the destructor also runs, drops the only owner and so expires it.
  std::weak_ptr<bool> alive = alive_;
  MainThread::postAfter(AdNetwork::kLoadSeconds, [this, alive] {
    if (alive.expired()) return;
    std::optional<AdError> err;
    // Checked when the delay ends, not when LoadAd was called, and the first match wins: a missing
    // unit id is reported even when the network is down too.
    if (unitId_.empty()) err = AdError{1, "Invalid request: no ad unit id."};
    else if (!Engine::get().internetReachable()) err = AdError{2, "Network error."};
    else if (AdNetwork::mode() == FillMode::None) err = AdError{3, "No fill."};
    else if (AdNetwork::mode() == FillMode::FailLoad) err = AdError{0, "Internal error."};
    if (err) {
      // Nothing to show yet: the empty strip goes until a later load fills one.
      if (bannerId_ && !filled_) {
        AdNetwork::removeBanner(bannerId_);
        bannerId_ = 0;
      }
      Engine::get().trace().emit("ad", "banner-failed " + unitId_ + " " + err->message);
      // The handler is called through a copy and as the last step, so it may replace itself or
      // destroy this view while it runs.
      if (auto h = OnBannerAdLoadFailed) h(*err);
      return;
    }
    // An earlier failed load may have taken the empty strip down, so a new one is needed before
    // filling.
    if (bannerId_ == 0) bannerId_ = AdNetwork::addBanner(size_, position_ == AdPosition::Bottom);
    AdNetwork::fillBanner(bannerId_, unitId_);
    filled_ = true;
    Engine::get().trace().emit("ad", "banner-loaded " + unitId_);
    if (auto h = OnBannerAdLoaded) h();
  });
}

void BannerView::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  alive_.reset();
  if (bannerId_) AdNetwork::removeBanner(bannerId_);
  bannerId_ = 0;
  Engine::get().trace().emit("ad", "banner-destroyed " + unitId_);
}

const char* ToString(AppState s) { return s == AppState::Foreground ? "Foreground" : "Background"; }

int AppStateEventNotifier::Subscribe(Handler h) { return AdNetwork::subscribe(std::move(h)); }
void AppStateEventNotifier::Unsubscribe(int id) { AdNetwork::unsubscribe(id); }

AppOpenAdManager& AppOpenAdManager::Instance() {
  static AppOpenAdManager m;
  return m;
}

void AppOpenAdManager::reset() {
  if (ad_) ad_->Destroy();
  ad_.reset();
  loading_ = showing_ = false;
  // A fresh token expires the one held by pending loads and by the old ad's handlers, so their
  // late answers cannot alter the state set here, while the manager stays usable.
  alive_ = std::make_shared<bool>(true);
}

void AppOpenAdManager::LoadAd() {
  if (loading_ || IsAdAvailable()) return;
  loading_ = true;
  std::weak_ptr<bool> alive = alive_;
  AppOpenAd::Load(Settings::Get("ads.appOpen"), AdRequest{},
                  [this, alive](std::shared_ptr<AppOpenAd> ad, std::optional<AdError> err) {
                    if (alive.expired()) return;
                    // Cleared before the error check, so that after a failure the next LoadAd can
                    // try again; nothing here retries by itself.
                    loading_ = false;
                    if (err) {
                      Debug::LogError("App open ad failed to load an ad with error : " + err->ToString());
                      return;
                    }
                    ad_ = ad;
                  });
}

bool AppOpenAdManager::IsAdAvailable() const { return ad_ && !showing_ && ad_->CanShowAd(); }

// With no ad ready this only starts a load; the ad is not shown on arrival but waits for another
// call.
void AppOpenAdManager::ShowAdIfAvailable() {
  if (showing_) return;
  if (!IsAdAvailable()) {
    LoadAd();
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  // Shared by closing and failing to open: either way the ad is used up, so it is dropped and its
  // replacement requested.
  auto after = [this, alive] {
    if (alive.expired()) return;
    showing_ = false;
    if (ad_) ad_->Destroy();
    ad_.reset();
    LoadAd();
  };
  ad_->OnAdFullScreenContentOpened = [this, alive] {
    if (!alive.expired()) showing_ = true;
  };
  ad_->OnAdFullScreenContentClosed = after;
  ad_->OnAdFullScreenContentFailed = [after](const AdError&) { after(); };
  // Set before Show because the opened event comes later; a second call in between must already
  // find the manager busy.
  showing_ = true;
  ad_->Show();
}

}  // namespace er::ads
