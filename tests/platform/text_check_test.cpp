// The completeness check lists every gap between the languages' catalogues, and nothing for a complete set.
#include "platform/text_table_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace er {
namespace {

// Compares the whole list of gaps, order included, for a fixture set with known faults; the other
// test builds a complete set and expects an empty list. The expected lines run table by table, and
// within a table in the order en, ja, zh_TW, ko.
TEST(TextCheck, ListsWhatEachLanguageLacks) {
  const std::string folder = std::string(ER_SOURCE_DIR) + "/tests/platform/fixtures/text";
  auto gaps = ListTextGaps(folder);
  // The broken catalogue's own complaint names its absolute path; keep only where it comes from.
  ASSERT_GE(gaps.size(), 4u);
  EXPECT_EQ(gaps[3].rfind("ko/Broken.po: ", 0), 0u) << gaps[3];
  EXPECT_NE(gaps[3].find("end-of-line within string"), std::string::npos) << gaps[3];
  // The complaint about ko/Broken.po follows the three missing lines of the same table, hence
  // index 3. It is checked by fragments and then removed so the rest can be compared exactly.
  gaps.erase(gaps.begin() + 3);
  const std::vector<std::string> want = {
      "en/Broken.po: missing (other languages have this table)",
      "ja/Broken.po: missing (other languages have this table)",
      "zh_TW/Broken.po: missing (other languages have this table)",
      "en/Sample.po: \"Changed\" text differs from its English source",
      "en/Sample.po: no entry \"Extra\"",
      "ja/Sample.po: \"Multiline\" not translated",
      "ja/Sample.po: \"Emoji\" not translated",
      "ja/Sample.po: \"Changed\" was translated from another English text",
      "zh_TW/Sample.po: no entry \"Extra\"",
      "ko/Sample.po: missing (other languages have this table)",
  };
  EXPECT_EQ(gaps, want);
}

TEST(TextCheck, ACompleteSetHasNoGaps) {
  const auto folder = std::filesystem::temp_directory_path() / ("er-textcheck-" + std::to_string(::getpid()));
  for (const char* lang : {"en", "ja", "zh_TW", "ko"}) {
    std::filesystem::create_directories(folder / lang);
    std::ofstream(folder / lang / "T.po") << "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                                          << "msgctxt \"K\"\nmsgid \"Hi\"\nmsgstr \"Hi " << lang << "\"\n";
  }
  // The loop gave English the text "Hi en", which would count as differing from its source "Hi".
  // Opening the file again empties it before the matching text is written.
  std::ofstream(folder / "en" / "T.po") << "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                                        << "msgctxt \"K\"\nmsgid \"Hi\"\nmsgstr \"Hi\"\n";
  EXPECT_EQ(ListTextGaps(folder.string()), std::vector<std::string>{});
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace er
