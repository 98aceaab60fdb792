// The paged message panel: pages typed one unit a frame at most, a tap completes or turns the page, then it closes.
#include "text/message_game.h"

#include "core/control_tap_object.h"
#include "text/message_pages.h"
#include "text_test.h"

namespace er::testing {
namespace {

// Drives the message panel with frames and presses in a small scene built from this text, and
// tests the page splitting separately without a scene. The fixture loads the scene, lets the
// component start on an empty message and raises the two tap flags, so that a test can see closing
// lower them. Tests then set a message, step until a page waits, and press. Labels show what is
// typed so far, while the trace shows the completed pages and the sounds.
const char* kPanel = R"({"objects": [
  {"name": "PlaySE", "components": [{"type": "AudioSource"}, {"type": "PlaySE"}]},
  {"name": "MessagePanel", "children": [
    {"name": "Speaker", "children": [{"name": "SpeakerName", "label": "someone"}]},
    {"name": "Panel", "components": [{"type": "MessageGame", "MessagePanel": "MessagePanel", "Speaker": "MessagePanel/Speaker",
                                      "textSpeed": 0.04}],
     "children": [{"name": "Page", "active": false, "children": [{"name": "Text", "label": "left over"}]},
                  {"name": "Image", "image": {"file": ""}}]}]}
]})";

class MessageGameTest : public TextTest {
 protected:
  void SetUp() override {
    TextTest::SetUp();
    LoadSceneText(kPanel);
    // One frame for the component to start, which empties the placeholder labels "left over" and
    // "someone".
    Step();
    game = Find("Panel")->GetComponent<MessageGame>();
    // Set by hand, as if the panel had been opened in play; a test that expects them false proves
    // that closing cleared them.
    ControlTapObject::isOpenUI = true;
    ControlTapObject::isShowingMessage = true;
  }
  // Steps until the current page waits for a tap (or a bound is reached).
  void typeOut() {
    // 600 frames are 10 s. If the bound is reached the loop just ends, and the label checks after
    // it fail.
    for (int i = 0; i < 600 && !game->isOneMessage; ++i) Step();
  }
  MessageGame* game = nullptr;
};

TEST_F(MessageGameTest, StartsEmptyWithTheClickIconHidden) {
  EXPECT_EQ(Label("MessagePanel/Panel/Page/Text"), "");
  EXPECT_EQ(Label("MessagePanel/Speaker/SpeakerName"), "");
  EXPECT_FALSE(Find("MessagePanel/Panel/Image")->activeSelf());
  EXPECT_TRUE(game->isEndMessage);  // an empty message has no page
}

TEST_F(MessageGameTest, TwoPagesThenTheTapThatCloses) {
  game->SetMessagePanel("one<>two");
  EXPECT_TRUE(Find("MessagePanel/Panel/Page")->activeSelf());
  typeOut();
  EXPECT_EQ(Label("MessagePanel/Panel/Page/Text"), "one");
  // On a finished page the press empties the label at once and moves messageNum, which counts from
  // 0, to the second page.
  Press();
  EXPECT_EQ(Label("MessagePanel/Panel/Page/Text"), "");
  EXPECT_EQ(game->messageNum, 1);
  typeOut();
  EXPECT_EQ(Label("MessagePanel/Panel/Page/Text"), "two");
  EXPECT_TRUE(ControlTapObject::isOpenUI);
  // On the last page the same press closes: it hides the panel and clears both flags without
  // another frame.
  Press();
  EXPECT_TRUE(game->isEndMessage);
  EXPECT_FALSE(Find("MessagePanel/Panel/Page")->activeSelf());
  EXPECT_FALSE(Find("MessagePanel")->activeSelf());
  EXPECT_FALSE(ControlTapObject::isOpenUI);
  EXPECT_FALSE(ControlTapObject::isShowingMessage);
  // One sound for each of the two taps. They are traced as silent because the scene holds no clip
  // for them.
  EXPECT_EQ(TraceTexts("se"), (std::vector<std::string>{"MessageTapSound silent", "MessageTapSound silent"}));
  EXPECT_EQ(TraceTexts("text"), (std::vector<std::string>{"Panel \"one\"", "Panel \"two\""}));
}

TEST_F(MessageGameTest, ATapWhileTypingCompletesThePageOnly) {
  game->SetMessage("abcdefgh<>next");
  // 0.04 s is 2.4 frames, so a unit comes out on the third frame after the one before it.
  Step(7);
  EXPECT_EQ(Label("MessagePanel/Panel/Page/Text"), "ab");  // at 0.04 s: frames 4 and 7, then every third
  Press();
  EXPECT_EQ(Label("MessagePanel/Panel/Page/Text"), "abcdefgh");
  // The completing press neither turns the page nor makes a sound; it takes the second press to do
  // that.
  EXPECT_EQ(game->messageNum, 0);
  EXPECT_EQ(Count("se"), 0u);
  Press();
  EXPECT_EQ(game->messageNum, 1);
}

TEST_F(MessageGameTest, TheClickIconBlinksWhileAPageWaits) {
  game->SetMessage("a");
  typeOut();
  // A blink of 0.2 s is 12 frames, so the 60 frames watched hold 60 / 12 = 5 changes.
  int toggles = 0;
  bool shown = Find("MessagePanel/Panel/Image")->activeSelf();
  for (int f = 0; f < 60; ++f) {
    Step();
    if (Find("MessagePanel/Panel/Image")->activeSelf() != shown) ++toggles, shown = !shown;
  }
  EXPECT_EQ(toggles, 5);  // every 0.2 s
}

TEST_F(MessageGameTest, AnEmojiIsTypedWhole) {
  game->SetMessage("😀x");
  // Keeps each label as it changes. The emoji is four bytes in UTF-8, so typing part of it would
  // add an entry between "" and the whole one.
  std::vector<std::string> labels;
  for (int f = 0; f < 12; ++f) {
    Step();
    if (labels.empty() || labels.back() != Label("MessagePanel/Panel/Page/Text"))
      labels.push_back(Label("MessagePanel/Panel/Page/Text"));
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"", "😀", "😀x"}));
}

TEST_F(MessageGameTest, AMessageWithoutPagesOpensNothing) {
  // Both pages are empty once the space around the separator is gone, so no page is left to open.
  game->SetMessagePanel(" <> ");
  EXPECT_TRUE(game->isEndMessage);
  EXPECT_FALSE(Find("MessagePanel/Panel/Page")->activeSelf());
  Press();
  EXPECT_TRUE(ControlTapObject::isOpenUI);  // nothing closed either
}

TEST(MessagePages, SplitAtTheSeparatorWithoutTheSpaceAroundIt) {
  // The separator is a regular expression, which is why a literal | is written as [|]. White space
  // goes only where it touches a separator, the ideographic space included, so " lead" and "trail
  // " keep theirs.
  const struct {
    const char* message;
    const char* separator;
    std::vector<std::string> pages;
  } cases[] = {
      {"one<>two", "<>", {"one", "two"}},
      {"one <> two", "<>", {"one", "two"}},
      {"一\u3000<>\u3000二", "<>", {"一", "二"}},
      {" lead<>trail ", "<>", {" lead", "trail "}},
      {"<>a<><>b<>", "<>", {"a", "b"}},  // empty pages are left out
      {"", "<>", {}},
      {"a|b", "[|]", {"a", "b"}},
      {"a-b", " - # white space and comments of the pattern are ignored", {"a", "b"}},
      {"a<>b", "(", {"a<>b"}},  // no valid expression: one page
  };
  for (const auto& c : cases) EXPECT_EQ(SplitPages(c.message, c.separator), c.pages) << c.message;
}

}  // namespace
}  // namespace er::testing
