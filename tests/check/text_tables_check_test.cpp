// The text tables against each other: keys lacking or empty in a language are reported by file and key.
#include <gtest/gtest.h>

#include <filesystem>

#include "check/text_checks.h"
#include "platform/temp_folder.h"

namespace er {
namespace {

TEST(TextTablesCheck, ReadsKeysWithContinuedAndEscapedTexts) {
  auto e = check::ReadPoEntries(
      "msgid \"\"\nmsgstr \"Language: en\\n\"\n\n"
      "#: remark\nmsgctxt \"Text_Houki\"\nmsgid \"\"\n\"A broom \\\"here\\\".\"\nmsgstr \"\"\n\"A broom \"\n\"\\\"here\\\".\"\n\n"
      "msgctxt \"Empty\"\nmsgid \"x\"\nmsgstr \"\"\n");
  EXPECT_EQ(e, (std::map<std::string, std::string>{{"Text_Houki", "A broom \"here\"."}, {"Empty", ""}}));
}

TEST(TextTablesCheck, ReportsAKeyMissingOrEmptyInOneLanguage) {
  test::TempFolder dir;
  namespace fs = std::filesystem;
  for (const char* lang : {"en", "ja"}) fs::create_directories(fs::path(dir.path()) / lang);
  test::WriteBytes(dir.file("en/ItemTable.po"), "msgctxt \"Houki\"\nmsgid \"\"\nmsgstr \"Broom\"\n\nmsgctxt \"Jougi\"\nmsgid \"\"\nmsgstr \"Ruler\"\n");
  test::WriteBytes(dir.file("ja/ItemTable.po"), "msgctxt \"Houki\"\nmsgid \"\"\nmsgstr \"\"\n");
  test::WriteBytes(dir.file("en/HintTable.po"), "msgctxt \"H2_1\"\nmsgid \"\"\nmsgstr \"Look\"\n");
  check::Report r;
  check::CheckTextTables(dir.path(), r);
  std::string all;
  for (auto& f : r.findings()) all += f.text() + "\n";
  EXPECT_TRUE(r.mentions({"ja/ItemTable.po", "msgctxt \"Jougi\"", "missing (en has it)"})) << all;
  EXPECT_TRUE(r.mentions({"ja/ItemTable.po", "msgctxt \"Houki\"", "has no text"})) << all;
  EXPECT_TRUE(r.mentions({"ja/HintTable.po", "the table is missing"})) << all;
  EXPECT_EQ(r.findings().size(), 3u) << all;
}

TEST(TextTablesCheck, NoTextFolderIsNoFinding) {
  check::Report r;
  check::CheckTextTables("/nonexistent/text", r);
  EXPECT_TRUE(r.clean());
}

}  // namespace
}  // namespace er
