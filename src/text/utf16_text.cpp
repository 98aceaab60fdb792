// UTF-8 decoding just far enough to count UTF-16 code units and to cut between whole characters.
#include "text/utf16_text.h"

namespace er {

char32_t DecodeUtf8(const std::string& s, std::size_t at, std::size_t& bytes) {
  const auto b0 = static_cast<unsigned char>(s[at]);
  // The lead byte's high bits give the number of bytes that follow: 0xE3 starts with 1110, so two.
  // A lone continuation byte gives -1.
  int extra = b0 < 0x80 ? 0 : (b0 >> 5) == 0x6 ? 1 : (b0 >> 4) == 0xE ? 2 : (b0 >> 3) == 0x1E ? 3 : -1;
  if (extra < 0 || s.size() - at <= std::size_t(extra)) {  // a stray or cut-off byte
    bytes = 1;
    return b0;
  }
  // The shifted mask keeps the payload bits. For E3 81 82: 0xE3 & 0x0F is 3, then 0xC1, then
  // 0x3042.
  char32_t c = extra == 0 ? b0 : b0 & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    const auto b = static_cast<unsigned char>(s[at + std::size_t(i)]);
    // Only the lead byte is consumed, so a character that starts at the interrupting byte is still
    // decoded whole on the next call.
    if ((b & 0xC0) != 0x80) {
      bytes = 1;
      return b0;
    }
    c = (c << 6) | (b & 0x3F);
  }
  bytes = std::size_t(extra) + 1;
  return c;
}

namespace {
std::size_t unitsOf(char32_t c) { return c > 0xFFFF ? 2 : 1; }
}  // namespace

std::size_t Utf16Length(const std::string& utf8) {
  std::size_t units = 0;
  for (std::size_t i = 0, n; i < utf8.size(); i += n) units += unitsOf(DecodeUtf8(utf8, i, n));
  return units;
}

std::string Utf16Prefix(const std::string& utf8, std::size_t units) {
  std::size_t i = 0, used = 0, n;
  while (i < utf8.size()) {
    const std::size_t u = unitsOf(DecodeUtf8(utf8, i, n));
    // A letter and an emoji cut at 2 units: 1 + 2 exceeds 2, so only the letter is kept.
    if (used + u > units) break;
    used += u;
    i += n;
  }
  return utf8.substr(0, i);
}

bool IsUnicodeSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace er
