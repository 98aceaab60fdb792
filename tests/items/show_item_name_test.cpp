// Item name labels: all fifteen from the table in the device's language, or none when a key is missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/progress_flags.h"
#include "platform/text_table.h"
#include "support/catalogue.h"
#include "support/game_test.h"

namespace er {
namespace {

namespace fs = std::filesystem;

// Writes throwaway gettext catalogues into a temporary folder, points TextTable at it and loads a
// scene whose labels all start as "scene". ShowItemName then either replaces the texts or leaves
// them, and the tests read them back. Tables are written and the device language is set before
// start(), since start() loads the scene and runs its first frames.
class ShowItemNameTest : public testing::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The process id keeps test processes running at the same time out of each other's folder.
    folder = fs::temp_directory_path() / ("er-itemtable-" + std::to_string(::getpid()));
    for (const char* lang : TextTable::kLanguages) fs::create_directories(folder / lang);
    TextTable::setFolder(folder.string());
  }
  void TearDown() override {
    // The folder setting is static and outlives the test, so it is reset before the files go.
    TextTable::setFolder("");
    GameTest::TearDown();
    fs::remove_all(folder);
  }
  // Writes the item table of one language, leaving out one key if asked.
  void writeTable(const std::string& lang, const std::string& prefix, const std::string& without = "") {
    std::ostringstream po;
    po << "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";
    for (auto name : kItemNames) {
      if (name == without) continue;
      po << "msgctxt \"" << name << "\"\nmsgid \"" << name << "\"\nmsgstr \"" << prefix << name << "\"\n\n";
    }
    testing::WriteCatalogue(folder / lang / "ItemTable.mo", po.str());
  }
  void start() {
    std::string objects =
        R"({"objects": [{"name": "LocalizationController", "components": [{"type": "LocalizationController"}]},
      {"name": "Names", "components": [{"type": "ShowItemName", "targetTableName": "ItemTable")";
    for (auto n : kItemNames) objects += ", \"O_" + std::string(n) + "\": \"Labels/" + std::string(n) + "\"";
    objects += R"(}]}, {"name": "Labels", "children": [)";
    for (std::size_t i = 0; i < kItemNames.size(); ++i)
      objects += std::string(i ? "," : "") + R"({"name": ")" + std::string(kItemNames[i]) + R"(", "label": "scene"})";
    objects += "]}]}";
    LoadSceneText(objects);
    Step(3);
  }
  std::string label(std::string_view item) { return Find("Labels/" + std::string(item))->label->text; }
  fs::path folder;
};

TEST_F(ShowItemNameTest, EveryLabelShowsItsNameInTheDeviceLanguage) {
  writeTable("en", "en:");
  writeTable("ko", "ko:");
  // A regional code, while the table lies under plain "ko"; the English table is there too, so a
  // wrong choice would show as "en:".
  engine().setDeviceLanguage("ko-KR");
  start();
  for (auto n : kItemNames) EXPECT_EQ(label(n), "ko:" + std::string(n));
}

TEST_F(ShowItemNameTest, ATableLackingOneKeyLeavesEveryLabelAsTheSceneGivesIt) {
  // Fourteen good entries remain, yet not one of them may reach its label.
  writeTable("en", "en:", "ExitKey");
  start();
  for (auto n : kItemNames) EXPECT_EQ(label(n), "scene") << n;
}

TEST_F(ShowItemNameTest, AMissingTableChangesNothing) {
  // The language folders exist but hold no ItemTable.mo.
  start();
  for (auto n : kItemNames) EXPECT_EQ(label(n), "scene") << n;
}

}  // namespace
}  // namespace er
