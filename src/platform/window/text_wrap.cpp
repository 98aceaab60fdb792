// Greedy line breaking over the break opportunities of libunibreak (UAX #14), grapheme clusters from utf8proc.
#include "platform/window/text_wrap.h"

#include <linebreak.h>
#include <utf8proc.h>

#include <cstdint>
#include <mutex>

namespace er {

namespace {

std::size_t sequenceLength(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c >> 5) == 0x6) return 2;
  if ((c >> 4) == 0xE) return 3;
  if ((c >> 3) == 0x1E) return 4;
  return 1;
}

// Hangul syllables and jamo: Korean is set with spaces between words, and a word is kept whole on its line.
bool hangul(std::uint32_t c) {
  return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F);
}

struct CodePoint {
  std::size_t at, len;
  std::uint32_t c;
};

// The code points of a text; a malformed byte stands for itself.
std::vector<CodePoint> codePoints(const std::string& s) {
  std::vector<CodePoint> out;
  const auto* b = reinterpret_cast<const utf8proc_uint8_t*>(s.data());
  for (std::size_t i = 0; i < s.size();) {
    utf8proc_int32_t c = 0;
    utf8proc_ssize_t n = utf8proc_iterate(b + i, utf8proc_ssize_t(s.size() - i), &c);
    if (n <= 0) {
      n = 1;
      c = b[i];
    }
    out.push_back({i, std::size_t(n), std::uint32_t(c)});
    i += std::size_t(n);
  }
  return out;
}

// Byte offsets where a grapheme cluster ends (the last is the text's size).
std::vector<std::size_t> graphemeEnds(const std::string& s) {
  std::vector<std::size_t> ends;
  const std::vector<CodePoint> cps = codePoints(s);
  utf8proc_int32_t state = 0;
  for (std::size_t k = 0; k < cps.size(); ++k) {
    const bool last = k + 1 == cps.size();
    if (last || utf8proc_grapheme_break_stateful(utf8proc_int32_t(cps[k].c), utf8proc_int32_t(cps[k + 1].c), &state))
      ends.push_back(cps[k].at + cps[k].len);
  }
  return ends;
}

// One piece between two break opportunities; `hard` when a newline ends it (the newline is not kept).
struct Piece {
  std::string text;
  bool hard = false;
};

std::vector<Piece> pieces(const std::string& text, const std::string& lang, bool wholeKoreanWords) {
  static std::once_flag once;
  std::call_once(once, init_linebreak);
  std::vector<char> brks(text.size());
  set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(text.data()), text.size(), lang.empty() ? nullptr : lang.c_str(),
                      brks.data());
  const std::vector<CodePoint> cps = codePoints(text);
  std::vector<Piece> out;
  std::size_t start = 0;
  for (std::size_t k = 0; k < cps.size(); ++k) {
    const std::size_t end = cps[k].at + cps[k].len;
    const char b = brks[end - 1];
    const bool last = k + 1 == cps.size();
    bool allow = b == LINEBREAK_ALLOWBREAK;
    if (allow && wholeKoreanWords && !last && hangul(cps[k].c) && hangul(cps[k + 1].c)) allow = false;
    const bool must = b == LINEBREAK_MUSTBREAK && !last;
    if (!allow && !must && !last) continue;
    Piece p{text.substr(start, end - start), must || (last && (cps[k].c == '\n'))};
    // A mandatory break keeps none of its line-ending characters.
    while (p.hard && !p.text.empty() && (p.text.back() == '\n' || p.text.back() == '\r')) p.text.pop_back();
    out.push_back(std::move(p));
    start = end;
  }
  return out;
}

std::string trimRight(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
  return s;
}

// Lays pieces onto lines greedily. A piece too wide for a line of its own is cut: a Korean word where the rules
// allow between its syllables, anything else between graphemes.
class Lines {
 public:
  Lines(float maxWidth, const std::function<float(const std::string&)>& measure, const std::string& lang)
      : max_(maxWidth), measure_(measure), lang_(lang) {}

  void add(const std::string& piece, bool mayCutAtRules) {
    if (fits(line_ + piece)) {
      line_ += piece;
      open_ = true;
      return;
    }
    if (!line_.empty()) flush();
    open_ = true;
    if (fits(piece)) {
      line_ = piece;
      return;
    }
    if (mayCutAtRules) {
      const std::vector<Piece> inner = pieces(piece, lang_, false);
      if (inner.size() > 1) {
        for (const Piece& p : inner) add(p.text, false);
        return;
      }
    }
    for (const std::string& g : SplitGraphemes(piece)) {
      if (!line_.empty() && !fits(line_ + g)) flush();
      line_ += g;
    }
    open_ = true;
  }
  void hardBreak() {
    flush();
    open_ = true;  // the text goes on after the newline, even if only with an empty line
  }
  std::vector<std::string> finish() {
    if (open_ || lines_.empty()) flush();
    return std::move(lines_);
  }

 private:
  bool fits(const std::string& s) const { return measure_(trimRight(s)) <= max_; }
  void flush() {
    lines_.push_back(trimRight(line_));
    line_.clear();
    open_ = false;
  }
  float max_;
  const std::function<float(const std::string&)>& measure_;
  const std::string& lang_;
  std::vector<std::string> lines_;
  std::string line_;
  bool open_ = false;  // a line has begun
};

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

std::vector<std::string> SplitGraphemes(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t end : graphemeEnds(text)) {
    out.push_back(text.substr(start, end - start));
    start = end;
  }
  return out;
}

bool EraseLastCharacter(std::string& text) {
  if (text.empty()) return false;
  const std::vector<std::size_t> ends = graphemeEnds(text);
  text.erase(ends.size() > 1 ? ends[ends.size() - 2] : 0);
  return true;
}

std::vector<std::string> WrapText(const std::string& text, float maxWidth,
                                  const std::function<float(const std::string&)>& measure, const std::string& lang) {
  Lines lines(maxWidth, measure, lang);
  for (const Piece& p : pieces(text, lang, true)) {
    lines.add(p.text, true);
    if (p.hard) lines.hardBreak();
  }
  return lines.finish();
}

}  // namespace er
