// The text tables against each other, and the tables and remarks the scene data names.
#include <gtest/gtest.h>

#include <filesystem>

#include "check/checker.h"
#include "check/text_checks.h"
#include "platform/temp_folder.h"
#include "platform/text_table.h"
#include "support/catalogue.h"
#include "support/game_test.h"

namespace er {
namespace {

// A catalogue with its header and the given entries (key, text).
std::string Po(const std::vector<std::pair<std::string, std::string>>& entries) {
  // The entry with the empty msgid is the header of a PO file; its charset tells readers that the
  // Japanese, Chinese and Korean texts below are UTF-8.
  std::string s = "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n";
  // The key goes into msgctxt, and msgid is a separate source text: {"Houki", "Broom"} gives
  // msgctxt "Houki", msgid "Houki source", msgstr "Broom". Nothing is escaped, so a key or text
  // holding a quote or a backslash would produce a malformed entry.
  for (auto& [k, v] : entries) s += "\nmsgctxt \"" + k + "\"\nmsgid \"" + k + " source\"\nmsgstr \"" + v + "\"\n";
  return s;
}

class TextTablesCheck : public testing::GameTest {};

TEST_F(TextTablesCheck, ReportsWhatALanguageLacksByFileAndKey) {
  test::TempFolder dir;
  namespace fs = std::filesystem;
  // The written and the compiled tables live in separate trees, so a finding can be traced to the
  // PO file a translator edits or to the catalogue that is loaded.
  const fs::path source = fs::path(dir.path()) / "source", built = fs::path(dir.path()) / "built";
  for (const char* lang : {"en", "ja", "zh_TW", "ko"}) fs::create_directories(source / lang);
  // Each language plays one part: en is complete, ja lacks Jougi altogether, zh_TW has the entry
  // with an empty text, and ko is complete, so that the only thing wrong with it is the catalogue
  // spoilt below.
  const std::pair<const char*, std::string> tables[] = {
      {"en", Po({{"Houki", "Broom"}, {"Jougi", "Ruler"}})},
      {"ja", Po({{"Houki", "ほうき"}})},
      {"zh_TW", Po({{"Houki", "掃把"}, {"Jougi", ""}})},
      {"ko", Po({{"Houki", "빗자루"}, {"Jougi", "자"}})},
  };
  for (const auto& [lang, po] : tables) {
    test::WriteBytes((source / lang / "ItemTable.po").string(), po);
    testing::WriteCatalogue(built / lang / "ItemTable.mo", po);
  }
  // A catalogue spoilt after it was compiled.
  test::WriteBytes((built / "ko" / "ItemTable.mo").string(), "\xde\x12\x04\x95 and then nothing much");
  check::Report r;
  check::CheckTextTables(built.string(), r, source.string());
  EXPECT_TRUE(r.mentions({"source/ja/ItemTable.po", "msgctxt \"Jougi\"", "missing (en has it)"})) << r.text();
  // An empty msgstr is reported in other words than a missing entry, because the key is there and
  // only its text is lacking.
  EXPECT_TRUE(r.mentions({"source/zh_TW/ItemTable.po", "msgctxt \"Jougi\"", "no text of its own"})) << r.text();
  EXPECT_TRUE(r.mentions({"built/ko/ItemTable.mo: too short for a catalogue header"}))
      << "a spoilt catalogue is named\n"
      << r.text();
  // English has both entries filled in, so it must not be named as a culprit.
  EXPECT_FALSE(r.mentions({"en/ItemTable"})) << r.text();
}

TEST_F(TextTablesCheck, TheGamesOwnTablesAreCheckedAsCompiled) {
  const std::string data = std::string(ER_SOURCE_DIR) + "/data";
  check::Report r;
  // The catalogue folder is asked for rather than spelled out, so the test reads the compiled
  // tables from where TextTable places them.
  check::CheckTextTables(TextTable::CatalogueFolder(data), r, data + "/text");
  EXPECT_TRUE(r.clean()) << r.text();
  ASSERT_EQ(r.notes().size(), 1u);
  // Every table the translators write (one PO file each in English) is checked as compiled.
  int tables = 0;
  // The comparison adds 1 for a PO file and 0 for anything else. Counting the folder lets a new
  // table be added without editing the expected note.
  for (const auto& f : std::filesystem::directory_iterator(data + "/text/en")) tables += f.path().extension() == ".po";
  // A lower bound, so that a nearly empty folder cannot agree with an equally small count in the
  // note.
  EXPECT_GE(tables, 5);
  EXPECT_NE(r.notes().front().find("4 languages, " + std::to_string(tables) + " tables"), std::string::npos)
      << r.notes().front();
}

TEST_F(TextTablesCheck, SceneDataMustNameTablesAndRemarksThatExist) {
  check::CheckOptions opts;
  opts.dataDir = std::string(ER_SOURCE_DIR) + "/data";
  check::Report r;
  // Both fixture objects are well formed except for one name each: a misspelt table and a remark
  // that does not exist. The finding has to give the object, the component's field and the bad
  // value, which is what someone needs to find it in the scene data.
  check::CheckSceneText(R"({"objects": [
      {"name": "Name", "components": [{"type": "ShowItemName", "targetTableName": "ItemTabel"}]},
      {"name": "Spot", "components": [{"type": "TapMessageShow", "EnableCameraPositionName": "1_1", "MessageOverview": "Text_Nothing"}]}]})",
                        "Fixture.json", opts, r);
  EXPECT_TRUE(r.mentions({"object 'Name'", "ShowItemName.targetTableName", "\"ItemTabel\""})) << r.text();
  EXPECT_TRUE(r.mentions({"object 'Spot'", "TapMessageShow.MessageOverview", "\"Text_Nothing\""})) << r.text();
}

TEST_F(TextTablesCheck, NoTextFolderIsNoFinding) {
  check::Report r;
  // The source folder is left out here, so only the compiled side is named, and its absence must
  // not count as an error.
  check::CheckTextTables("/nonexistent/text", r);
  EXPECT_TRUE(r.clean());
}

}  // namespace
}  // namespace er
