// A real restart: the simulator's process dies half-way through an opening and starts again on the same store.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "locks_fixture.h"
#include "platform/prefs_store.h"

namespace er {
namespace {

namespace fs = std::filesystem;

// Runs the simulator as a child process on a prepared store and splits its output at the restart
// line: the first part must show a begun but unfinished opening, the second must show neither
// sound nor save.
TEST(RestartProcessTest, AnOpeningCutShortComesBackOpenAndSilent) {
  // The process id keeps test runs in parallel from sharing a store.
  const fs::path store = fs::temp_directory_path() / ("locks-restart-" + std::to_string(::getpid()) + ".db");
  {
    // The inner scope destroys this store object before the simulator opens the same file.
    SqlitePrefsStore prefs(store.string());
    ASSERT_TRUE(prefs.set("resetAircon", 1));
    ASSERT_TRUE(prefs.set("openBulletinBoard", 1));
  }
  const std::string cmd = std::string(ER_BINARY_DIR) + "/eightrooms-sim --store " + store.string() + " --data " +
                          testing::LocksFixtureDir() + " " + testing::LocksFixtureDir() +
                          "/restart_mid_opening.sim 2>&1";
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  char buf[4096];
  while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  // The output is read to its end first; a child blocked on a full pipe would never exit, and
  // pclose waits for that exit.
  const int status = pclose(p);
  // SQLite may leave side files next to the database. Removing a missing one is harmless, and
  // doing it before the output checks cleans up after failures too.
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(store.string() + suffix);

  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
  const auto restart = out.find("0.000 restart\n");
  ASSERT_NE(restart, std::string::npos) << out;
  const std::string before = out.substr(0, restart), after = out.substr(restart);
  EXPECT_NE(before.find(" se CorrectSound"), std::string::npos) << "the opening had begun";
  EXPECT_NE(before.find(" view 2_14"), std::string::npos);
  // In the OutdoorUnit opening view 2_14 comes at 2.8 s and this sound at 4.1 s, so the cut lies
  // between them.
  EXPECT_EQ(before.find(" se AirconOpenSound"), std::string::npos) << "and was cut short";

  std::istringstream lines(after);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_EQ(line.find(" se "), std::string::npos) << "no sound after the restart: " << line;
    EXPECT_EQ(line.find(" save "), std::string::npos) << "nothing saved after the restart: " << line;
  }
  EXPECT_NE(after.find("tap OutdoorUnit_3 ignored"), std::string::npos) << after;
}

}  // namespace
}  // namespace er
