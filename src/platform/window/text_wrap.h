// Line breaking of label texts in every script the game is written in, and the UTF-8 editing an input field needs.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace er {

// Splits text into lines no wider than maxWidth as `measure` reports widths. Lines break where the Unicode
// line-breaking rules allow (spaces, between CJK characters; never after an opening bracket, before a closing
// one or inside a grapheme), at every newline, and inside a word only when the word alone is too wide.
// Korean words stay whole, as Korean is set. `lang` ("ja", "zh", "ko", "en") tunes the rules, "" for none.
std::vector<std::string> WrapText(const std::string& text, float maxWidth,
                                  const std::function<float(const std::string&)>& measure,
                                  const std::string& lang = "");

// Removes the last grapheme (what a reader sees as one character: 👍🏽, e with its accent, a flag);
// false when the text was empty.
bool EraseLastCharacter(std::string& text);

// The grapheme clusters of a UTF-8 text.
std::vector<std::string> SplitGraphemes(const std::string& text);

// Code points of a UTF-8 text; malformed bytes count as one character each.
std::vector<std::string> SplitCharacters(const std::string& text);

}  // namespace er
