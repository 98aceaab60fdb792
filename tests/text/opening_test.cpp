// The opening on the virtual clock: six texts, each needing its dismissing tap, then title card and stage load.
#include "text/text_writer_opening.h"

#include "sound/volume_control.h"
#include "text_test.h"

namespace er::testing {
namespace {

// Plays the opening scene on the engine's clock and checks texts, sounds, videos and the load of
// the stage against the time of the tap before them. start() loads the scene in a language and
// fetches the board; DismissNextText then carries a test to the text it needs. Settings that have
// to be in force from the first frame, such as a late text table or the sound switch, are made
// before start(). Where the exact frame matters, a test waits one frame less than the interval and
// then steps once.
class OpeningTest : public TextTest {
 protected:
  void start(const std::string& language = "en") {
    engine().setDeviceLanguage(language);
    LoadDataScene("OpeningScene");
    board = Find("MessageBoard")->GetComponent<UITextOpening>();
  }
  bool shown(const std::string& name) { return Find(name)->activeInHierarchy(); }
  UITextOpening* board = nullptr;
};

TEST_F(OpeningTest, WithoutATapTheFirstTextWaitsFullyTyped) {
  start();
  WaitSeconds(60);
  EXPECT_EQ(TraceTexts("text"), std::vector<std::string>{"MessageBoard Me: \"op1\""});
  EXPECT_EQ(Label("MessageBoard/TalkText"), "op1");
  EXPECT_TRUE(shown("MessageBoard"));
  EXPECT_EQ(Count("load"), 1u);  // the opening scene itself only
}

TEST_F(OpeningTest, SixDismissingTapsLeadToTheStageSevenSecondsAfterTheLast) {
  start();
  std::vector<double> dismissed;
  for (int i = 0; i < 6; ++i) dismissed.push_back(DismissNextText(board));
  EXPECT_EQ(TraceTexts("text"), (std::vector<std::string>{"MessageBoard Me: \"op1\"", "MessageBoard Me: \"op2\"",
                                                          "MessageBoard Me: \"op3\"", "MessageBoard Me: \"op4\"",
                                                          "MessageBoard Me: \"op5\"", "MessageBoard Me: \"op6\""}));
  // Six tap sounds and two of the scene. The door and the appear sound fall between the fourth and
  // the fifth tap, 3.5 s and 5 s after the fourth.
  std::vector<std::string> sounds(4, "MessageTapSound");
  sounds.insert(sounds.end(), {"DoorNotOpenSound", "AppearSound", "MessageTapSound", "MessageTapSound"});
  EXPECT_EQ(Sounds(), sounds);
  // The sound switch goes at once with the board; the title card follows 2 s later.
  EXPECT_FALSE(shown("MessageBoard"));
  EXPECT_FALSE(shown("SoundButton/SoundOn"));
  EXPECT_FALSE(shown("SoundButton/SoundOff"));
  EXPECT_FALSE(shown("Title"));
  WaitSeconds(2);
  EXPECT_TRUE(shown("Title"));
  // The load starts 7 s after the last dismissal; the bar follows it until the stage replaces the scene.
  WaitSeconds(5 - 1.0 / 60);
  // One frame before the 7 s are up (2 s to the title card and 5 s more) the trace still holds
  // just the opening's own load.
  EXPECT_EQ(Count("load"), 1u);
  EXPECT_FALSE(shown("LoadingUI"));
  Step();
  ASSERT_EQ(TraceLines("load").size(), 2u);
  EXPECT_NEAR(TimeOf("load", "Stage1Scene") - dismissed.back(), 7.0, 1e-6);
  EXPECT_TRUE(shown("LoadingUI"));
  std::vector<float> bar;
  // The scene name is checked before each reading, because the slider belongs to the opening and
  // goes with it. The limit of 100 samples ends the loop if the stage never arrives.
  while (engine().sceneName() == "OpeningScene" && bar.size() < 100) {
    bar.push_back(Find("LoadingUI/Slider")->slider->value);
    Step();
  }
  EXPECT_EQ(engine().sceneName(), "Stage1Scene");
  // At least two samples, or the check that the bar rises would compare nothing.
  ASSERT_GE(bar.size(), 2u);
  EXPECT_EQ(bar.front(), 0.f);
  for (std::size_t i = 1; i < bar.size(); ++i) EXPECT_GT(bar[i], bar[i - 1]) << i;
  // The stage replaces the scene before a full bar is seen.
  EXPECT_LT(bar.back(), 1.f);
}

TEST_F(OpeningTest, FixedStepsBetweenTheTexts) {
  start();
  DismissNextText(board);
  const double second = DismissNextText(board);
  // 1.0 + 2.0 + 2.0 + 1.0 + 0.25 s of fades, then the first video, 4 s before the third text.
  WaitSeconds(6.25 - 1.0 / 60);
  EXPECT_FALSE(shown("Animation1"));
  Step();
  EXPECT_TRUE(shown("Animation1"));
  EXPECT_NEAR(TimeOf("video", "play VideoPlayerObject video/Opening1.ivf") - second, 6.25, 1e-6);
  // The third text so starts 6.25 + 4 = 10.25 s after the second tap.
  WaitSeconds(4 - 1.0 / 60);
  EXPECT_FALSE(shown("MessageBoard"));
  Step();
  EXPECT_TRUE(shown("MessageBoard"));
  DismissNextText(board);
  const double fourth = DismissNextText(board);
  // Covers the whole stretch checked below, whose latest event comes 5 s after the fourth tap.
  WaitSeconds(6);
  EXPECT_NEAR(TimeOf("video", "play VideoPlayerObject2 video/Opening2.ivf") - fourth, 1.0, 1e-6);
  EXPECT_FALSE(shown("Animation1"));
  EXPECT_TRUE(shown("Animation2"));
  EXPECT_NEAR(SoundTime("DoorNotOpenSound") - fourth, 3.5, 1e-6);
  EXPECT_NEAR(SoundTime("AppearSound") - fourth, 5.0, 1e-6);
}

// The chalk message is no step of the sequence: the scene reveals it with the sound that announces it.
TEST_F(OpeningTest, TheChalkMessageAppearsWithItsSound) {
  start();
  for (int i = 0; i < 4; ++i) DismissNextText(board);
  // -1 means not seen yet. The 600 frames are 10 s, twice the 5 s from the fourth tap to the
  // sound.
  double revealed = -1;
  for (int i = 0; i < 600 && revealed < 0; ++i) {
    Step();
    if (shown("Animation2/Blackboard")) revealed = engine().time();
  }
  ASSERT_GE(revealed, 0) << "the blackboard never appeared";
  // The reveal may be seen up to one frame away from the sound; the 1e-9 absorbs rounding.
  EXPECT_NEAR(revealed, SoundTime("AppearSound"), 1.0 / 60 + 1e-9);
  EXPECT_TRUE(shown("Animation2"));
}

TEST_F(OpeningTest, ATapDuringTheFifthTextCompletesItAfterTheAppearSound) {
  start();
  for (int i = 0; i < 4; ++i) DismissNextText(board);
  while (!board->playing) Step();
  // A text enters the trace when it is complete, so the fifth, which is being typed here, is not
  // counted yet.
  const std::size_t texts = Count("text");
  Step(2);
  Press();
  // The press completes the text at once, which adds its entry without another frame.
  EXPECT_EQ(Count("text"), texts + 1);
  EXPECT_EQ(TraceTexts("text").back(), "MessageBoard Me: \"op5\"");
  const double appear = SoundTime("AppearSound");
  EXPECT_GE(appear, 0);
  EXPECT_LT(appear, engine().time());
  // Half a second more, to show that the board stays up after the completing tap.
  Step(30);
  EXPECT_TRUE(shown("MessageBoard"));
  EXPECT_EQ(Label("MessageBoard/TalkText"), "op5");  // still up: the completing tap did not dismiss
}

TEST_F(OpeningTest, ALateTableDelaysTheFirstTextInsteadOfShowingNothing) {
  TextTable::setDeliveryFrames(180);
  start();
  // 180 frames are 3 s, so at 2.9 s the table has not arrived and the board must still be hidden.
  WaitSeconds(2.9);
  EXPECT_FALSE(shown("MessageBoard"));
  // Waits through the rest of the delay; the first text traced is op1, so none was skipped or
  // shown empty.
  DismissNextText(board);
  EXPECT_EQ(TraceTexts("text"), std::vector<std::string>{"MessageBoard Me: \"op1\""});
}

TEST_F(OpeningTest, LanguageObjectsAndTheSoundSwitchPicture) {
  // Set before the load, so the switch comes up with its off picture.
  VolumeControl::isOpeningVolumeOn = false;
  start("ko");
  Step();
  EXPECT_TRUE(Find("Title/Title_KR")->activeSelf());
  for (const char* other : {"Title/Title_EN", "Title/Title_JP", "Title/Title_CT"})
    EXPECT_FALSE(Find(other)->activeSelf()) << other;
  EXPECT_TRUE(shown("SoundButton/SoundOff"));
  EXPECT_FALSE(shown("SoundButton/SoundOn"));
  // Both players are released at the start, and no video has been played by then.
  EXPECT_EQ(TraceTexts("video"), (std::vector<std::string>{"release VideoPlayerObject", "release VideoPlayerObject2"}));
}

}  // namespace
}  // namespace er::testing
