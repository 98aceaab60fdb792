// The typing run of the three boards, to the frame, and how their draw operations treat the labels.
#include "text/typewriter.h"

#include "platform/player_settings.h"
#include "platform/tween.h"
#include "text_test.h"

namespace er::testing {
namespace {

const char* kBoards = R"({"objects": [
  {"name": "PlaySE", "components": [{"type": "AudioSource"}, {"type": "PlaySE"}]},
  {"name": "Board", "children": [{"name": "Name", "label": ""}, {"name": "Talk", "label": ""}],
   "components": [{"type": "UIText", "nameText": "Board/Name", "talkText": "Board/Talk"}]},
  {"name": "OpeningBoard", "children": [{"name": "Name", "label": "old"}, {"name": "Talk", "label": ""}],
   "components": [{"type": "UITextOpening", "nameText": "OpeningBoard/Name", "talkText": "OpeningBoard/Talk"}]},
  {"name": "Girl", "image": {"file": "", "color": [1, 1, 1, 0]}},
  {"name": "EndingBoard", "children": [{"name": "Name", "label": ""}, {"name": "Talk", "label": ""}],
   "components": [{"type": "UITextEnding", "nameText": "EndingBoard/Name", "talkText": "EndingBoard/Talk", "Girl": "Girl"}]}
]})";

class TypewriterTest : public TextTest {
 protected:
  void SetUp() override {
    TextTest::SetUp();
    LoadSceneText(kBoards);
    Step();
    board = Find("Board")->GetComponent<UIText>();
  }
  // Runs a drawn text to its end; frames are counted from the draw call, a tap at frame 0 means none.
  struct Run {
    std::string probe;  // the label at the probe frame
    int tracedAt = -1;  // frame in which the completed text reached the trace
    int idleAt = -1;    // frame in which `playing` turned false
  };
  Run run(const std::string& text, float speed, int tapFrame, int probeFrame) {
    Run r;
    board->textSpeed = speed;
    board->DrawText(text, "Me", "", "");
    EXPECT_TRUE(board->playing);
    const std::size_t texts = Count("text");
    for (int f = 1; f <= 120 && r.idleAt < 0; ++f) {
      if (f == tapFrame) Press();
      else Step();
      if (f == probeFrame) r.probe = Label("Board/Talk");
      if (r.tracedAt < 0 && Count("text") > texts) r.tracedAt = f;
      if (!board->playing) r.idleAt = f;
    }
    return r;
  }
  UIText* board = nullptr;
};

TEST_F(TypewriterTest, TypingRunToTheFrame) {
  const struct {
    const char* name;
    const char* text;
    float speed;
    int tapFrame, probeFrame;
    const char* probe;
    int tracedAt, idleAt;  // -1: not checked
  } cases[] = {
      // 6.6 frames a unit: the whole text shows at frame 20, and the run ends when a fourth unit is due.
      {"no tap", "abc", 0.11f, 0, 14, "ab", 27, 28},
      {"tap in the first frame", "abc", 0.11f, 1, 1, "abc", 1, 2},
      {"tap mid-text", "abc", 0.11f, 10, 9, "a", 10, 11},
      {"0.35 s at speed 0.1 shows three code units", "abcdef", 0.1f, 0, 21, "abc", -1, -1},
      {"empty text ends after one unit's time and a frame", "", 0.11f, 0, 3, "", 7, 8},
      {"an emoji appears whole, never half", "a😀b", 0.115f, 0, 17, "a", 35, 36},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Run r = run(c.text, c.speed, c.tapFrame, c.probeFrame);
    EXPECT_EQ(r.probe, c.probe);
    if (c.tracedAt >= 0) {
      EXPECT_EQ(r.tracedAt, c.tracedAt);
    }
    if (c.idleAt >= 0) {
      EXPECT_EQ(r.idleAt, c.idleAt);
    }
    EXPECT_EQ(Label("Board/Talk"), c.text);
  }
}

TEST_F(TypewriterTest, ThePlayersTextSpeedScalesTheScenesToTheFrame) {
  // At 0.11 s a unit the text is whole when a fourth unit would be due: 240 x the time a unit takes, in frames.
  const struct {
    int speedIndex;
    int tracedAt, idleAt;
  } cases[] = {
      {0, 53, 54},  // half speed: 0.22 s a unit
      {1, 27, 28},  // the scene's own speed
      {2, 18, 19},  // 1.5 times: 0.0733 s a unit
      {3, 14, 15},  // twice: 0.055 s a unit
      {4, 1, 2},    // instant: the first frame shows it all
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.speedIndex);
    ASSERT_TRUE(PlayerSettings::SetTextSpeedIndex(c.speedIndex));
    const Run r = run("abc", 0.11f, 0, 1);
    EXPECT_EQ(r.tracedAt, c.tracedAt);
    EXPECT_EQ(r.idleAt, c.idleAt);
    EXPECT_EQ(Label("Board/Talk"), "abc");
  }
}

TEST_F(TypewriterTest, TheEmojiOfATextComesWithItsSecondUnit) {
  board->textSpeed = 0.14f;  // 8.4 frames a unit
  board->DrawText("a😀b", "", "", "");
  std::vector<std::string> labels;
  for (int f = 1; f <= 34; ++f) {
    Step();
    if (labels.empty() || labels.back() != Label("Board/Talk")) labels.push_back(Label("Board/Talk"));
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"", "a", "a😀", "a😀b"}));
}

TEST_F(TypewriterTest, TheCompletedTextIsTracedWithBoardAndSpeaker) {
  board->DrawText("Say \"hi\"", "Me", "", "");
  Press();
  EXPECT_EQ(TraceTexts("text"), std::vector<std::string>{"Board Me: \"Say \\\"hi\\\"\""});
}

TEST_F(TypewriterTest, StageBoardKeepsTheNameWhenGivenNone) {
  board->DrawText("one", "Me", "", "");
  Press();
  Step();
  board->DrawText("two", "", "", "");
  EXPECT_EQ(Label("Board/Name"), "Me");
  EXPECT_EQ(Label("Board/Talk"), "");
}

TEST_F(TypewriterTest, OpeningBoardClearsTheNameWhenGivenNone) {
  auto* opening = Find("OpeningBoard")->GetComponent<UITextOpening>();
  opening->DrawText("", "text");
  EXPECT_EQ(Label("OpeningBoard/Name"), "");
  EXPECT_EQ(Label("OpeningBoard/Talk"), "");
}

TEST_F(TypewriterTest, NarrationLeavesThePreviousTextForExactlyOneFrame) {
  board->DrawText("before", "Me", "", "");
  Press();
  Step();
  auto* opening = Find("OpeningBoard")->GetComponent<UITextOpening>();
  Find("OpeningBoard/Talk")->label->text = "before";
  board->DrawNarrationText("after");
  opening->DrawText("after");
  EXPECT_EQ(Label("Board/Name"), "");
  EXPECT_EQ(Label("OpeningBoard/Name"), "");
  EXPECT_EQ(Label("Board/Talk"), "before");
  EXPECT_EQ(Label("OpeningBoard/Talk"), "before");
  Step();
  EXPECT_EQ(Label("Board/Talk"), "");
  EXPECT_EQ(Label("OpeningBoard/Talk"), "");
}

TEST_F(TypewriterTest, EndingBoardFadesInThePortraitOnlyForGirl) {
  auto* ending = Find("EndingBoard")->GetComponent<UITextEnding>();
  for (const char* who : {"", "Boy"}) {
    ending->DrawText("Aoi", "hello", who);
    WaitSeconds(1);
    EXPECT_EQ(Find("Girl")->alpha(), 0.f) << who;
  }
  ending->DrawText("Aoi", "hello", "Girl");
  EXPECT_TRUE(ending->playing);
  WaitSeconds(0.25);
  EXPECT_GT(Find("Girl")->alpha(), 0.f);
  EXPECT_LT(Find("Girl")->alpha(), 1.f);
  WaitSeconds(0.25);
  EXPECT_EQ(Find("Girl")->alpha(), 1.f);
}

}  // namespace
}  // namespace er::testing
