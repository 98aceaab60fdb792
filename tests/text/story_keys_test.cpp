// The game's own tables hold, in every language, a translated entry for every key the story code reads.
#include <gtest/gtest.h>

#include "platform/text_table.h"
#include "text/text_writer.h"
#include "text/text_writer_ending.h"
#include "text/text_writer_opening.h"

namespace er {
namespace {

TEST(StoryKeys, EveryKeyTheCodeReadsIsInEveryLanguage) {
  const std::string folder = TextTable::CatalogueFolder(std::string(ER_SOURCE_DIR) + "/data");
  const std::pair<const char*, std::vector<std::string>> tables[] = {{"Stage1_StageMessage", TextWriter::Keys()},
                                                                     {"OP1", TextWriterOpening::Keys()},
                                                                     {"ED", TextWriterEnding::Keys()}};
  EXPECT_EQ(tables[0].second.size(), 27u);  // "Speaker" and the remarks
  EXPECT_EQ(tables[1].second.size(), 7u);
  EXPECT_EQ(tables[2].second.size(), 19u);
  for (const auto& [name, keys] : tables)
    for (const char* lang : TextTable::kLanguages) {
      const TextTable t = TextTable::readFile(TextTable::PathIn(folder, name, lang), name, lang);
      ASSERT_TRUE(t.found()) << lang << "/" << name;
      EXPECT_TRUE(t.problems().empty()) << lang << "/" << name << ": " << t.problems().front();
      for (const std::string& k : keys) EXPECT_TRUE(t.Translated(k)) << lang << "/" << name << ": " << k;
    }
}

}  // namespace
}  // namespace er
