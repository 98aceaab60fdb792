// The interstitial slots: each keeps one interstitial loaded and lets a waiting game flow go on once its ad is
// over. The three slots differ only in the rows of one table (network check, on-screen flag, music, continuation).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ads/flow_calls.h"
#include "platform/ads/mobile_ads.h"
#include "platform/component.h"

namespace er {

struct InterstitialSlotKind {
  const char* typeName;       // the slot's type in scene files
  const char* unitSetting;    // its ad unit id in the settings
  const char* showOperation;  // the show request's name
  const char* targetField;    // the field naming the object that carries the flow; "" for the slot's own object
  const char* targetType;     // the flow component on that object
  const char* continuation;   // the operation that continues the flow
  bool checksNetwork;         // offline, the flow goes on without an ad
  bool tracksShowing;         // keeps `_isShowingInterstitial`
  bool stopsMusicOnOpen;
};

class InterstitialSlot : public Component {
 public:
  explicit InterstitialSlot(const InterstitialSlotKind& kind) : kind_(kind) {}

  SceneObject* Target = nullptr;  // LoadGameButton or TitleButton (scene data)

  std::shared_ptr<ads::InterstitialAd> interstitialAd;
  bool isReward = false;  // the flow waits for this slot
  bool isClose = false;   // the ad is over (or there was none)
  bool canNetworkReach = false;
  bool _isShowingInterstitial = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void LoadInterstitialAd();
  // The show request: shows the loaded ad, or lets the flow go on in the next frame without one.
  void ShowInterstitial();
  bool _IsShowingInterstitial() const { return _isShowingInterstitial; }
  const InterstitialSlotKind& Kind() const { return kind_; }

 protected:
  template <class T>
  static void RegisterSlot(const InterstitialSlotKind& k);

 private:
  void RegisterEventHandlers(const std::shared_ptr<ads::InterstitialAd>& ad);
  void OverNow();
  const InterstitialSlotKind& kind_;
  std::string _adUnitId;
  Component* _flow = nullptr;  // looked up when the scene starts (the stage slot looks it up when continuing)
  std::uint64_t _requestFrame = 0;
  CallbackGuard _guard;
};

// Continue on the title: shows an ad, then loads the saved game.
class ShowInterstitialAds : public InterstitialSlot {
 public:
  static const InterstitialSlotKind kKind;
  ShowInterstitialAds() : InterstitialSlot(kKind) {}
  void ShowInterstitialOnLoadGame() { ShowInterstitial(); }
  static void Register();
};

// Back from the stage to the title.
class ShowInterstitialAdsForHome : public InterstitialSlot {
 public:
  static const InterstitialSlotKind kKind;
  ShowInterstitialAdsForHome() : InterstitialSlot(kKind) {}
  void ShowInterstitialOnBackHome() { ShowInterstitial(); }
  static void Register();
};

// The stage change that moves to another view behind an ad.
class ShowInterstitialAdsForStage : public InterstitialSlot {
 public:
  static const InterstitialSlotKind kKind;
  ShowInterstitialAdsForStage() : InterstitialSlot(kKind) {}
  void ShowInterstitialOnStage() { ShowInterstitial(); }
  static void Register();
};

}  // namespace er
