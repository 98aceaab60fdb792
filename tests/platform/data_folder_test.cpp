// Where the data folder lands for each combination of the desktop variables.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/prefs_store.h"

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

}  // namespace
}  // namespace er
