// The back key (Escape, the phone's Back): the panel on top closes through its own button, a remark is
// dismissed, the menu opens when nothing is open, and the title asks before quitting. Also the memo's clear
// button and the marks of the tappable areas, to the frame.
#include <gtest/gtest.h>

#include "core/control_tap_object.h"
#include "platform/input.h"
#include "support/game_test.h"

namespace er {
namespace {

class BackKeyTest : public testing::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadDataScene("Stage1Scene");
    WaitSeconds(3);  // the stage's opening fade is over
  }
  // Back goes down and up between two frames; the tap it makes lands a frame later.
  void Back(const char* key = "escape") {
    Input::setKey(key, true);
    Input::setKey(key, false);
    Step(3);
  }
  bool shown(const char* name) { return Find(name)->activeInHierarchy(); }
};

TEST_F(BackKeyTest, ClosesThePanelOnTopThroughItsOwnButton) {
  const struct {
    const char* name;
    std::vector<const char*> open;  // taps that open it
    const char* panel;              // shown before Back, hidden after
  } cases[] = {
      {"menu", {"UI/MenuButton"}, "MenuPanel"},
      {"memo", {"UI/MemoButton"}, "Memo"},
      {"hint panel", {"UI/HintButton"}, "HintPanel"},
      {"report (menu gives way to it)", {"UI/MenuButton", "ReportButton"}, "ReportPanel"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* t : c.open) Tap(t);
    Step(3);
    ASSERT_TRUE(shown(c.panel));
    const std::size_t sounds = TraceTexts("se").size();
    Back();
    EXPECT_FALSE(shown(c.panel));
    EXPECT_FALSE(ControlTapObject::isOpenUI) << "the gate is given back as by the close button";
    EXPECT_EQ(TraceTexts("se").size(), sounds + 1) << "the close button's own sound";
    EXPECT_FALSE(shown("MenuPanel")) << "one Back, one panel";
  }
}

TEST_F(BackKeyTest, NothingOpenOpensTheMenuAndThePhonesBackDoesTheSame) {
  Back("ac back");
  EXPECT_TRUE(shown("MenuPanel"));
  Back("ac back");
  EXPECT_FALSE(shown("MenuPanel"));
  // A held key is one press: no flicker of the menu while it stays down.
  Input::setKey("escape", true);
  Step(10);
  Input::setKey("escape", false);
  Step(2);
  EXPECT_TRUE(shown("MenuPanel"));
}

TEST_F(BackKeyTest, AHintEntryGoesBackToTheEntriesBeforeThePanelCloses) {
  Tap("UI/HintButton");
  Step(3);
  Find("HintBackButton")->SetActive(true);  // an entry is shown
  Back();
  EXPECT_FALSE(shown("HintBackButton"));
  EXPECT_TRUE(shown("HintPanel"));
  Back();
  EXPECT_FALSE(shown("HintPanel"));
}

TEST_F(BackKeyTest, ARemarkIsDismissedAsByATapOnTheScreen) {
  Find("MessageBoard")->SetActive(true);
  Back();
  EXPECT_FALSE(TraceTexts("tap").empty());
  EXPECT_EQ(TraceTexts("tap").back(), "back (screen)");
  EXPECT_FALSE(shown("MenuPanel")) << "the remark, not the menu";
}

TEST_F(BackKeyTest, TheMemoClearButtonWipesThePageAndKeepsThePadOpen) {
  Tap("UI/MemoButton");
  auto& canvas = *Find("MemoCanvas")->canvas;
  canvas.strokes = {{{-200, 100}, {0, 120}}, {{0, 0}}};
  Tap("MemoClearButton");
  EXPECT_TRUE(canvas.strokes.empty());
  EXPECT_TRUE(shown("Memo"));
  EXPECT_TRUE(ControlTapObject::isOpenUI);
  const std::size_t sounds = TraceTexts("se").size();
  Tap("MemoClearButton");  // an empty page: nothing to wipe, no sound
  EXPECT_EQ(TraceTexts("se").size(), sounds);
}

TEST_F(BackKeyTest, TappableAreasShowForTheirTimeOnALongPressOnEmptySpace) {
  // Frame by frame from the long press: the marks come two frames later and go 2.5 s (150 frames) after that.
  int marked = -1, gone = -1;
  Input::longPressNextFrame();
  for (int f = 1; f <= 200 && gone < 0; ++f) {
    Step();
    const std::size_t n = Find("TapAreaMarks")->children().size();
    if (marked < 0 && n > 0) marked = f;
    if (marked >= 0 && n == 0) gone = f;
  }
  EXPECT_EQ(marked, 3);
  EXPECT_EQ(gone, 3 + 150);  // shown for exactly 150 frames, gone in the frame the wait passes
  // One mark per target the view takes taps on, and none of another view's.
  const auto counts = TraceTexts("tapareas");
  ASSERT_EQ(counts.size(), 1u);
  EXPECT_GT(std::stoi(counts[0]), 0);
}

TEST_F(BackKeyTest, ALongPressWhileAPanelIsOpenMarksNothingAndTheMenuSwitchDoes) {
  Tap("UI/MenuButton");
  Input::longPressNextFrame();
  Step(5);
  EXPECT_TRUE(Find("TapAreaMarks")->children().empty());
  Tap("ShowTapAreasButton");
  EXPECT_FALSE(shown("MenuPanel"));
  Step(3);
  EXPECT_FALSE(Find("TapAreaMarks")->children().empty());
}

class TitleBackTest : public testing::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadDataScene("TitleScene");
    Step(2);
  }
  void Back() {
    Input::setKey("escape", true);
    Input::setKey("escape", false);
    Step(3);
  }
};

TEST_F(TitleBackTest, TheTitleAsksBeforeQuitting) {
  Back();
  EXPECT_TRUE(Find("QuitPanel")->activeInHierarchy());
  Back();  // Back again answers no
  EXPECT_FALSE(Find("QuitPanel")->activeInHierarchy());
  EXPECT_TRUE(TraceTexts("app").empty());
  Back();
  Tap("QuitYesButton");
  EXPECT_EQ(TraceTexts("app"), std::vector<std::string>{"quit"});
}

TEST_F(TitleBackTest, TheNewGameQuestionClosesFirst) {
  prefs().set("isInitializeOnce", 1);  // a game under way: New game asks first
  LoadDataScene("TitleScene");
  Step(2);
  Tap("NewGameButton");
  Step();
  ASSERT_TRUE(Find("Confirmation")->activeInHierarchy());
  Back();
  EXPECT_FALSE(Find("Confirmation")->activeInHierarchy());
  EXPECT_FALSE(Find("QuitPanel")->activeInHierarchy());
}

TEST_F(TitleBackTest, BackInTheLicenseListGoesBackToTheTitle) {
  LoadDataScene("LicenseScene");
  Step(2);
  Back();
  Step(3);
  EXPECT_EQ(engine().sceneName(), "TitleScene");
}

}  // namespace
}  // namespace er
