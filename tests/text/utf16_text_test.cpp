// Counting and cutting in UTF-16 code units, never inside a character.
#include "text/utf16_text.h"

#include <gtest/gtest.h>

namespace er {
namespace {

// Checks code-unit length, prefix cutting and the space test on strings whose bytes, characters
// and UTF-16 units differ in number.
TEST(Utf16Text, LengthCountsCodeUnits) {
  const struct {
    const char* text;
    std::size_t units;
  } cases[] = {{"", 0},
               {"abc", 3},
               {"日本語", 3},
               {"a😀b", 4},
               {"🍰🍰", 4},
               {"\xff"
                "a",
                2}};
  // The stray byte \xff counts as one unit, so together with the "a" it makes 2.
  for (const auto& c : cases) EXPECT_EQ(Utf16Length(c.text), c.units) << c.text;
}

TEST(Utf16Text, APrefixNeverHoldsHalfACharacter) {
  const std::string t = "a😀b";
  // The emoji takes units 2 and 3, so n = 2 falls back to "a"; n = 5 exceeds the 4 units and gives
  // the whole text.
  const char* want[] = {"", "a", "a", "a😀", "a😀b", "a😀b"};
  for (std::size_t n = 0; n < 6; ++n) EXPECT_EQ(Utf16Prefix(t, n), want[n]) << n;
  EXPECT_EQ(Utf16Prefix("日本語", 2), "日本");
}

TEST(Utf16Text, UnicodeSpaceIncludesTheIdeographicSpace) {
  EXPECT_TRUE(IsUnicodeSpace(U' '));
  EXPECT_TRUE(IsUnicodeSpace(U'\u3000'));
  EXPECT_TRUE(IsUnicodeSpace(U'\u00a0'));
  EXPECT_FALSE(IsUnicodeSpace(U'a'));
}

}  // namespace
}  // namespace er
