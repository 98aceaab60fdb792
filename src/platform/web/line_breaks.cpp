// Where a line may end, for the browser build: spaces, between CJK characters, never inside a grapheme,
// after an opening bracket or before a closing mark; Hangul stays whole as Korean is set.
#include <linebreak.h>
#include <utf8proc.h>

#include <string_view>
#include <vector>

namespace {

struct Char {
  utf8proc_int32_t c;
  size_t last;  // index of its last byte
};

bool IsHangul(utf8proc_int32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xAC00 && c <= 0xD7AF);
}

// Characters a line may not start with: closing brackets and quotes, stops, small kana, the long vowel mark.
bool NoBreakBefore(utf8proc_int32_t c) {
  static constexpr std::u32string_view kClosing =
      U"、。，．・：；！？）」』】〉》〕｝］’”ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々…‥,.!?:;%)]}";
  if (kClosing.find(char32_t(c)) != std::u32string_view::npos) return true;
  const auto cat = utf8proc_category(c);
  return cat == UTF8PROC_CATEGORY_PE || cat == UTF8PROC_CATEGORY_PF || cat == UTF8PROC_CATEGORY_ZS;
}

// Characters a line may not end with: opening brackets and quotes.
bool NoBreakAfter(utf8proc_int32_t c) {
  static constexpr std::u32string_view kOpening = U"「『（【〈《〔｛［‘“([{";
  if (kOpening.find(char32_t(c)) != std::u32string_view::npos) return true;
  const auto cat = utf8proc_category(c);
  return cat == UTF8PROC_CATEGORY_PS || cat == UTF8PROC_CATEGORY_PI;
}

bool Ideographic(utf8proc_int32_t c) { return !IsHangul(c) && utf8proc_charwidth(c) == 2; }

}  // namespace

extern "C" void init_linebreak(void) {}

extern "C" void set_linebreaks_utf8(const utf8_t* s, size_t len, const char*, char* brks) {
  std::vector<Char> chars;
  for (size_t i = 0; i < len;) {
    utf8proc_int32_t c = 0;
    utf8proc_ssize_t n = utf8proc_iterate(s + i, utf8proc_ssize_t(len - i), &c);
    if (n <= 0) {  // a malformed byte counts as one character
      n = 1;
      c = 0xFFFD;
    }
    for (utf8proc_ssize_t k = 0; k < n; ++k) brks[i + size_t(k)] = LINEBREAK_INSIDEACHAR;
    chars.push_back({c, i + size_t(n) - 1});
    i += size_t(n);
  }
  utf8proc_int32_t state = 0;
  for (size_t k = 0; k < chars.size(); ++k) {
    const utf8proc_int32_t c = chars[k].c;
    char b = LINEBREAK_NOBREAK;
    if (k + 1 == chars.size() || c == '\n' || c == 0x2028 || c == 0x2029) {
      b = LINEBREAK_MUSTBREAK;
    } else {
      const utf8proc_int32_t next = chars[k + 1].c;
      const bool grapheme = utf8proc_grapheme_break_stateful(c, next, &state);
      if (!grapheme || c == '\r' || NoBreakAfter(c) || NoBreakBefore(next)) b = LINEBREAK_NOBREAK;
      else if (utf8proc_category(c) == UTF8PROC_CATEGORY_ZS || c == '\t') b = LINEBREAK_ALLOWBREAK;
      else if (Ideographic(c) || Ideographic(next)) b = LINEBREAK_ALLOWBREAK;
    }
    brks[chars[k].last] = b;
  }
}
