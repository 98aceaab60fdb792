// Leaving the screen: what is heard pauses and the game clock stops; on return both go on and the app-open ad
// shows as on a phone. Repeated reports of the same state change nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ads/ad_network.h"
#include "platform/app_lifecycle.h"
#include "support/game_test.h"

namespace er {
namespace {

// Counts what the game asks of the sound device as a whole.
class CountingAudio : public SilentAudio {
 public:
  CountingAudio(int& pauses, int& resumes) : pauses_(pauses), resumes_(resumes) {}
  void pauseAll() override { ++pauses_; }
  void resumeAll() override { ++resumes_; }

 private:
  int& pauses_;
  int& resumes_;
};

class AppPauseTest : public testing::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine().setAudio(std::make_unique<CountingAudio>(pauses, resumes));
    LoadDataScene("Stage1Scene");
    WaitSeconds(1);
  }
  void TearDown() override {
    engine().setAudio(std::make_unique<SilentAudio>());
    GameTest::TearDown();
  }
  int pauses = 0, resumes = 0;
};

TEST_F(AppPauseTest, TheClockStandsStillOffTheScreenAndTheAppOpenAdShowsOnReturn) {
  const double t0 = engine().time();
  const auto f0 = engine().frameCount();
  AppToBackground();
  AppToBackground();  // minimised after losing the focus: still one pause
  EXPECT_TRUE(AppInBackground());
  WaitSeconds(5);
  EXPECT_EQ(engine().time(), t0);
  EXPECT_EQ(engine().frameCount(), f0);
  EXPECT_EQ(ads::AdNetwork::fullScreenCount(), 0);
  EXPECT_EQ(pauses, 1);

  AppToForeground();
  AppToForeground();
  EXPECT_FALSE(AppInBackground());
  EXPECT_EQ(resumes, 1);
  Step(2);
  EXPECT_EQ(engine().frameCount(), f0 + 2) << "the clock goes on from where it stood";
  EXPECT_EQ(ads::AdNetwork::fullScreenCount(), 1) << "the app-open ad";
  EXPECT_EQ(TraceTexts("app"), (std::vector<std::string>{"paused", "resumed"}));
  const auto ad = TraceTexts("ad");
  EXPECT_EQ(std::count(ad.begin(), ad.end(), "app background"), 1);
  EXPECT_EQ(std::count(ad.begin(), ad.end(), "app foreground"), 1);
}

}  // namespace
}  // namespace er
