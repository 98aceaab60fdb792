// The text tables against each other, and the tables and remarks the scene data names.
#include <gtest/gtest.h>

#include <filesystem>

#include "check/checker.h"
#include "check/text_checks.h"
#include "platform/temp_folder.h"
#include "support/game_test.h"

namespace er {
namespace {

// A catalogue with its header and the given entries (key, text).
std::string Po(const std::vector<std::pair<std::string, std::string>>& entries) {
  std::string s = "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n";
  for (auto& [k, v] : entries) s += "\nmsgctxt \"" + k + "\"\nmsgid \"" + k + " source\"\nmsgstr \"" + v + "\"\n";
  return s;
}

class TextTablesCheck : public testing::GameTest {};

TEST_F(TextTablesCheck, ReportsWhatALanguageLacksByFileAndKey) {
  test::TempFolder dir;
  namespace fs = std::filesystem;
  for (const char* lang : {"en", "ja", "zh_TW", "ko"}) fs::create_directories(fs::path(dir.path()) / lang);
  test::WriteBytes(dir.file("en/ItemTable.po"), Po({{"Houki", "Broom"}, {"Jougi", "Ruler"}}));
  test::WriteBytes(dir.file("ja/ItemTable.po"), Po({{"Houki", "ほうき"}}));
  test::WriteBytes(dir.file("zh_TW/ItemTable.po"), Po({{"Houki", "掃把"}, {"Jougi", ""}}));
  test::WriteBytes(dir.file("ko/ItemTable.po"), Po({{"Houki", "빗자루"}, {"Jougi", "자"}}) + "\nmsgctxt \"Broken\nmsgid\n");
  check::Report r;
  check::CheckTextTables(dir.path(), r);
  EXPECT_TRUE(r.mentions({"ja/ItemTable.po", "msgctxt \"Jougi\"", "missing (en has it)"})) << r.text();
  EXPECT_TRUE(r.mentions({"zh_TW/ItemTable.po", "msgctxt \"Jougi\"", "no text of its own"})) << r.text();
  EXPECT_TRUE(r.mentions({"ko/ItemTable.po:"})) << "a malformed catalogue is reported at its line\n" << r.text();
  EXPECT_FALSE(r.mentions({"en/ItemTable.po"})) << r.text();
}

TEST_F(TextTablesCheck, SceneDataMustNameTablesAndRemarksThatExist) {
  check::CheckOptions opts;
  opts.dataDir = std::string(ER_SOURCE_DIR) + "/data";
  check::Report r;
  check::CheckSceneText(R"({"objects": [
      {"name": "Name", "components": [{"type": "ShowItemName", "targetTableName": "ItemTabel"}]},
      {"name": "Spot", "components": [{"type": "TapMessageShow", "EnableCameraPositionName": "1_1", "MessageOverview": "Text_Nothing"}]}]})",
                        "Fixture.json", opts, r);
  EXPECT_TRUE(r.mentions({"object 'Name'", "ShowItemName.targetTableName", "\"ItemTabel\""})) << r.text();
  EXPECT_TRUE(r.mentions({"object 'Spot'", "TapMessageShow.MessageOverview", "\"Text_Nothing\""})) << r.text();
}

TEST_F(TextTablesCheck, NoTextFolderIsNoFinding) {
  check::Report r;
  check::CheckTextTables("/nonexistent/text", r);
  EXPECT_TRUE(r.clean());
}

}  // namespace
}  // namespace er
