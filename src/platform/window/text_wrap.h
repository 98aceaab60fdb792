// Word wrapping of label texts in Latin and CJK scripts, and the UTF-8 editing an input field needs.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace er {

// Splits text into lines no wider than maxWidth as `measure` reports widths. Lines break at spaces and
// between CJK characters (never before closing punctuation), at every newline, and inside a word only
// when the word alone is too wide.
std::vector<std::string> WrapText(const std::string& text, float maxWidth,
                                  const std::function<float(const std::string&)>& measure);

// Removes the last character (a whole UTF-8 sequence); false when the text was empty.
bool EraseLastCharacter(std::string& text);

// Code points of a UTF-8 text; malformed bytes count as one character each.
std::vector<std::string> SplitCharacters(const std::string& text);

}  // namespace er
