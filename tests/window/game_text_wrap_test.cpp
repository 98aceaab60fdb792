// Every text of the game's tables, in all four languages, broken at several box widths: the rules readers notice.
#include <gtest/gtest.h>
#include <utf8proc.h>

#include <filesystem>
#include <set>

#include "platform/text_table.h"
#include "platform/window/text_wrap.h"

namespace er {
namespace {

std::uint32_t FirstCodePoint(const std::string& s) {
  utf8proc_int32_t c = 0;
  utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(s.data()), utf8proc_ssize_t(s.size()), &c);
  return std::uint32_t(c);
}

std::uint32_t LastCodePoint(const std::string& s) {
  const std::vector<std::string> cs = SplitCharacters(s);
  return cs.empty() ? 0 : FirstCodePoint(cs.back());
}

// East Asian wide characters 2, the rest 1: widths like a real font's, easy to count.
float Width(const std::string& s) {
  float w = 0;
  for (const std::string& ch : SplitCharacters(s)) w += ch.size() >= 3 ? 2 : 1;
  return w;
}

// Brackets that may not end a line, and marks that may not start one.
const std::set<std::uint32_t> kOpening = {'(', '[', 0x300C, 0x300E, 0x3008, 0x300A, 0xFF08, 0x3010, 0x201C, 0x2018};
const std::set<std::uint32_t> kClosing = {')',    ']',    0x300D, 0x300F, 0x3009, 0x300B, 0xFF09, 0x3011, 0x3001,
                                          0x3002, 0xFF0C, 0xFF01, 0xFF1F, '.',    ',',    '!',    '?'};

std::string WithoutBreaks(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != ' ' && c != '\n' && c != '\r' && c != '\t') out += c;
  return out;
}

TEST(GameTextWrapTest, EveryTableTextBreaksByTheRulesInEveryLanguage) {
  // The catalogues as the game reads them, compiled from the translators' PO files.
  const std::filesystem::path root = TextTable::CatalogueFolder(std::string(ER_SOURCE_DIR) + "/data");
  const std::pair<const char*, const char*> langs[] = {{"en", "en"}, {"ja", "ja"}, {"zh_TW", "zh"}, {"ko", "ko"}};
  int texts = 0, brokenLines = 0;
  std::set<std::string> languagesSeen;
  for (auto [folder, lang] : langs) {
    for (const auto& file : std::filesystem::directory_iterator(root / folder)) {
      if (file.path().extension() != ".mo") continue;
      const TextTable t = TextTable::readFile(file.path().string(), file.path().stem().string(), folder);
      ASSERT_TRUE(t.found()) << file.path();
      for (const std::string& key : t.keys()) {
        const std::string text = t.GetEntry(key);
        if (text.empty()) continue;
        ++texts;
        languagesSeen.insert(folder);
        for (float width : {14.f, 21.f, 30.f, 44.f}) {
          const std::vector<std::string> lines = WrapText(text, width, Width, lang);
          SCOPED_TRACE(std::string(folder) + "/" + t.name() + " " + key + " at " + std::to_string(int(width)));
          std::string joined;
          for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& l = lines[i];
            joined += l;
            if (l.empty()) continue;
            ++brokenLines;
            // Only a single grapheme wider than the box may overflow it.
            if (SplitGraphemes(l).size() > 1) {
              EXPECT_LE(Width(l), width) << l;
            }
            if (i + 1 < lines.size() && !lines[i + 1].empty()) {
              EXPECT_FALSE(kOpening.count(LastCodePoint(l))) << "line ends with an opening bracket: " << l;
              EXPECT_FALSE(kClosing.count(FirstCodePoint(lines[i + 1])))
                  << "line starts with a closing mark: " << lines[i + 1];
              const auto cat = utf8proc_category(utf8proc_int32_t(FirstCodePoint(lines[i + 1])));
              EXPECT_FALSE(cat == UTF8PROC_CATEGORY_MN || cat == UTF8PROC_CATEGORY_ME)
                  << "a combining mark starts a line";
            }
          }
          // Nothing is lost or added but the spaces and newlines where lines break.
          EXPECT_EQ(WithoutBreaks(joined), WithoutBreaks(text));
        }
      }
    }
  }
  EXPECT_EQ(languagesSeen.size(), 4u);
  EXPECT_GT(texts, 400);
  EXPECT_GT(brokenLines, texts);
}

}  // namespace
}  // namespace er
