// The ads stand-in as game code sees it: answers only on the main loop, one show per ad, rewards only when watched.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/ads/ad_network.h"
#include "platform/ads/mobile_ads.h"
#include "support/game_test.h"

namespace er {
namespace {

using namespace er::ads;

class AdsStandInTest : public testing::GameTest {
 protected:
  std::shared_ptr<RewardedAd> loadRewarded() {
    std::shared_ptr<RewardedAd> got;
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
  engine().stepFor(AdNetwork::kLoadSeconds - Engine::kFrameSeconds);
  EXPECT_FALSE(answered);
  engine().step();
  EXPECT_TRUE(answered);

  AdNetwork::setMode(FillMode::None);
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
  EXPECT_EQ(opened, 0) << "nothing inside the call";
  EXPECT_FALSE(ad->CanShowAd());
  Step();
  EXPECT_EQ(opened, 1);
  ASSERT_NE(Find("AdCloseButton"), nullptr);
  Tap("AdCloseButton");
  Step();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(AdNetwork::showingFullScreen());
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
  WaitSeconds(AdNetwork::kRewardedSeconds + 1);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(closed, 0) << "without the automatic viewer the player closes it";
  ad->Destroy();
  Tap("AdCloseButton");
  Step();
  EXPECT_EQ(closed, 0);
  EXPECT_FALSE(AdNetwork::showingFullScreen());
}

}  // namespace
}  // namespace er
