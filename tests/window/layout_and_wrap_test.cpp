// The letterbox mapping, word wrapping in Latin and CJK, and the device language tag.
#include <gtest/gtest.h>

#include "platform/window/device_language.h"
#include "platform/window/screen_layout.h"
#include "platform/window/text_wrap.h"

namespace er {
namespace {

TEST(ScreenLayoutTest, FitsTheReferenceScreenWithBars) {
  struct Case {
    int w, h;
    PixelRect viewport;
  } cases[] = {
      {540, 960, {0, 0, 540, 960}},     // same shape: no bars
      {1000, 960, {230, 0, 540, 960}},  // wider: bars left and right
      {540, 1200, {0, 120, 540, 960}},  // taller: bars above and below
      {1080, 1920, {0, 0, 1080, 1920}},
  };
  for (const Case& c : cases) {
    ScreenLayout l;
    l.resize(c.w, c.h);
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    EXPECT_FLOAT_EQ(l.viewport().x, c.viewport.x);
    EXPECT_FLOAT_EQ(l.viewport().y, c.viewport.y);
    EXPECT_FLOAT_EQ(l.viewport().w, c.viewport.w);
    EXPECT_FLOAT_EQ(l.viewport().h, c.viewport.h);
    // The scene's corners land on the game area's corners; y runs up in the scene and down in the window.
    const Vec2 topLeft = l.toPixels(Vec2{-540, 960});
    EXPECT_FLOAT_EQ(topLeft.x, c.viewport.x);
    EXPECT_FLOAT_EQ(topLeft.y, c.viewport.y);
    const Vec2 back = l.toScene(topLeft.x + 10, topLeft.y + 20);
    EXPECT_NEAR(back.x, -540 + 10 / l.scale(), 1e-3);
    EXPECT_NEAR(back.y, 960 - 20 / l.scale(), 1e-3);
    EXPECT_FALSE(l.inGameArea(c.viewport.x - 1, c.viewport.y + 5));
    EXPECT_TRUE(l.inGameArea(c.viewport.x + 1, c.viewport.y + 5));
  }
}

TEST(ScreenLayoutTest, SceneBoxesBecomePixelBoxes) {
  ScreenLayout l;
  l.resize(540, 960);
  const PixelRect r = l.toPixels(SceneRect{0, 890, 1080, 140});  // the top bar
  EXPECT_FLOAT_EQ(r.x, 0);
  EXPECT_FLOAT_EQ(r.y, 0);
  EXPECT_FLOAT_EQ(r.w, 540);
  EXPECT_FLOAT_EQ(r.h, 70);
}

// Latin letters are 1 wide, CJK characters 2, so widths are easy to count.
float Width(const std::string& s) {
  float w = 0;
  for (const std::string& ch : SplitCharacters(s)) w += ch.size() > 1 ? 2 : 1;
  return w;
}

TEST(TextWrapTest, BreaksAtSpacesBetweenCjkCharactersAndInsideTooLongWords) {
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
  } cases[] = {
      {"the red key opens", 9, {"the red", "key opens"}},
      {"short", 40, {"short"}},
      {"ようこそ世界", 6, {"ようこ", "そ世界"}},
      {"はい。いいえ", 6, {"はい。", "いいえ"}},              // the full stop stays with the line it ends
      {"열쇠가 필요해 보여", 12, {"열쇠가", "필요해 보여"}},  // Korean breaks between words
      {"abc 환영합니다", 8, {"abc", "환영합니", "다"}},       // and cuts only a word wider than the box
      {"あいう「え」", 8, {"あいう", "「え」"}},              // an opening bracket goes down with its word
      {"あいうえ〉お", 8, {"あいう", "え〉お"}},              // a closing bracket stays up with the word it closes
      {"書架（本棚）です", 12, {"書架（本棚）", "です"}},
      {"abcde\xcc\x81", 5, {"abcd", "e\xcc\x81"}},  // a combining accent stays with its letter
      {"ab\n\ncd", 9, {"ab", "", "cd"}},            // an empty line between two newlines is kept
      {"ab\n", 9, {"ab", ""}},
      {"abcdefghij", 4, {"abcd", "efgh", "ij"}},     // a word wider than the box is cut
      {"one\ntwo three", 20, {"one", "two three"}},  // newlines always break
      {"room 部屋", 8, {"room 部", "屋"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(WrapText(c.text, c.width, Width), c.lines);
  }
}

TEST(TextWrapTest, ErasesWholeCharacters) {
  std::string s = "a名前";
  EXPECT_TRUE(EraseLastCharacter(s));
  EXPECT_EQ(s, "a名");
  EXPECT_TRUE(EraseLastCharacter(s));
  EXPECT_TRUE(EraseLastCharacter(s));
  EXPECT_EQ(s, "");
  EXPECT_FALSE(EraseLastCharacter(s));
}

TEST(TextWrapTest, BackspaceRemovesWhatTheReaderSeesAsOneCharacter) {
  struct Case {
    const char* text;
    const char* after;
  } cases[] = {
      {"ok\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", "ok"},              // thumbs up with a skin tone
      {"x\xF0\x9F\x87\xAF\xF0\x9F\x87\xB5", "x"},                // a flag: two regional indicators
      {"cafe\xCC\x81", "caf"},                                   // e with a combining acute
      {"\xEA\xB0\x80\xE1\x84\x80\xE1\x85\xA1", "\xEA\xB0\x80"},  // a Hangul syllable of jamo
      {"a\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB", "a"},    // a joined emoji sequence
      {"ab\r\n", "ab"},
      {"\xFF", ""},  // a stray byte goes on its own
  };
  for (const Case& c : cases) {
    std::string s = c.text;
    EXPECT_TRUE(EraseLastCharacter(s));
    EXPECT_EQ(s, c.after) << c.text;
  }
}

TEST(DeviceLanguageTest, PosixLocalesBecomeLanguageTags) {
  const std::pair<const char*, const char*> cases[] = {
      {"ja_JP.UTF-8", "ja-JP"},
      {"zh_TW", "zh-TW"},
      {"ko_KR.eucKR", "ko-KR"},
      {"en_US.UTF-8@euro", "en-US"},
      {"C", ""},
      {"POSIX", ""},
      {"", ""},
      {"de", "de"},
  };
  for (auto [posix, tag] : cases) EXPECT_EQ(LanguageTagFromPosix(posix), tag) << posix;
}

}  // namespace
}  // namespace er
