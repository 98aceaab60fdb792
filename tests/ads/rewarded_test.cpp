// The rewarded slot's four outcomes, both orders of reward and close, and the music around the ad, to the frame.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "ads/show_reward_ads.h"
#include "platform/ads/ad_network.h"
#include "support/game_test.h"
#include "support/sound_requests.h"

namespace er {
namespace {

using ads::AdNetwork;
using ads::FillMode;
constexpr double kFrame = Engine::kFrameSeconds;

class RewardedTest : public testing::GameTest {
 protected:
  // The stage with its rewarded slot; the hint panel open at step "2" with nothing seen.
  void start(FillMode mode) {
    // The mode has to be set before the stage loads, as the stage requests its first rewarded ad
    // early on; the second of waiting lets that request finish before the hint is asked for.
    AdNetwork::setMode(mode);
    LoadDataScene("Stage1Scene");
    WaitSeconds(1);
    Tap("UI/HintButton");
    Step();
  }
  // Taps the first-hint button and returns the game time of that frame.
  double ask() {
    Tap("Hint1Button");
    return engine().time();
  }
  int count(const std::string& kind, const std::string& text) {
    int n = 0;
    for (auto& t : TraceTexts(kind))
      if (t == text) ++n;
    return n;
  }
  // Counts requests from time t on, t's own frame included, so a replacement requested in the very
  // frame of the tap is not missed.
  int loadsAfter(double t) {
    int n = 0;
    for (auto& e : engine().trace().events())
      if (e.kind == "ad" && e.time >= t && e.text.rfind("load rewarded", 0) == 0) ++n;
    return n;
  }
  // The moment the hint opens is read from the save it makes.
  double hintShownAt() { return TimeOf("save", "isShowH2_1=1"); }
};

struct Outcome {
  const char* name;
  FillMode mode;
  bool hint;       // the hint is shown
  bool afterAnAd;  // ... once an ad has been on screen
  bool music;      // music paused and resumed
};

TEST_F(RewardedTest, EachOutcomeOfARequest) {
  // A request that finds no ad gives the hint for free on the next frame, whether there was no
  // fill or the load failed. An ad that fails to open or is closed early gives nothing. For the
  // early close, afterAnAd says just that an ad opened.
  const Outcome cases[] = {
      {"ad ready", FillMode::Ready, true, true, true},
      {"no fill", FillMode::None, true, false, false},
      {"load failed", FillMode::FailLoad, true, false, false},
      {"fails to open", FillMode::FailOpen, false, false, false},
      {"closed early", FillMode::CloseEarly, false, true, true},
  };
  for (const Outcome& c : cases) {
    SCOPED_TRACE(c.name);
    GameTest::SetUp();  // a fresh process for this case
    start(c.mode);
    const double asked = ask();
    WaitSeconds(8);
    EXPECT_EQ(count("save", "isShowH2_1=1"), c.hint ? 1 : 0);
    EXPECT_EQ(count("ad", "opened rewarded"), c.afterAnAd ? 1 : 0);
    if (c.hint && !c.afterAnAd) {
      EXPECT_NEAR(hintShownAt(), asked + kFrame, 1e-9) << "the next frame, without an ad";
    }
    if (c.hint && c.afterAnAd) {
      EXPECT_DOUBLE_EQ(hintShownAt(), TimeOf("ad", "closed rewarded"));
    }
    // The music is paused only when an ad really opens, and it is resumed once even if that ad
    // ends without a reward.
    EXPECT_EQ(testing::CountSound("bgm", "PauseBackGroundMusic"), c.music ? 1 : 0);
    EXPECT_EQ(testing::CountSound("bgm", "UnPauseBackGroundMusic"), c.music ? 1 : 0);
    EXPECT_GE(loadsAfter(asked), 1) << "a new ad is requested";
    auto* slot = Find("StageAds")->GetComponent<ShowRewardAds>();
    // One flag may be left set, as isClose is after an early close; both together would mean a
    // hint that was earned but not handed out.
    EXPECT_FALSE(slot->isReward && slot->isClose);
  }
}

TEST_F(RewardedTest, OfflineShowsTheNoticeBeforeReturningAndTouchesNothing) {
  start(FillMode::Ready);
  // The connection drops after the ad has had time to load, so the notice must come from the lost
  // connection and not from a missing ad.
  engine().setInternetReachable(false);
  auto* slot = Find("StageAds")->GetComponent<ShowRewardAds>();
  slot->UserChoseToWatchAd();
  EXPECT_TRUE(Find("HintError")->activeInHierarchy()) << "shown before the call returns";
  const double t = engine().time();
  WaitSeconds(2);
  EXPECT_EQ(loadsAfter(t), 0);
  EXPECT_FALSE(slot->isReward);
  EXPECT_FALSE(slot->isClose);
  EXPECT_FALSE(slot->canNetworkReach);
}

TEST_F(RewardedTest, RewardThenCloseShowsTheHintInTheFrameOfTheClose) {
  start(FillMode::Ready);
  const double asked = ask();
  const double opened = asked + kFrame;
  Step();
  EXPECT_NEAR(TimeOf("ad", "opened rewarded"), opened, 1e-9);
  EXPECT_NEAR(testing::TimeOfSound("bgm", "PauseBackGroundMusic"), opened, 1e-9);
  // Stops between the reward and the close, to look at the state in which only one of the two has
  // arrived.
  WaitSeconds(AdNetwork::kRewardedSeconds + 0.1);
  EXPECT_NEAR(TimeOf("ad", "reward rewarded"), opened + AdNetwork::kRewardedSeconds, 1e-6);
  EXPECT_FALSE(prefs().get("isShowH2_1").has_value()) << "the reward alone does not open the hint";
  WaitSeconds(1);
  const double closed = TimeOf("ad", "closed rewarded");
  EXPECT_NEAR(closed, opened + AdNetwork::kRewardedSeconds + AdNetwork::kViewerCloseSeconds, 1e-6);
  EXPECT_DOUBLE_EQ(hintShownAt(), closed);
  EXPECT_DOUBLE_EQ(testing::TimeOfSound("bgm", "UnPauseBackGroundMusic"), closed);
}

TEST_F(RewardedTest, CloseThenRewardShowsTheHintInTheFrameOfTheReward) {
  start(FillMode::LateReward);
  ask();
  WaitSeconds(AdNetwork::kRewardedSeconds + AdNetwork::kViewerCloseSeconds + 0.2);
  const double closed = TimeOf("ad", "closed rewarded");
  const double rewarded = TimeOf("ad", "reward rewarded");
  ASSERT_GT(closed, 0);
  EXPECT_NEAR(rewarded, closed + kFrame, 1e-9);
  EXPECT_DOUBLE_EQ(hintShownAt(), rewarded);
  // Reward and close both arrive, yet the save is made once: the second of the pair triggers it,
  // whichever that is.
  EXPECT_EQ(TraceTexts("save"), std::vector<std::string>{"isShowH2_1=1"});
}

// The hint needs isReward and isClose together. An early close sets isClose with no reward to
// match it, so the flag stays set; the second ad's reward then completes the pair at once, without
// waiting for that ad's own close.
TEST_F(RewardedTest, AnAdClosedEarlyLeavesItsCloseForTheNextRequest) {
  start(FillMode::CloseEarly);
  ask();
  WaitSeconds(AdNetwork::kRewardedSeconds);
  ASSERT_FALSE(prefs().get("isShowH2_1").has_value());
  EXPECT_TRUE(Find("StageAds")->GetComponent<ShowRewardAds>()->isClose);
  // The next ad is watched: the hint comes with its reward, while that ad is still on screen.
  AdNetwork::setMode(FillMode::Ready);
  WaitSeconds(1);
  ask();
  WaitSeconds(AdNetwork::kRewardedSeconds + 0.1);
  double rewardAt = -1;
  for (auto& e : engine().trace().events())
    if (e.kind == "ad" && e.text == "reward rewarded") rewardAt = e.time;
  EXPECT_DOUBLE_EQ(hintShownAt(), rewardAt);
  EXPECT_TRUE(AdNetwork::showingFullScreen());
}

TEST_F(RewardedTest, RightAfterTheStageStartsThereIsNoAdAndTheHintComesAtOnce) {
  LoadDataScene("Stage1Scene");
  // A single frame, where start() waits a second, so the first ad has not arrived when the hint is
  // asked for.
  Step();
  Tap("UI/HintButton");
  Step();
  const double asked = ask();  // the first ad is still loading
  Step();
  EXPECT_NEAR(hintShownAt(), asked + kFrame, 1e-9);
  // No load has failed either: the hint came because no ad was there yet.
  EXPECT_EQ(count("error", "Rewarded ad failed to load an ad with error : Code: 3, Message: No fill."), 0);
  EXPECT_GE(loadsAfter(asked), 1);
}

}  // namespace
}  // namespace er
