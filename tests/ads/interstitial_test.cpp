// The three interstitial flows go on exactly once, a frame or more after the request, in every ad mode;
// the app-open ad on return to the foreground; one banner for the whole run.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ads/interstitial_slot.h"
#include "ads/show_banner_ads.h"
#include "flow/scene_moves.h"
#include "platform/ads/ad_network.h"
#include "platform/settings.h"
#include "support/game_test.h"
#include "support/sound_requests.h"

namespace er {
namespace {

using ads::AdNetwork;
using ads::FillMode;
// One step of the game clock; expected times below are the time of the request plus a number of
// these.
constexpr double kFrame = Engine::kFrameSeconds;

struct Flow {
  const char* name;
  const char* scene;
  const char* continuationKind;  // the trace line the continuation makes
  const char* continuationText;
};

struct Mode {
  const char* name;
  std::optional<FillMode> fill;  // none: offline
  bool adOnScreen;
};

class InterstitialTest : public testing::GameTest {
 protected:
  void fresh() {
    GameTest::SetUp();  // a fresh process for this case
  }
  // Compares the whole text, so a longer trace line that merely contains it is not counted.
  int count(const std::string& kind, const std::string& text) {
    int n = 0;
    for (auto& t : TraceTexts(kind))
      if (t == text) ++n;
    return n;
  }
};

TEST_F(InterstitialTest, EachFlowGoesOnOnceInEveryMode) {
  const Flow flows[] = {
      {"continue", "TitleScene", "load", "Stage1Scene"},
      {"back home", "Stage1Scene", "load", "TitleScene"},
      {"stage change", "Stage1Scene", "view", "3_1"},
  };
  // The last field tells whether a close will come for the flow to wait on. An ad that fails to
  // open never gets that far, so it is grouped with no fill and offline.
  const Mode modes[] = {
      {"ready", FillMode::Ready, true},
      {"no fill", FillMode::None, false},
      {"load fails", FillMode::FailLoad, false},
      {"open fails", FillMode::FailOpen, false},
      {"closed early", FillMode::CloseEarly, true},
      {"late reward", FillMode::LateReward, true},
      {"offline", std::nullopt, false},
  };
  for (const Flow& f : flows) {
    for (const Mode& m : modes) {
      SCOPED_TRACE(std::string(f.name) + ", " + m.name);
      fresh();
      prefs().set("isInitializeOnce", 1);
      prefs().set("isGoingOnGame", 1);
      // Offline keeps the fill at Ready, so that lost reachability is the only thing that can hold
      // the ad back.
      AdNetwork::setMode(m.fill.value_or(FillMode::Ready));
      engine().setInternetReachable(m.fill.has_value());
      LoadDataScene(f.scene);
      WaitSeconds(1);
      // From here on the trace holds only what follows the request; a line left by loading the
      // scene could otherwise be counted as the continuation.
      engine().trace().clear();
      std::string flow = f.name;
      if (flow == "continue") {
        Tap("LoadGameButton");
      } else if (flow == "back home") {
        Tap("UI/MenuButton");
        Tap("TitleButton");
      } else {
        InterstitialForStageChange::Instance()->ShowInterstitalAd("3_1");
        Step();
      }
      // The direct call is followed by a Step, so the clock is already one frame past the request,
      // while after a tap it still stands at the request's frame. For a request at t, both
      // branches give asked = t.
      const double asked = engine().time() - (flow == "stage change" ? kFrame : 0);
      WaitSeconds(6);
      EXPECT_EQ(count(f.continuationKind, f.continuationText), 1);
      const double went = TimeOf(f.continuationKind, f.continuationText);
      EXPECT_GE(went, asked + kFrame - 1e-9) << "never in the frame of the request";
      if (m.adOnScreen) {
        // Compared without a tolerance because the continuation runs in the very frame of the
        // close; the 1e-9 used elsewhere absorbs rounding in sums of frame times.
        EXPECT_DOUBLE_EQ(went, TimeOf("ad", "closed interstitial"));
      } else {
        EXPECT_NEAR(went, asked + kFrame, 1e-9);
      }
    }
  }
}

// The flag lags the tap by one frame and outlasts the ad's own running time: it stays set until
// the viewer closes the ad, kViewerCloseSeconds later, and by then the title scene has loaded.
TEST_F(InterstitialTest, TheBackHomeSlotIsShowingFromTheFrameAfterTheRequestUntilTheClose) {
  LoadDataScene("Stage1Scene");
  WaitSeconds(1);
  auto* slot = Find("BackHomeAds")->GetComponent<ShowInterstitialAdsForHome>();
  Tap("UI/MenuButton");
  Tap("TitleButton");
  EXPECT_FALSE(slot->_IsShowingInterstitial());
  Step();
  EXPECT_TRUE(slot->_IsShowingInterstitial());
  EXPECT_EQ(testing::CountSound("bgm", "StopSound"), 2) << "the button stops the music, and the ad again when it opens";
  EXPECT_DOUBLE_EQ(testing::TimeOfSound("bgm", "StopSound", /*last=*/true), TimeOf("ad", "opened interstitial"));
  WaitSeconds(AdNetwork::kInterstitialSeconds);
  EXPECT_TRUE(slot->_IsShowingInterstitial());
  WaitSeconds(AdNetwork::kViewerCloseSeconds);
  EXPECT_EQ(engine().sceneName(), "TitleScene");
}

TEST_F(InterstitialTest, BackHomeBeforeAnyAdHasLoadedLogsAndGoesOnTheNextFrame) {
  LoadDataScene("Stage1Scene");
  // One frame is too short for an ad to load, unlike the full second the other tests wait. The
  // error is traced in the frame of the tap and the scene load one frame later.
  Step();
  Tap("UI/MenuButton");
  Tap("TitleButton");
  const double asked = engine().time();
  EXPECT_DOUBLE_EQ(TimeOf("error", "Interstitial ad is not ready yet."), asked);
  Step();
  EXPECT_NEAR(TimeOf("load", "TitleScene"), asked + kFrame, 1e-9);
}

TEST_F(InterstitialTest, AContinueAdThatFailsToOpenLoadsTheNextAd) {
  AdNetwork::setMode(FillMode::FailOpen);
  prefs().set("isInitializeOnce", 1);
  prefs().set("isGoingOnGame", 1);
  LoadDataScene("TitleScene");
  WaitSeconds(1);
  Tap("LoadGameButton");
  Step();
  EXPECT_EQ(count("error",
                  "Interstitial ad failed to open full screen content with error : Code: 4, Message: The ad "
                  "failed to show full screen content."),
            1);
  // One load from the start of the scene and a second one after the failed show.
  EXPECT_EQ(count("log", "Loading the interstitial ad."), 2);
}

class AppOpenTest : public InterstitialTest {
 protected:
  void SetUp() override {
    InterstitialTest::SetUp();
    LoadDataScene("Stage1Scene");
    WaitSeconds(1);  // the app-open ad and the interstitials have loaded
  }
  int appOpenShows() { return count("ad", "show app-open " + Settings::Get("ads.appOpen")); }
};

TEST_F(AppOpenTest, ReturningToTheForegroundShowsTheAppOpenAd) {
  AdNetwork::notifyAppState(ads::AppState::Background);
  Step();
  EXPECT_EQ(appOpenShows(), 0);
  AdNetwork::notifyAppState(ads::AppState::Foreground);
  Step();
  EXPECT_EQ(count("log", "App State changed to : Foreground"), 1);
  EXPECT_EQ(appOpenShows(), 1);
  WaitSeconds(AdNetwork::kAppOpenSeconds + 1);
  EXPECT_GE(count("ad", "load app-open " + Settings::Get("ads.appOpen")), 2) << "a new one after the show";
}

// Returning while the back-home interstitial is up shows no second ad, but the stage-change one
// does not hold it back: there the app-open ad opens.
TEST_F(AppOpenTest, NoAppOpenAdOverTheBackHomeInterstitialButOneOverTheStageChange) {
  Tap("UI/MenuButton");
  Tap("TitleButton");
  Step();
  AdNetwork::notifyAppState(ads::AppState::Foreground);
  Step();
  EXPECT_EQ(appOpenShows(), 0);

  // The qualified call runs the base set-up and skips this fixture's own, so the stage has to be
  // loaded again by hand.
  GameTest::SetUp();  // a fresh process for this case
  LoadDataScene("Stage1Scene");
  WaitSeconds(1);
  InterstitialForStageChange::Instance()->ShowInterstitalAd("2_1");
  Step(2);
  AdNetwork::notifyAppState(ads::AppState::Foreground);
  Step(2);
  EXPECT_EQ(appOpenShows(), 1);
  EXPECT_EQ(count("ad", "opened app-open"), 1);
}

TEST_F(AppOpenTest, NoAdAvailableMeansNoShow) {
  GameTest::SetUp();  // a fresh process for this case
  // Set before the scene loads, because ads are requested early in its run; the fresh set-up comes
  // first since the fixture has already loaded an app-open ad.
  AdNetwork::setMode(FillMode::None);
  LoadDataScene("Stage1Scene");
  WaitSeconds(1);
  AdNetwork::notifyAppState(ads::AppState::Foreground);
  Step();
  EXPECT_EQ(appOpenShows(), 0);
}

TEST_F(InterstitialTest, OneBannerAtTheBottomForTheWholeRun) {
  auto& e = engine();
  LoadDataScene("TitleScene");
  WaitSeconds(1);
  auto* first = ShowBannerAds::instance;
  ASSERT_NE(first, nullptr);
  LoadDataScene("Stage1Scene");
  WaitSeconds(1);
  EXPECT_EQ(ShowBannerAds::instance, first);
  // The trace is not cleared between the scenes, so a second banner view made by the stage would
  // raise the count to 2. The rfind from position 0 is a prefix test.
  int views = 0, banners = 0;
  for (auto& ev : e.trace().events())
    if (ev.kind == "ad" && ev.text.rfind("banner-view", 0) == 0) ++views;
  for (auto& o : e.keepRoot()->children())
    if (o->name() == "AdBanner" && !o->destroyed()) {
      ++banners;
      EXPECT_EQ(o->localPosition.y, -900);
      EXPECT_EQ(o->size.x, 1080);
      EXPECT_EQ(o->size.y, 120);
    }
  EXPECT_EQ(views, 1);
  EXPECT_EQ(banners, 1);
}

}  // namespace
}  // namespace er
