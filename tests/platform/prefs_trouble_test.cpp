// The file store when the player's phone gets in the way: batches, a store it may read but not write, a
// store locked by another program, a later version's file, something that is not a file, two first starts.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "platform/prefs_store.h"
#include "temp_folder.h"

namespace er {
namespace {

using test::ReadBytes;
using test::TempFolder;
using Map = std::map<std::string, int>;

// What a fresh connection finds on the disk (another process reading the file now).
Map OnDisk(const std::string& path) {
  Map out;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &s, nullptr) == SQLITE_OK)
      while (sqlite3_step(s) == SQLITE_ROW)
        out[reinterpret_cast<const char*>(sqlite3_column_text(s, 0))] = sqlite3_column_int(s, 1);
    else ADD_FAILURE() << "cannot read " << path << ": " << sqlite3_errmsg(db);
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
  return out;
}

void Exec(sqlite3* db, const char* sql) {
  char* err = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) ADD_FAILURE() << sql << ": " << err;
  sqlite3_free(err);
}

// Another program holding the file for itself until it lets go.
class ExclusiveHolder {
 public:
  explicit ExclusiveHolder(const std::string& path) {
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) ADD_FAILURE() << "cannot open " << path;
    Exec(db_, "PRAGMA locking_mode = EXCLUSIVE");
    Exec(db_, "BEGIN EXCLUSIVE");
  }
  ~ExclusiveHolder() { release(); }
  void release() {
    if (!db_) return;
    Exec(db_, "COMMIT");
    sqlite3_close(db_);
    db_ = nullptr;
  }

 private:
  sqlite3* db_ = nullptr;
};

// Writes a store with these values the way the game does, and closes it.
void Seed(const std::string& path, const Map& values) {
  SqlitePrefsStore s(path);
  s.beginBatch();
  for (auto& [k, v] : values) s.set(k, v);
  ASSERT_TRUE(s.endBatch());
}

const Map kGame = {{"isInitializeOnce", 1}, {"isGoingOnGame", 1}, {"getHouki", 1}, {"useHouki", 1}, {"getJougi", 1}};

TEST(PrefsBatch, NothingReachesTheDiskBeforeTheBatchEndsAndAllOfItThen) {
  for (bool file : {false, true}) {
    SCOPED_TRACE(file ? "file store" : "memory store");
    TempFolder dir;
    const std::string path = dir.file("prefs.db");
    std::unique_ptr<PrefsStore> store;
    if (file) store = std::make_unique<SqlitePrefsStore>(path);
    else store = std::make_unique<MemoryPrefsStore>();
    auto disk = [&] { return file ? OnDisk(path) : static_cast<MemoryPrefsStore&>(*store).committed(); };
    store->set("getHouki", 1);
    store->beginBatch();
    store->set("useHouki", 1);
    store->beginBatch();  // a nested batch commits with the outer one
    store->set("getJougi", 1);
    EXPECT_TRUE(store->endBatch());
    store->set("hasJougi", 1);
    EXPECT_EQ(store->GetInt("hasJougi", 0), 1) << "the session reads its own saves at once";
    EXPECT_EQ(disk(), (Map{{"getHouki", 1}}));
    EXPECT_TRUE(store->endBatch());
    EXPECT_EQ(disk(), (Map{{"getHouki", 1}, {"useHouki", 1}, {"getJougi", 1}, {"hasJougi", 1}}));
    // A new game inside a batch: the wipe and the three keys land together.
    store->beginBatch();
    store->deleteAll();
    store->set("isInitializeOnce", 1);
    EXPECT_EQ(disk().size(), 4u);
    EXPECT_TRUE(store->endBatch());
    EXPECT_EQ(disk(), (Map{{"isInitializeOnce", 1}}));
  }
}

// The read-only case itself, without test macros so it can run in a child without root's rights (root
// writes read-only files); "" when all is well, else what went wrong.
std::string ReadOnlyCase(const std::string& folder) {
  const std::string path = folder + "/prefs.db";
  ::chmod(path.c_str(), 0444);
  ::chmod(folder.c_str(), 0555);  // no log or index may be made beside it either
  std::string wrong;
  auto check = [&](bool ok, const char* what) {
    if (!ok) wrong += std::string(what) + "; ";
  };
  {
    SqlitePrefsStore store(path);
    check(store.all() == kGame, "the progress on the disk is not shown");
    check(store.health().readable, "not readable");
    check(!store.health().writable, "writable");
    check(store.health().reason == StoreHealth::Reason::ReadOnly, "the reason is not read-only");
    check(!store.set("hasJougi", 1), "a save was acknowledged");
    check(store.GetInt("hasJougi", 0) == 1, "the session lost the save");
    check(!store.retry(), "a retry was acknowledged");
    // The folder becomes writable again: the kept save lands at the next try.
    ::chmod(folder.c_str(), 0755);
    ::chmod(path.c_str(), 0644);
    check(store.retry(), "the retry after the folder came back failed");
    check(store.health().writable, "still not writable");
  }
  Map expected = kGame;
  expected["hasJougi"] = 1;
  check(OnDisk(path) == expected, "the kept save is not on the disk");
  return wrong;
}

TEST(PrefsTrouble, ReadOnlyFileIsReadAndSavesAreKeptForTheSession) {
  TempFolder dir;
  Seed(dir.file("prefs.db"), kGame);
  ::testing::internal::CaptureStderr();
  if (::geteuid() != 0) {
    EXPECT_EQ(ReadOnlyCase(dir.path()), "");
  } else {
    // As root, in a child that has given up root's rights over the folder.
    constexpr uid_t kNobody = 65534;
    for (auto& e : std::filesystem::recursive_directory_iterator(dir.path()))
      ASSERT_EQ(::chown(e.path().c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chown(dir.path().c_str(), kNobody, kNobody), 0);
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    pid_t pid = ::fork();
    if (pid == 0) {
      ::close(report[0]);
      std::string wrong =
          ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0 ? ReadOnlyCase(dir.path()) : "cannot drop root";
      if (::write(report[1], wrong.data(), wrong.size()) < 0) ::_exit(2);
      ::_exit(wrong.empty() ? 0 : 1);
    }
    ::close(report[1]);
    std::string wrong;
    char buf[512];
    for (ssize_t n; (n = ::read(report[0], buf, sizeof buf)) > 0;) wrong.append(buf, size_t(n));
    ::close(report[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(wrong, "");
    ::chmod(dir.path().c_str(), 0755);
  }
  ::testing::internal::GetCapturedStderr();
}

TEST(PrefsTrouble, StoreLockedAtStartIsNotReadAsEmptyAndIsReadOnceFree) {
  TempFolder dir;
  const std::string path = dir.file("prefs.db");
  Seed(path, kGame);
  ExclusiveHolder other(path);
  ::testing::internal::CaptureStderr();
  SqlitePrefsStore store(path);
  EXPECT_FALSE(store.health().readable);
  EXPECT_EQ(store.health().reason, StoreHealth::Reason::Locked);
  EXPECT_TRUE(store.movedAside().empty()) << "a locked file is the player's game, not damage";
  EXPECT_FALSE(store.retry());
  other.release();
  EXPECT_TRUE(store.retry());
  ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(store.health().readable);
  EXPECT_EQ(store.all(), kGame);
}

TEST(PrefsTrouble, WipeMadeWhileUnreadableLandsOnlyAsAWholeNewGame) {
  // The player chose a new game over a store that could not be read: once it can be written, the new game
  // replaces the old one; saves made without a wipe would have been laid over it instead.
  TempFolder dir;
  const std::string path = dir.file("prefs.db");
  Seed(path, kGame);
  ExclusiveHolder other(path);
  ::testing::internal::CaptureStderr();
  SqlitePrefsStore store(path);
  store.beginBatch();
  store.deleteAll();
  store.set("isInitializeOnce", 1);
  store.set("isGoingOnGame", 1);
  store.set("isFirstGame", 1);
  EXPECT_FALSE(store.endBatch());
  EXPECT_EQ(store.all().size(), 3u);
  other.release();
  EXPECT_TRUE(store.retry());
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(OnDisk(path), (Map{{"isFirstGame", 1}, {"isGoingOnGame", 1}, {"isInitializeOnce", 1}}));
}

TEST(PrefsTrouble, LaterVersionIsReadButNeverChangedOrMoved) {
  TempFolder dir;
  const std::string path = dir.file("prefs.db");
  Seed(path, kGame);
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    Exec(db, "PRAGMA journal_mode = DELETE");
    Exec(db, "ALTER TABLE prefs ADD COLUMN written TEXT");
    Exec(db, "PRAGMA user_version = 7");
    sqlite3_close(db);
  }
  const std::string before = ReadBytes(path);
  ::testing::internal::CaptureStderr();
  {
    SqlitePrefsStore store(path);
    EXPECT_EQ(store.all(), kGame);
    EXPECT_TRUE(store.health().readable);
    EXPECT_FALSE(store.health().writable);
    EXPECT_EQ(store.health().reason, StoreHealth::Reason::NewerVersion);
    EXPECT_FALSE(store.set("hasJougi", 1));
    EXPECT_EQ(store.GetInt("hasJougi", 0), 1);
    EXPECT_FALSE(store.deleteAll());
    EXPECT_FALSE(store.retry());
  }
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(ReadBytes(path), before) << "a later version's file must stay exactly as it was";
  for (auto& e : std::filesystem::directory_iterator(dir.path()))
    EXPECT_EQ(e.path().filename().string().find(".broken"), std::string::npos) << e.path();
}

TEST(PrefsTrouble, LaterVersionWithoutOurTableIsRefusedAndLeftAlone) {
  TempFolder dir;
  const std::string path = dir.file("prefs.db");
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    Exec(db, "CREATE TABLE progress (slot INTEGER, data BLOB)");
    Exec(db, "PRAGMA user_version = 9");
    sqlite3_close(db);
  }
  const std::string before = ReadBytes(path);
  ::testing::internal::CaptureStderr();
  {
    SqlitePrefsStore store(path);
    EXPECT_FALSE(store.health().readable);
    EXPECT_EQ(store.health().reason, StoreHealth::Reason::NewerVersion);
    EXPECT_FALSE(store.set("isInitializeOnce", 1));
  }
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(ReadBytes(path), before);
}

TEST(PrefsTrouble, SomethingThatIsNotAFileIsRefusedWithoutWaiting) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
  };
  const Case cases[] = {
      {"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
      {"folder", [](const std::string& p) { std::filesystem::create_directory(p); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    const std::string path = dir.file("prefs.db");
    c.make(path);
    ::testing::internal::CaptureStderr();
    // Run in a child so a store that blocks on the FIFO fails the test instead of hanging it.
    pid_t pid = ::fork();
    if (pid == 0) {
      SqlitePrefsStore store(path);
      bool right = !store.health().readable && store.health().reason == StoreHealth::Reason::NotAFile &&
                   store.movedAside().empty() && !store.set("isInitializeOnce", 1);
      ::_exit(right ? 0 : 1);
    }
    int status = -1;
    for (int waited = 0; waited < 100 && ::waitpid(pid, &status, WNOHANG) == 0; ++waited) ::usleep(50'000);
    if (::waitpid(pid, &status, WNOHANG) == 0) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      ADD_FAILURE() << "opening the store hung for 5 s";
    } else {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(path))) << "it must be left where it is";
  }
}

TEST(PrefsTrouble, TwoFirstStartsAtOnceKeepTheWinnersGame) {
  // Processes race to set up one new file; each must open it cleanly, none may set it aside, and every
  // save each acknowledged must be there.
  constexpr int kRuns = 20, kRacers = 4;
  int setAside = 0, failed = 0;
  for (int run = 0; run < kRuns; ++run) {
    TempFolder dir;
    const std::string path = dir.file("prefs.db");
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    std::vector<pid_t> pids;
    for (int r = 0; r < kRacers; ++r) {
      pid_t pid = ::fork();
      if (pid == 0) {
        ::close(go[1]);
        char c;
        if (::read(go[0], &c, 1) != 0) ::_exit(9);  // all start when the pipe closes
        // What a racer logs is expected noise; its exit code says how it fared.
        if (!::freopen("/dev/null", "w", stderr)) ::_exit(8);
        SqlitePrefsStore store(path);
        if (!store.movedAside().empty()) ::_exit(2);
        if (!store.ok() || !store.set("racer" + std::to_string(r), 1)) ::_exit(3);
        ::_exit(0);
      }
      pids.push_back(pid);
    }
    ::close(go[0]);
    ::close(go[1]);
    for (pid_t pid : pids) {
      int status = 0;
      ::waitpid(pid, &status, 0);
      const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 99;
      setAside += code == 2;
      failed += code != 0;
    }
    const Map disk = OnDisk(path);
    EXPECT_EQ(disk.size(), size_t(kRacers)) << "run " << run;
  }
  EXPECT_EQ(setAside, 0);
  EXPECT_EQ(failed, 0);
}

}  // namespace
}  // namespace er
