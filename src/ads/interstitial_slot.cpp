// SDK callbacks only set flags, log, stop the music and reload; the flow goes on from the per-frame check.
#include "ads/interstitial_slot.h"

#include "core/ui_calls.h"
#include "platform/engine.h"
#include "platform/registry.h"
#include "platform/settings.h"

namespace er {

// The strings are, in order: registered type, ad unit setting, show operation, target field, type
// of the component to resume, and the operation called on it.
const InterstitialSlotKind ShowInterstitialAds::kKind = {"ShowInterstitialAds",
                                                         "ads.interstitialContinue",
                                                         "ShowInterstitialOnLoadGame",
                                                         "LoadGameButton",
                                                         "LoadGame",
                                                         "LoadGameStatus",
                                                         /*checksNetwork=*/true,
                                                         /*tracksShowing=*/false,
                                                         /*stopsMusicOnOpen=*/false};
const InterstitialSlotKind ShowInterstitialAdsForHome::kKind = {"ShowInterstitialAdsForHome",
                                                                "ads.interstitialBackHome",
                                                                "ShowInterstitialOnBackHome",
                                                                "TitleButton",
                                                                "MoveScene",
                                                                "MoveToTitleScene",
                                                                false,
                                                                true,
                                                                true};
// The empty target field means no target is registered: the component to resume is looked up on
// the slot's own object when the ad is over.
const InterstitialSlotKind ShowInterstitialAdsForStage::kKind = {"ShowInterstitialAdsForStage",
                                                                 "ads.interstitialStageChange",
                                                                 "ShowInterstitialOnStage",
                                                                 "",
                                                                 "InterstitialForStageChange",
                                                                 "BackGameAfterShowAd",
                                                                 false,
                                                                 true,
                                                                 true};

// Start loads with this id at once, so it has to be read before then.
void InterstitialSlot::Awake() { _adUnitId = Settings::Get(kind_.unitSetting); }

void InterstitialSlot::Start() {
  LoadInterstitialAd();
  // Looked up once and kept: a Target assigned after Start does not change which component Update
  // resumes.
  if (kind_.targetField[0]) _flow = FindComponentOfType(Target, kind_.targetType);
}

void InterstitialSlot::OnDestroy() {
  if (interstitialAd) interstitialAd->Destroy();
  interstitialAd.reset();
}

// Drops the ad in hand before asking for the next, so interstitialAd stays null until the load
// succeeds. A show request in that gap finds no ad, and the flow goes on without one.
void InterstitialSlot::LoadInterstitialAd() {
  if (interstitialAd) {
    interstitialAd->Destroy();
    interstitialAd.reset();
  }
  Debug::Log("Loading the interstitial ad.");
  ads::InterstitialAd::Load(
      _adUnitId, ads::AdRequest{},
      _guard.wrap([this](std::shared_ptr<ads::InterstitialAd> ad, std::optional<ads::AdError> error) {
        if (error || !ad) {
          Debug::LogError("interstitial ad failed to load an ad with error : " +
                          (error ? error->ToString() : std::string("no ad")));
          return;
        }
        Debug::Log("Interstitial ad loaded with response : " + ad->GetResponseInfo().ToString());
        interstitialAd = ad;
        RegisterEventHandlers(ad);
      }));
}

// Shared ending of an ad that was closed and one that failed to open: either way the flow may go
// on, and a fresh ad is loaded for the next request.
void InterstitialSlot::OverNow() {
  isClose = true;
  if (kind_.tracksShowing) _isShowingInterstitial = false;
  LoadInterstitialAd();
}

// The handlers capture the slot and not `ad`: a shared_ptr kept inside the ad's own callbacks
// would form a cycle and keep the ad alive.
void InterstitialSlot::RegisterEventHandlers(const std::shared_ptr<ads::InterstitialAd>& ad) {
  ad->OnAdPaid = _guard.wrap([](const ads::AdValue& v) {
    // The amount is logged in micros, undivided: 1200000 stands for 1.2 units of the currency.
    Debug::Log("Interstitial ad paid " + FormatAmount(double(v.valueMicros)) + " " + v.currencyCode + ".");
  });
  ad->OnAdImpressionRecorded = _guard.wrap([] { Debug::Log("Interstitial ad recorded an impression."); });
  ad->OnAdClicked = _guard.wrap([] { Debug::Log("Interstitial ad was clicked."); });
  ad->OnAdFullScreenContentOpened = _guard.wrap([this] {
    if (kind_.stopsMusicOnOpen) PlayMusic("StopSound");
    Debug::Log("Interstitial ad full screen content opened.");
  });
  ad->OnAdFullScreenContentClosed = _guard.wrap([this] {
    Debug::Log("Interstitial ad full screen content closed.");
    OverNow();
  });
  ad->OnAdFullScreenContentFailed = _guard.wrap([this](const ads::AdError& e) {
    Debug::LogError("Interstitial ad failed to open full screen content with error : " + e.ToString());
    OverNow();
  });
}

// isReward marks a request waiting to be continued, isClose that no ad is left to wait for; Update
// goes on when both are set. With no network or no ready ad both are set here, so the player is
// not held up.
void InterstitialSlot::ShowInterstitial() {
  _requestFrame = Engine::get().frameCount();
  if (kind_.checksNetwork) {
    canNetworkReach = Engine::get().internetReachable();
    if (!canNetworkReach) {
      isClose = true;
      isReward = true;
      return;
    }
  }
  if (interstitialAd && interstitialAd->CanShowAd()) {
    Debug::Log("Showing interstitial ad.");
    interstitialAd->Show();
  } else {
    Debug::LogError("Interstitial ad is not ready yet.");
    isClose = true;
  }
  // Also set after Show(): should the ad end inside that call, the isClose set by OverNow still
  // stands and the pair is complete.
  isReward = true;
}

void InterstitialSlot::Update() {
  // The flow resumes on a later frame than the request, even when no ad was shown: asked for in
  // frame 100, it can go on from frame 101.
  if (Engine::get().frameCount() <= _requestFrame) return;
  if (isClose && isReward) {
    // Both flags are cleared before the call, so one request continues once, and a continuation
    // that asks for another ad keeps the flags it sets.
    isReward = false;
    isClose = false;
    Component* flow = kind_.targetField[0] ? _flow : FindComponentOfType(object(), kind_.targetType);
    if (!flow || !flow->Call(kind_.continuation))
      Debug::LogError(std::string("no ") + kind_.targetType + "." + kind_.continuation + " to continue with");
  } else if (isReward && !isClose && kind_.tracksShowing) {
    // Reached while a request waits for its ad to end; OverNow turns it off again.
    _isShowingInterstitial = true;
  }
}

// Registers one slot type under the names in its kind, so the three types share this code and
// differ in their data.
template <class T>
void InterstitialSlot::RegisterSlot(const InterstitialSlotKind& k) {
  TypeBuilder<T> b(k.typeName);
  // Target appears under the kind's own field name, such as TitleButton. The cast turns the
  // pointer to the inherited member into one of T, the class being registered.
  if (k.targetField[0]) b.template field<SceneObject*>(k.targetField, static_cast<SceneObject * T::*>(&T::Target));
  // Each kind's show operation, such as ShowInterstitialOnStage, leads to the same
  // ShowInterstitial.
  b.method(k.showOperation, [](T& s) { s.ShowInterstitial(); })
      .method("LoadInterstitialAd", &T::LoadInterstitialAd)
      .done();
}

void ShowInterstitialAds::Register() { RegisterSlot<ShowInterstitialAds>(kKind); }
void ShowInterstitialAdsForHome::Register() { RegisterSlot<ShowInterstitialAdsForHome>(kKind); }
void ShowInterstitialAdsForStage::Register() { RegisterSlot<ShowInterstitialAdsForStage>(kKind); }

}  // namespace er
