// Text tables: reading catalogues, what an entry shows and logs, and fetches delivered on the main loop.
#include "platform/text_table.h"

#include <thread>

#include "platform/component.h"
#include "support/game_test.h"

namespace er::testing {
namespace {

const std::string kFixtures = std::string(ER_SOURCE_DIR) + "/tests/platform/fixtures/text";

class TextTableTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    TextTable::setFolder(kFixtures);
    LoadSceneText(R"({"objects": [{"name": "Owner", "components": [{"type": "AudioSource"}]}]})");
  }
  Component& owner() { return *Find("Owner")->components().front(); }
  static TextTable read(const std::string& table, const std::string& lang) {
    return TextTable::readFile(TextTable::pathOf(table, lang), table, lang);
  }
};

TEST_F(TextTableTest, ReadsKeysSourcesAndTranslationsInFileOrder) {
  const TextTable en = read("Sample", "en");
  EXPECT_TRUE(en.found());
  EXPECT_EQ(en.keys(), (std::vector<std::string>{"Greeting", "Multiline", "Emoji", "Changed"}));
  EXPECT_EQ(en.Source("Changed"), "Old words");
  EXPECT_TRUE(en.problems().empty());
  const TextTable ja = read("Sample", "ja");
  EXPECT_TRUE(ja.Translated("Greeting"));
  EXPECT_FALSE(ja.Translated("Multiline"));  // empty translation
  EXPECT_FALSE(ja.Translated("Emoji"));      // fuzzy
  EXPECT_FALSE(read("Sample", "ko").found());
}

TEST_F(TextTableTest, ABrokenCatalogueReportsWhereItIsBroken) {
  const TextTable ko = read("Broken", "ko");
  ASSERT_FALSE(ko.problems().empty());
  EXPECT_NE(ko.problems().front().find("Broken.po:16: end-of-line within string"), std::string::npos) << ko.problems().front();
}

struct EntryCase {
  const char* lang;
  const char* key;
  std::string shown;
  std::string logged;  // "" when nothing is logged
};

TEST_F(TextTableTest, EntriesShowTheirTextAndLogWhatIsMissing) {
  const EntryCase cases[] = {
      {"en", "Greeting", "Hello", ""},
      {"en", "Multiline", "Line one\nLine two", ""},
      {"en", "Changed", "New words", ""},
      {"ja", "Greeting", "こんにちは", ""},
      {"zh_TW", "Multiline", "第一行\n第二行", ""},
      {"ja", "Multiline", "Line one\nLine two", "text table \"Sample\" (ja): entry \"Multiline\" not translated"},
      {"ja", "Emoji", "Cake 🍰", "text table \"Sample\" (ja): entry \"Emoji\" not translated (fuzzy)"},
      {"ja", "Missing", "", "text table \"Sample\" (ja): no entry \"Missing\""},
      {"ko", "Greeting", "", "text table \"Sample\" (ko): no entry \"Greeting\" (the table is missing)"},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(std::string(c.lang) + " " + c.key);
    engine().trace().clear();
    EXPECT_EQ(read("Sample", c.lang).GetEntry(c.key), c.shown);
    const auto logs = TraceTexts("log");
    if (c.logged.empty()) EXPECT_TRUE(logs.empty());
    else EXPECT_EQ(logs, std::vector<std::string>{c.logged});
  }
}

TEST_F(TextTableTest, AFetchArrivesOnTheMainLoopAfterTheConfiguredFrames) {
  const struct {
    int setting, frames;
  } cases[] = {{1, 1}, {5, 5}, {0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    TextTable::setDeliveryFrames(c.setting);
    const auto requested = engine().frameCount();
    std::uint64_t arrived = 0;
    std::string greeting;
    std::thread::id thread;
    TextTable::Fetch(owner(), "Sample", "ja", [&](const TextTable& t) {
      arrived = engine().frameCount();
      greeting = t.GetEntry("Greeting");
      thread = std::this_thread::get_id();
    });
    EXPECT_EQ(arrived, 0u) << "delivered inside the request";
    Step(c.frames - 1);
    EXPECT_EQ(arrived, 0u);
    Step();
    EXPECT_EQ(arrived, requested + std::uint64_t(c.frames));
    EXPECT_EQ(greeting, "こんにちは");
    EXPECT_EQ(thread, std::this_thread::get_id());
  }
}

TEST_F(TextTableTest, FetchesOfOneFrameAllArriveTogether) {
  std::vector<std::string> got;
  for (const char* lang : {"en", "ja", "zh_TW"})
    TextTable::Fetch(owner(), "Sample", lang, [&](const TextTable& t) { got.push_back(t.language() + "=" + t.GetEntry("Greeting")); });
  Step();
  EXPECT_EQ(got, (std::vector<std::string>{"en=Hello", "ja=こんにちは", "zh_TW=你好"}));
}

TEST_F(TextTableTest, NoContinuationForAnOwnerThatIsGone) {
  bool called = false;
  TextTable::Fetch(owner(), "Sample", "en", [&](const TextTable&) { called = true; });
  LoadSceneText(R"({"objects": [{"name": "Next"}]})", "NextScene");  // the scene changes before delivery
  Step(3);
  EXPECT_FALSE(called);
}

TEST_F(TextTableTest, AMissingTableArrivesEmptyAndIsLoggedWithItsPath) {
  bool found = true;
  TextTable::Fetch(owner(), "Nowhere", "ja", [&](const TextTable& t) { found = t.found(); });
  Step();
  EXPECT_FALSE(found);
  EXPECT_EQ(TraceTexts("log"), std::vector<std::string>{"text table \"Nowhere\" (ja) not found: " + kFixtures + "/ja/Nowhere.po"});
}

TEST_F(TextTableTest, WithoutALanguageControllerTheTablesAreEnglish) {
  EXPECT_EQ(TextTable::selectedLanguage(), "en");
  std::string lang;
  TextTable::Fetch(owner(), "Sample", [&](const TextTable& t) { lang = t.language(); });
  Step();
  EXPECT_EQ(lang, "en");
}

}  // namespace
}  // namespace er::testing
