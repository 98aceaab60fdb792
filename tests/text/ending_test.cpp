// The ending on the virtual clock: sixteen texts between two speakers, the flicker, the video and the buttons.
#include "text/text_writer_ending.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/control_tap_object.h"
#include "platform/settings.h"
#include "text_test.h"

namespace er::testing {
namespace {

// Plays the ending scene frame by frame, at 60 frames a second of game time, and checks what
// shows, sounds and is traced at which moment. A test calls start() first, which loads the scene
// and fetches the board, then dismisses texts until it reaches the stretch it is about. From there
// it measures against the time of the last dismissing tap, either from the trace or by counting
// frames. Checks on an exact frame wait one frame less than the interval, look, step once and look
// again.
class EndingTest : public TextTest {
 protected:
  void start(const std::string& language = "en") {
    // Set ahead of the load, so the scene runs in this language from its first frame.
    engine().setDeviceLanguage(language);
    LoadDataScene("EndingScene");
    board = Find("MessagePanel")->GetComponent<UITextEnding>();
  }
  bool shown(const std::string& name) { return Find(name)->activeInHierarchy(); }
  // Frames from now until a condition holds (bounded).
  template <class F>
  int framesUntil(F done) {
    // Gives 0 if the condition already holds. The bound of 6000 frames is 100 s; reaching it
    // returns 6000, which then fails the caller's check on the count or the time.
    int n = 0;
    while (!done() && n < 6000) Step(), ++n;
    return n;
  }
  UITextEnding* board = nullptr;
};

TEST_F(EndingTest, WithoutATapTheDialogueWaitsAtTheFirstText) {
  start();
  Step();
  EXPECT_TRUE(ControlTapObject::onGoingEvent);
  // A minute without a tap must leave one traced text, which shows that no timer moves the
  // dialogue on.
  WaitSeconds(60);
  EXPECT_EQ(TraceTexts("text"), std::vector<std::string>{"MessagePanel Aoi: \"ed1\""});
  EXPECT_EQ(Label("MessagePanel/NameText"), "Aoi");
  EXPECT_TRUE(ControlTapObject::onGoingEvent);
}

TEST_F(EndingTest, SixteenTextsWithTheirSpeakers) {
  start();
  std::vector<double> dismissed;
  for (int i = 0; i < 16; ++i) dismissed.push_back(DismissNextText(board));
  // One letter per text, H for Aoi and M for Me: Aoi speaks 1, 5 to 7, 13 and 14, Me the rest.
  const char* speakers = "HMMMHHHMMMMMHHMM";
  std::vector<std::string> want;
  for (int i = 0; i < 16; ++i)
    want.push_back(std::string("MessagePanel ") + (speakers[i] == 'H' ? "Aoi" : "Me") + ": \"ed" +
                   std::to_string(i + 1) + "\"");
  EXPECT_EQ(TraceTexts("text"), want);
  // One sound for each dismissing tap. The sounds that follow the last text start 2.5 s after it,
  // so they are not in the trace yet.
  EXPECT_EQ(Count("se"), 16u);
  EXPECT_TRUE(ControlTapObject::onGoingEvent);  // the ending never gives the gate back
}

TEST_F(EndingTest, TenPointFiveFiveSecondsWithoutTextBetweenTheEighthAndTheNinth) {
  start();
  double eighth = 0;
  for (int i = 0; i < 8; ++i) eighth = DismissNextText(board);
  // The tap itself hides the panel; no frame has passed since.
  EXPECT_FALSE(shown("MessagePanel"));
  const int gap = framesUntil([&] { return shown("MessagePanel"); });
  EXPECT_EQ(gap, 633);  // 10.55 s
  EXPECT_NEAR(engine().time() - eighth, 10.55, 1e-6);
  // In the frame the panel returns, the ninth text is already running but has typed nothing.
  EXPECT_TRUE(board->playing);
  EXPECT_EQ(Label("MessagePanel/TalkText"), "");
}

TEST_F(EndingTest, TheCoverFlickersWhileTheSecondPictureShows) {
  start();
  for (int i = 0; i < 8; ++i) DismissNextText(board);
  // 5.5 s is 330 frames: after 329 the picture must still be hidden, and the next frame shows it.
  WaitSeconds(5.5 - 1.0 / 60);
  EXPECT_FALSE(shown("ED2"));
  Step();
  EXPECT_TRUE(shown("ED2"));
  // The alpha each fade of the cover ends on, read in the last frame of its step (a frame short of its end).
  std::vector<float> ends;
  // The five steps add up to 5.05 s. With the 5.5 s before them they fill the 10.55 s gap between
  // the eighth and the ninth text.
  for (double step : {1.25, 1.25, 0.75, 1.0, 0.8}) {
    WaitSeconds(step - 1.0 / 60);
    ends.push_back(Find("InitializePanel")->alpha());
    Step();
  }
  ASSERT_EQ(ends.size(), 5u);
  const float want[] = {0.5f, 1, 0.3f, 1, 0};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(ends[i], want[i], 1e-3) << i;
}

TEST_F(EndingTest, AfterTheLastTextComeTheVideoTheIllustrationsAndTheButtons) {
  start();
  double last = 0;
  for (int i = 0; i < 16; ++i) last = DismissNextText(board);
  // Long enough for the whole tail: the last button appears 7.35 s after the last tap and still
  // has time to reach full alpha.
  WaitSeconds(10);
  EXPECT_NEAR(TimeOf("video", "play VideoPlayerObject video/Ending.ivf") - last, 0.5, 1e-6);
  EXPECT_NEAR(SoundTime("EnpitsuSound") - last, 2.5, 1e-6);
  EXPECT_NEAR(SoundTime("FadeOutSE") - last, 4.85, 1e-6);
  for (const char* o : {"Image_EndingPanel3", "Image_EndingPanel4", "Image_EndingPanel5", "EndImage", "ReviewButton",
                        "TitleButton", "LineMessage", "LineLabel", "LineButton", "FromCreatorButton"}) {
    EXPECT_TRUE(shown(o)) << o;
    EXPECT_EQ(Find(o)->alpha(), 1.f) << o;
  }
}

TEST_F(EndingTest, TheLetterButtonComesASecondAfterTheOthers) {
  start();
  double last = 0;
  for (int i = 0; i < 16; ++i) last = DismissNextText(board);
  const int toButtons = framesUntil([&] { return shown("ReviewButton"); });
  EXPECT_NEAR(engine().time() - last, 6.35, 1e-6) << toButtons;
  EXPECT_FALSE(shown("FromCreatorButton"));
  // 60 frames are 1 s, so the letter button comes 7.35 s after the last tap.
  EXPECT_EQ(framesUntil([&] { return shown("FromCreatorButton"); }), 60);
  WaitSeconds(1);
  Tap("FromCreatorButton");
  EXPECT_TRUE(shown("LetterPanel"));
  EXPECT_EQ(Label("LetterPanel/LetterMessage"), "Thank you.");
  Tap("LetterPanel/CloseButton");
  EXPECT_FALSE(shown("LetterPanel"));
}

// The final buttons as the scene wires them: the store page and the channel from the settings, then the title.
TEST_F(EndingTest, TheFinalButtonsOpenTheReviewPageAndTheChannelAndLeadToTheTitle) {
  // The process id keeps test processes running at the same time from sharing one file.
  const auto file = std::filesystem::temp_directory_path() / ("ending-links-" + std::to_string(::getpid()) + ".json");
  // The unnamed stream is destroyed at the end of this statement, so the file is written and
  // closed before UseFile gets its path.
  std::ofstream(file)
      << R"({"links": {"storePage": "https://store.example/er", "messagingChannel": "https://chat.example/er"}})";
  Settings::UseFile(file.string());
  start();
  for (int i = 0; i < 16; ++i) DismissNextText(board);
  WaitSeconds(10);
  Tap("ReviewButton");
  Tap("LineButton");
  EXPECT_EQ(TraceTexts("url"), (std::vector<std::string>{"https://store.example/er", "https://chat.example/er"}));
  // Opening the two links must not leave the ending; the title button does that.
  EXPECT_EQ(engine().sceneName(), "EndingScene");
  Tap("TitleButton");
  WaitSeconds(0.2);
  EXPECT_EQ(engine().sceneName(), "TitleScene");
  std::filesystem::remove(file);
}

TEST_F(EndingTest, OnlyTheObjectsOfTheLanguageAreShown) {
  start("ko");
  Step();
  // activeSelf reads the object's own flag, so the check does not depend on whether EndImage is
  // showing yet.
  EXPECT_TRUE(Find("EndImage/EndImage_KR")->activeSelf());
  for (const char* other : {"EndImage/EndImage_EN", "EndImage/EndImage_JP", "EndImage/EndImage_CT"})
    EXPECT_FALSE(Find(other)->activeSelf()) << other;
}

}  // namespace
}  // namespace er::testing
