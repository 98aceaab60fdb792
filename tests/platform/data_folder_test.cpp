// Where the player's folder lands for each combination of the desktop variables, and where a program finds the
// game's data and settings from its own folder.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/command_line.h"
#include "platform/data_folder.h"
#include "platform/prefs_store.h"
#include "platform/settings.h"
#include "temp_folder.h"

namespace er {
namespace {

// Sets or clears one variable for the life of the object, then puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value->c_str(), 1);
    else unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

struct FolderCase {
  const char* name;
  std::optional<std::string> xdg, home;
  std::string expected;  // "@pw" stands for the password database's home folder
};

class DataFolderCases : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DataFolderCases, FollowsTheVariables) {
  const FolderCase& c = GetParam();
  ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
  ScopedEnv home("HOME", c.home);
  std::string expected = c.expected;
  if (expected.rfind("@pw", 0) == 0) {
    const passwd* pw = getpwuid(getuid());
    ASSERT_NE(pw, nullptr);
    expected = pw->pw_dir + expected.substr(3);
  }
  EXPECT_EQ(DefaultDataFolder(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Variables, DataFolderCases,
    ::testing::Values(FolderCase{"XdgWins", "/data/x", "/home/p", "/data/x/eightrooms"},
                      FolderCase{"RelativeXdgIgnored", "rel/x", "/home/p", "/home/p/.local/share/eightrooms"},
                      FolderCase{"EmptyXdgIgnored", "", "/home/p", "/home/p/.local/share/eightrooms"},
                      FolderCase{"HomeOnly", std::nullopt, "/home/p", "/home/p/.local/share/eightrooms"},
                      FolderCase{"NoHomeUsesAccount", std::nullopt, std::nullopt, "@pw/.local/share/eightrooms"}),
    [](const auto& info) { return std::string(info.param.name); });

// A scratch tree with scenes at some of the places a program looks.
class GameFiles : public ::testing::Test {
 protected:
  std::string make(const std::string& rel) {
    const auto dir = std::filesystem::path(root_.path()) / rel;
    std::filesystem::create_directories(dir);
    return dir.string();
  }
  void scenes(const std::string& rel) { test::WriteBytes(make(rel + "/scenes") + "/TitleScene.json", "{}"); }
  std::string at(const std::string& rel) const { return root_.path() + "/" + rel; }
  test::TempFolder root_;
};

TEST_F(GameFiles, DataBesideTheProgramComesBeforeTheInstalledData) {
  make("opt/bin");
  EXPECT_EQ(FindGameData(at("opt/bin")), "") << "nothing holds scenes yet";
  scenes("opt/share/eightrooms");
  EXPECT_EQ(FindGameData(at("opt/bin")), at("opt/share/eightrooms"));
  EXPECT_EQ(FindGameData(at("opt/bin") + "/"), at("opt/share/eightrooms")) << "SDL's base path ends in a slash";
  scenes("opt/bin/data");
  EXPECT_EQ(FindGameData(at("opt/bin")), at("opt/bin/data"));
  EXPECT_EQ(FindGameData(""), "");
}

TEST_F(GameFiles, AFolderWithoutScenesIsNotTheData) {
  make("opt/bin/data/art");  // a stray data folder beside the program does not hide the installed one
  scenes("opt/share/eightrooms");
  EXPECT_EQ(FindGameData(at("opt/bin")), at("opt/share/eightrooms"));
}

TEST_F(GameFiles, ABuildFolderNamesTheSourcesData) {
  scenes("src/data");
  make("build/data/text");  // what the build makes there is not the game's data
  test::WriteBytes(at("build/data-folder.txt"), at("src/data") + "/../data\n");
  EXPECT_EQ(FindGameData(at("build")), at("src/data")) << "named by its real place";
  test::WriteBytes(at("build/data-folder.txt"), "src/data\n");
  EXPECT_EQ(FindGameData(at("build")), "") << "a relative name would depend on the working folder";
  scenes("build/data");
  test::WriteBytes(at("build/data-folder.txt"), at("src/data") + "\n");
  EXPECT_EQ(FindGameData(at("build")), at("build/data")) << "data beside the program still comes first";
}

TEST_F(GameFiles, InstalledSettingsFollowThePrefix) {
  make("root/usr/games");
  make("opt/bin");
  EXPECT_EQ(InstalledSettingsFile("/usr/games"), "/etc/eightrooms/settings.json");
  EXPECT_EQ(InstalledSettingsFile("/usr/bin/"), "/etc/eightrooms/settings.json");
  EXPECT_EQ(InstalledSettingsFile(at("root/usr/games")), at("root/etc/eightrooms/settings.json"));
  EXPECT_EQ(InstalledSettingsFile(at("opt/bin")), at("opt/etc/eightrooms/settings.json"));
}

TEST_F(GameFiles, SettingsBesideTheDataComeFirstThenTheInstalledOnes) {
  scenes("src/data");
  test::WriteBytes(make("src/config") + "/settings.json", "{}");
  EXPECT_EQ(Settings::DefaultFile(at("src/data")), at("src/data") + "/../config/settings.json");
  // With neither file the name beside the data is kept, so that the message names a real place to put one.
  scenes("opt/share/eightrooms");
  EXPECT_EQ(Settings::DefaultFile(at("opt/share/eightrooms")), at("opt/share/eightrooms") + "/../config/settings.json");
}

TEST(CommandLine, ParseCountTakesOnlyWholeNumbers) {
  struct Case {
    const char* text;
    bool ok;
    unsigned long long value;
  };
  for (const Case& c : {Case{"0", true, 0}, Case{"20000", true, 20000}, Case{"18446744073709551615", true, ~0ULL},
                        Case{"18446744073709551616", false, 0}, Case{"", false, 0}, Case{"-1", false, 0},
                        Case{"+5", false, 0}, Case{"12x", false, 0}, Case{" 7", false, 0}, Case{"1e3", false, 0}}) {
    unsigned long long v = 12345;
    EXPECT_EQ(cli::ParseCount(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

TEST(CommandLine, ANamedDataFolderIsUsedAsItIs) {
  EXPECT_EQ(cli::ResolveDataFolder("test", "/some/where"), "/some/where");
}

}  // namespace
}  // namespace er
