// Greedy line breaking over break units: a word with its trailing spaces, or one CJK character.
#include "platform/window/text_wrap.h"

#include <cstdint>

namespace er {

namespace {

std::size_t sequenceLength(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c >> 5) == 0x6) return 2;
  if ((c >> 4) == 0xE) return 3;
  if ((c >> 3) == 0x1E) return 4;
  return 1;
}

std::uint32_t codePoint(const std::string& ch) {
  const auto* b = reinterpret_cast<const unsigned char*>(ch.data());
  switch (ch.size()) {
    case 2: return ((b[0] & 0x1F) << 6) | (b[1] & 0x3F);
    case 3: return ((b[0] & 0x0F) << 12) | ((b[1] & 0x3F) << 6) | (b[2] & 0x3F);
    case 4: return ((b[0] & 0x07) << 18) | ((b[1] & 0x3F) << 12) | ((b[2] & 0x3F) << 6) | (b[3] & 0x3F);
    default: return b[0];
  }
}

// Scripts written without spaces between words: a line may break before or after any of their characters.
// Korean is written with spaces between words, so Hangul syllables break like Latin words.
bool breaksAnywhere(std::uint32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Closing marks stay with the character before them.
bool closing(std::uint32_t c) {
  switch (c) {
    case 0x3001: case 0x3002: case 0xFF0C: case 0xFF0E: case 0xFF01: case 0xFF1F: case 0x300D: case 0x300F:
    case 0xFF09: case 0x3011: case 0x30FC: case 0x2026: case '!': case '?': case '.': case ',': case ')':
      return true;
    default:
      return false;
  }
}

bool isSpace(const std::string& ch) { return ch == " " || ch == "\t"; }

std::string trimRight(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
  return s;
}

// Break units of one paragraph (no newlines in it).
std::vector<std::string> units(const std::string& para) {
  std::vector<std::string> out;
  std::string cur;
  bool curTrailingSpace = false;
  for (const std::string& ch : SplitCharacters(para)) {
    const std::uint32_t c = codePoint(ch);
    if (isSpace(ch)) {
      cur += ch;
      curTrailingSpace = true;
      continue;
    }
    if (closing(c) && !curTrailingSpace && !cur.empty()) {
      cur += ch;
      continue;
    }
    if (breaksAnywhere(c) || curTrailingSpace || (!cur.empty() && breaksAnywhere(codePoint(SplitCharacters(cur).back())))) {
      if (!cur.empty()) out.push_back(cur);
      cur = ch;
    } else {
      cur += ch;
    }
    curTrailingSpace = false;
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

}  // namespace

std::vector<std::string> SplitCharacters(const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = sequenceLength(static_cast<unsigned char>(text[i]));
    if (i + n > text.size()) n = 1;
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

bool EraseLastCharacter(std::string& text) {
  if (text.empty()) return false;
  text.erase(text.size() - SplitCharacters(text).back().size());
  return true;
}

std::vector<std::string> WrapText(const std::string& text, float maxWidth,
                                  const std::function<float(const std::string&)>& measure) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t nl = text.find('\n', start);
    const std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    std::string line;
    auto flush = [&] {
      lines.push_back(trimRight(line));
      line.clear();
    };
    for (const std::string& u : units(para)) {
      if (measure(trimRight(line + u)) <= maxWidth) {
        line += u;
        continue;
      }
      if (!line.empty()) flush();
      if (measure(trimRight(u)) <= maxWidth) {
        line = u;
        continue;
      }
      // A word wider than the box is cut where it overflows.
      for (const std::string& ch : SplitCharacters(u)) {
        if (!line.empty() && measure(trimRight(line + ch)) > maxWidth) flush();
        line += ch;
      }
    }
    flush();
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

}  // namespace er
