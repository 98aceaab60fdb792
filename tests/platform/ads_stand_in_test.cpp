// The ads stand-in as game code sees it: answers only on the main loop, one show per ad, rewards only when watched.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ad_network.h"
#include "platform/ads/mobile_ads.h"
#include "support/game_test.h"

namespace er {
namespace {

using namespace er::ads;

class AdsStandInTest : public testing::GameTest {
 protected:
  // Loads a rewarded ad and steps the engine for the full loading time, so the answer is in when
  // it returns. The result is null if the load failed, which is why a caller checks it before use.
  std::shared_ptr<RewardedAd> loadRewarded() {
    std::shared_ptr<RewardedAd> got;
    // The callback writes to a local variable by reference, so it has to run before this method
    // returns. Stepping for the loading time below sees to that.
    RewardedAd::Load("unit-r", AdRequest{}, [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError>) { got = ad; });
    engine().stepFor(AdNetwork::kLoadSeconds);
    return got;
  }
};

TEST_F(AdsStandInTest, ALoadAnswersAfterItsTimeOnTheMainLoop) {
  bool answered = false;
  InterstitialAd::Load("unit-i", AdRequest{}, [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> e) {
    answered = true;
    EXPECT_TRUE(ad);
    EXPECT_FALSE(e);
  });
  // Stops one frame short of the loading time, so the single step that follows is the one that
  // must bring the answer.
  engine().stepFor(AdNetwork::kLoadSeconds - Engine::kFrameSeconds);
  EXPECT_FALSE(answered);
  engine().step();
  EXPECT_TRUE(answered);

  AdNetwork::setMode(FillMode::None);
  // Left empty until the callback runs, so the later assertion also fails if no answer comes at
  // all.
  std::optional<AdError> error;
  InterstitialAd::Load("unit-i", AdRequest{}, [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> e) {
    EXPECT_FALSE(ad);
    error = e;
  });
  engine().stepFor(AdNetwork::kLoadSeconds);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->ToString(), "Code: 3, Message: No fill.");
}

TEST_F(AdsStandInTest, AnAdShowsOnceAndTheCloseButtonBeforeTheEndForfeitsTheReward) {
  AdNetwork::setAutoViewer(false);
  auto ad = loadRewarded();
  ASSERT_TRUE(ad && ad->CanShowAd());
  int opened = 0, closed = 0, failed = 0, rewards = 0;
  ad->OnAdFullScreenContentOpened = [&] { ++opened; };
  ad->OnAdFullScreenContentClosed = [&] { ++closed; };
  ad->OnAdFullScreenContentFailed = [&](const AdError&) { ++failed; };
  ad->Show([&](const Reward&) { ++rewards; });
  // Show only starts the process: the ad counts as used at once, but the opened callback waits for
  // the next frame.
  EXPECT_EQ(opened, 0) << "nothing inside the call";
  EXPECT_FALSE(ad->CanShowAd());
  Step();
  EXPECT_EQ(opened, 1);
  ASSERT_NE(Find("AdCloseButton"), nullptr);
  // Only one frame has passed since Show, well before the end of the ad, so closing here earns no
  // reward.
  Tap("AdCloseButton");
  Step();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(AdNetwork::showingFullScreen());
  // The second Show reports through the failed callback on a later frame, and its reward callback
  // is not expected to run.
  ad->Show([&](const Reward&) { ++rewards; });
  Step();
  EXPECT_EQ(failed, 1) << "a shown ad cannot be shown again";
}

TEST_F(AdsStandInTest, WatchedToTheEndTheRewardComesAndADestroyedAdIsSilent) {
  AdNetwork::setAutoViewer(false);
  auto ad = loadRewarded();
  int rewards = 0, closed = 0;
  ad->OnAdFullScreenContentClosed = [&] { ++closed; };
  ad->Show([&](const Reward& r) {
    ++rewards;
    EXPECT_EQ(r.amount, 1);
  });
  // One second beyond the ad's length. The reward comes at the end of watching, while closing is a
  // separate event that still waits for the button.
  WaitSeconds(AdNetwork::kRewardedSeconds + 1);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(closed, 0) << "without the automatic viewer the player closes it";
  ad->Destroy();
  // The tap still ends the full-screen display, but after Destroy the closed callback no longer
  // fires.
  Tap("AdCloseButton");
  Step();
  EXPECT_EQ(closed, 0);
  EXPECT_FALSE(AdNetwork::showingFullScreen());
}

// The banner view's strip is on screen from the view's creation, so the first frame already has it; the ad
// fills it when its load answers. A failed first load leaves no empty strip; a failed later one keeps the ad.
TEST_F(AdsStandInTest, TheBannerStripIsLaidOutAtOnceAndFilledWhenTheAdLoads) {
  // Collects the live strips among the direct children of the keep root. Objects already marked
  // destroyed are skipped, as they can still be in the list. The pointers do not own anything, so
  // each check collects them anew.
  auto strips = [&] {
    std::vector<SceneObject*> out;
    for (auto& o : engine().keepRoot()->children())
      if (o->name() == "AdBanner" && !o->destroyed()) out.push_back(o.get());
    return out;
  };
  const AdSize size = AdSize::CurrentOrientationAnchoredAdaptive(AdSize::FullWidth);
  struct Case {
    const char* what;
    FillMode first, second;
    bool stripAfterFirst, filledAfterSecond;
  };
  const Case cases[] = {
      {"filled, then kept through a failed reload", FillMode::Ready, FillMode::None, true, true},
      {"no fill: the strip goes, and a later fill brings it back", FillMode::None, FillMode::Ready, false, true},
      {"no fill twice: no strip", FillMode::None, FillMode::FailLoad, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AdNetwork::setMode(c.first);
    {
      BannerView view("unit-b", size, AdPosition::Bottom);
      ASSERT_EQ(strips().size(), 1u) << "on screen with the view, before any load";
      // Positions are measured from the middle of the screen to the middle of the strip. With a
      // screen height of 1000 and a strip of 100, y is -450, so the strip covers -500 to -400 and
      // touches the bottom edge.
      EXPECT_EQ(strips()[0]->localPosition.y, -(AdNetwork::kScreenHeight - size.height) / 2.f);
      EXPECT_FALSE(strips()[0]->label) << "empty until an ad fills it";
      EXPECT_FALSE(strips()[0]->button) << "an empty strip takes no clicks";
      view.LoadAd(AdRequest{});
      engine().stepFor(AdNetwork::kLoadSeconds - Engine::kFrameSeconds);
      ASSERT_EQ(strips().size(), 1u);
      EXPECT_FALSE(strips()[0]->label) << "the load has not answered yet";
      engine().step();
      ASSERT_EQ(strips().size(), c.stripAfterFirst ? 1u : 0u);
      if (c.stripAfterFirst) {
        EXPECT_TRUE(strips()[0]->label && strips()[0]->button);
      }
      // The mode is changed before the second load, so one view goes through both outcomes in
      // turn.
      AdNetwork::setMode(c.second);
      view.LoadAd(AdRequest{});
      engine().stepFor(AdNetwork::kLoadSeconds);
      ASSERT_EQ(strips().size(), c.filledAfterSecond ? 1u : 0u);
      if (c.filledAfterSecond) {
        ASSERT_TRUE(strips()[0]->label);
        EXPECT_EQ(strips()[0]->label->text, "Advertisement (banner placeholder)");
      }
    }
    // The view has gone out of scope by now; one frame later no live strip may be left, whichever
    // way its loads ended.
    engine().step();
    EXPECT_TRUE(strips().empty()) << "a destroyed view takes its strip along";
  }
}

}  // namespace
}  // namespace er
