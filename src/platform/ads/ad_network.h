// The simulated ad network behind this build's ads SDK: fill modes, timings, the placeholder ads on screen.
// Frontends and test tools drive it; game code only sees the SDK (mobile_ads.h).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/mobile_ads.h"

namespace er {
class SceneObject;
}

namespace er::ads {

// How the network answers: ads ready, no fill, failed loads, ads that fail to open, a viewer who closes a
// rewarded ad before its end, and a network that reports the reward only after the ad has closed.
enum class FillMode { Ready, None, FailLoad, FailOpen, CloseEarly, LateReward };

class AdNetwork {
 public:
  static constexpr double kLoadSeconds = 0.5;
  static constexpr double kInterstitialSeconds = 3;
  static constexpr double kRewardedSeconds = 5;
  static constexpr double kAppOpenSeconds = 3;
  // The headless viewer presses close this long after an ad's countdown has run out.
  static constexpr double kViewerCloseSeconds = 0.5;
  // The reference screen the placeholders are laid out on.
  static constexpr int kScreenWidth = 1080;
  static constexpr int kScreenHeight = 1920;

  static void setMode(FillMode m);
  static FillMode mode();
  // "ready", "none", "fail-load", "fail-open", "close-early", "late-reward".
  static std::optional<FillMode> parseMode(const std::string& word);
  // With the automatic viewer (headless runs) every full-screen ad is closed by the network's own viewer;
  // without it (a window) the player closes it with its close button.
  static void setAutoViewer(bool on);
  // The frontend reports the app going to the background or coming back.
  static void notifyAppState(AppState s);
  // A full-screen placeholder is on screen; how many are.
  static bool showingFullScreen();
  static int fullScreenCount();
  // Back to program-start state (the scene objects it made are gone with the engine).
  static void reset();

  // Used by the SDK classes.
  static void load(std::shared_ptr<FullScreenAd> ad, std::function<void(std::optional<AdError>)> done);
  static void present(const std::shared_ptr<FullScreenAd>& ad, std::function<void(const Reward&)> onReward);
  // A banner view's strip on screen (empty), then filled with the ad once it has loaded.
  static int addBanner(AdSize size, bool bottom);
  static void fillBanner(int id, const std::string& unitId);
  static void removeBanner(int id);
  static int subscribe(AppStateEventNotifier::Handler h);
  static void unsubscribe(int id);
};

const char* ToString(AdFormat f);

}  // namespace er::ads
