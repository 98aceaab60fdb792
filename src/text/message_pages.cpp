// Page splitting with the standard regular expressions; the trim around separators is done by hand because
// the standard library's \s knows no Unicode white space.
#include "text/message_pages.h"

#include <regex>

#include "text/utf16_text.h"

namespace er {

namespace {

// Drops unescaped white space and '#' comments outside character classes, as the pattern option asks.
std::string withoutPatternSpace(const std::string& p) {
  std::string out;
  bool inClass = false;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const char c = p[i];
    if (c == '\\' && i + 1 < p.size()) {
      out += c;
      out += p[++i];
      continue;
    }
    if (inClass) {
      if (c == ']') inClass = false;
      out += c;
      continue;
    }
    if (c == '[') inClass = true;
    else if (c == '#') {
      while (i < p.size() && p[i] != '\n') ++i;
      continue;
    } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') continue;
    out += c;
  }
  return out;
}

// Start of the white space run that ends at byte `end`, not going before `floor`.
std::size_t spaceBefore(const std::string& s, std::size_t end, std::size_t floor) {
  std::size_t at = end;
  while (at > floor) {
    std::size_t start = at - 1;
    while (start > floor && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
    std::size_t n;
    if (!IsUnicodeSpace(DecodeUtf8(s, start, n)) || start + n != at) break;
    at = start;
  }
  return at;
}

std::size_t spaceAfter(const std::string& s, std::size_t at) {
  std::size_t n;
  while (at < s.size() && IsUnicodeSpace(DecodeUtf8(s, at, n))) at += n;
  return at;
}

}  // namespace

std::vector<std::string> SplitPages(const std::string& message, const std::string& separator) {
  std::vector<std::string> pages;
  auto keep = [&](std::string page) {
    if (!page.empty()) pages.push_back(std::move(page));
  };
  std::regex sep;
  const std::string pattern = withoutPatternSpace(separator);
  bool usable = !pattern.empty();
  if (usable) {
    try {
      sep = std::regex(pattern);
    } catch (const std::regex_error&) {
      usable = false;  // a separator that is no valid expression splits nothing
    }
  }
  std::size_t from = 0;
  if (usable) {
    for (auto it = std::sregex_iterator(message.begin(), message.end(), sep); it != std::sregex_iterator(); ++it) {
      const std::size_t at = std::size_t(it->position()), end = at + std::size_t(it->length());
      if (end == at || at < from) continue;  // empty matches split nothing
      keep(message.substr(from, spaceBefore(message, at, from) - from));
      from = spaceAfter(message, end);
    }
  }
  if (from < message.size()) keep(message.substr(from));
  return pages;
}

}  // namespace er
