// The mobile advertisement SDK as the game uses it: full-screen ads, banners, the app-state notifier, app-open ads.
// This build's SDK is a stand-in served by a simulated ad network (ad_network.h); every callback arrives on the
// main loop, at the start of a frame after the call that caused it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace er::ads {

struct AdError {
  int code = 0;
  std::string message;
  std::string ToString() const;  // "Code: 3, Message: No fill."
};

struct AdValue {
  long long valueMicros = 0;
  std::string currencyCode;
};

struct Reward {
  std::string type;
  double amount = 0;
};

// A default request: no targeting, no extras.
struct AdRequest {};

struct ResponseInfo {
  std::string responseId;
  std::string adapter;
  std::string ToString() const;
};

class MobileAds {
 public:
  // Initialises the SDK once; `onInitialized` is called on the main loop when it is ready.
  static void Initialize(std::function<void()> onInitialized);
};

enum class AdFormat { Interstitial, Rewarded, AppOpen };

// What the full-screen formats share: event handlers, can-show, destroy.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  virtual ~FullScreenAd() = default;

  std::function<void(const AdValue&)> OnAdPaid;
  std::function<void()> OnAdImpressionRecorded;
  std::function<void()> OnAdClicked;
  std::function<void()> OnAdFullScreenContentOpened;
  std::function<void()> OnAdFullScreenContentClosed;
  std::function<void(const AdError&)> OnAdFullScreenContentFailed;

  // Loaded, not shown yet, not destroyed and not expired.
  bool CanShowAd() const;
  // Drops the handlers; nothing more is delivered for this ad.
  void Destroy();
  ResponseInfo GetResponseInfo() const { return response_; }
  const std::string& adUnitId() const { return unitId_; }
  AdFormat format() const { return format_; }
  bool destroyed() const { return destroyed_; }

 protected:
  FullScreenAd(AdFormat f, std::string unitId);
  void present(std::function<void(const Reward&)> onReward);

 private:
  friend class AdNetwork;
  AdFormat format_;
  std::string unitId_;
  ResponseInfo response_;
  double loadedAt_ = 0;
  bool shown_ = false, destroyed_ = false;
};

class InterstitialAd : public FullScreenAd {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;
  // Answers on the main loop with the ad, or with no ad and the error.
  static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback done);
  void Show() { present(nullptr); }
  explicit InterstitialAd(std::string unitId) : FullScreenAd(AdFormat::Interstitial, std::move(unitId)) {}
};

class RewardedAd : public FullScreenAd {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;
  static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback done);
  // `onUserEarnedReward` is called once the ad has been watched to its end.
  void Show(std::function<void(const Reward&)> onUserEarnedReward) { present(std::move(onUserEarnedReward)); }
  explicit RewardedAd(std::string unitId) : FullScreenAd(AdFormat::Rewarded, std::move(unitId)) {}
};

class AppOpenAd : public FullScreenAd {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)>;
  static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback done);
  void Show() { present(nullptr); }
  explicit AppOpenAd(std::string unitId) : FullScreenAd(AdFormat::AppOpen, std::move(unitId)) {}
};

// Banner sizes in the units of the reference screen (1080 wide).
struct AdSize {
  static constexpr int FullWidth = -1;
  int width = 0, height = 0;
  // The anchored adaptive size for the current orientation at `width` (FullWidth: the screen's width).
  static AdSize CurrentOrientationAnchoredAdaptive(int width);
};

enum class AdPosition { Top, Bottom };

class BannerView {
 public:
  BannerView(std::string adUnitId, AdSize size, AdPosition position);
  ~BannerView();
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  std::function<void()> OnBannerAdLoaded;
  std::function<void(const AdError&)> OnBannerAdLoadFailed;

  void LoadAd(const AdRequest& request);
  // Removes the banner from the screen; the view does nothing afterwards.
  void Destroy();
  AdSize size() const { return size_; }

 private:
  std::string unitId_;
  AdSize size_;
  AdPosition position_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  int bannerId_ = 0;
  bool filled_ = false;  // an ad has filled the strip once; a later failed load keeps it
  bool destroyed_ = false;
};

enum class AppState { Foreground, Background };
const char* ToString(AppState s);

// Reports the app moving to the foreground or the background.
class AppStateEventNotifier {
 public:
  using Handler = std::function<void(AppState)>;
  static int Subscribe(Handler h);
  static void Unsubscribe(int id);
};

// Keeps one app-open ad loaded and shows it on request.
class AppOpenAdManager {
 public:
  static AppOpenAdManager& Instance();
  // Loads an app-open ad unless one is loaded or loading.
  void LoadAd();
  // An ad is loaded, fresh enough (four hours) and not on screen.
  bool IsAdAvailable() const;
  // Shows the loaded ad if there is one; otherwise starts a load. A new ad is loaded after each show.
  void ShowAdIfAvailable();
  bool isShowingAd() const { return showing_; }
  void reset();

 private:
  std::shared_ptr<AppOpenAd> ad_;
  bool loading_ = false, showing_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace er::ads
