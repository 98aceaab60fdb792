// The two prefs stores against one table of cases, and how the file store treats files it cannot use.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <functional>
#include <memory>
#include <random>

#include "platform/prefs_store.h"
#include "temp_folder.h"

namespace er {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// A raw connection to a store file, to look at it and tamper with it behind the store's back.
class RawDb {
 public:
  // sqlite3_open creates a missing file, which the makers of bad databases below rely on to start
  // from nothing. A failed open is recorded as a test failure without stopping the test.
  explicit RawDb(const std::string& path) {
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) ADD_FAILURE() << "cannot open " << path;
  }
  ~RawDb() { sqlite3_close(db_); }
  sqlite3* handle() const { return db_; }
  void exec(const std::string& sql) {
    char* err = nullptr;
    // SQLite sets err only when a statement fails, and sqlite3_free accepts null, so the free
    // below runs on both paths.
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) ADD_FAILURE() << sql << ": " << err;
    sqlite3_free(err);
  }
  // The rows of a query, each row's columns joined by '|', rows joined by ';'.
  std::string query(const std::string& sql) {
    // Rows (a, 1) and (b, 2) come back as "a|1;b|2". SQL that does not prepare comes back as
    // "error: ..." text, so the caller's comparison fails with SQLite's reason in view.
    std::string out;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) != SQLITE_OK)
      return "error: " + std::string(sqlite3_errmsg(db_));
    while (sqlite3_step(s) == SQLITE_ROW) {
      if (!out.empty()) out += ";";
      for (int c = 0; c < sqlite3_column_count(s); ++c) {
        // SQLite returns a null pointer for a NULL column, and building a std::string from null is
        // undefined, so the word NULL stands in for it.
        const unsigned char* t = sqlite3_column_text(s, c);
        out += (c ? "|" : "") + std::string(t ? reinterpret_cast<const char*>(t) : "NULL");
      }
    }
    sqlite3_finalize(s);
    return out;
  }

 private:
  sqlite3* db_ = nullptr;
};

// ---- one table of cases, run against both stores ----

struct Op {
  enum Kind { kSet, kDeleteAll, kReopen } kind;
  std::string key;
  int value = 0;
};
Op Set(std::string key, int value) { return {Op::kSet, std::move(key), value}; }
// A whole step, ready to drop into a case's list; the enumerator Op::kDeleteAll is only its kind.
// kReopen below pairs up in the same way.
const Op kDeleteAll{Op::kDeleteAll, "", 0};
const Op kReopen{Op::kReopen, "", 0};

struct Case {
  // Becomes part of the generated test name, so it must be unique among the cases and hold only
  // letters, digits and underscores.
  std::string name;
  std::vector<Op> ops;
  std::map<std::string, int> expected;
};

const std::string kLongKey(100000, 'k');
// The explicit length of 10 carries the key past its NUL byte. Without it the string would end at
// "nul", which the odd-keys case stores as a separate key with its own value.
const std::string kNulKey("nul\0inside", 10);

// Each case starts from an empty store, applies its steps in order and lists everything the store
// must hold at the end; a key left out of the expected map must be absent.
std::vector<Case> Cases() {
  std::vector<Case> cases = {
      {"EmptyStoreHasNoKeys", {}, {}},
      {"SetIsRead", {Set("openChokeBox", 1)}, {{"openChokeBox", 1}}},
      {"OverwriteKeepsLast", {Set("hasPencil", 1), Set("hasPencil", 0), Set("hasPencil", 2)}, {{"hasPencil", 2}}},
      {"DeleteAllEmptiesThenWritesLand",
       {Set("getHouki", 1), Set("isShowH1_1", 1), kDeleteAll, Set("isFirstGame", 1)},
       {{"isFirstGame", 1}}},
      {"DeleteAllOnEmptyStore", {kDeleteAll}, {}},
      {"OddKeysAndExtremeValues",
       {Set("it's \"quoted\"", 1), Set("'); DROP TABLE prefs; --", INT_MIN), Set("鍵・열쇠・钥匙 🗝", INT_MAX),
        Set("", -1), Set(kLongKey, 3), Set(kNulKey, 4), Set("nul", 5), Set("openKey", 6), Set("OpenKey", 7),
        Set("line\nbreak\ttab", 8), Set("%s%n?1", 9)},
       {{"it's \"quoted\"", 1},
        {"'); DROP TABLE prefs; --", INT_MIN},
        {"鍵・열쇠・钥匙 🗝", INT_MAX},
        {"", -1},
        {kLongKey, 3},
        {kNulKey, 4},
        {"nul", 5},
        {"openKey", 6},
        {"OpenKey", 7},
        {"line\nbreak\ttab", 8},
        {"%s%n?1", 9}}},
      {"ReopenKeepsValues",
       {Set("isGoingOnGame", 1), Set("useHangaro", 0), Set(kNulKey, 2), kReopen},
       {{"isGoingOnGame", 1}, {"useHangaro", 0}, {kNulKey, 2}}},
      {"ReopenAfterDeleteAllStaysEmpty", {Set("openAltar", 1), kDeleteAll, kReopen}, {}},
      {"OverwriteAfterReopen", {Set("hasBattery", 1), kReopen, Set("hasBattery", 0), kReopen}, {{"hasBattery", 0}}},
  };
  Case many{"ManyKeysSurviveReopen", {}, {}};
  for (int i = 0; i < 500; ++i) {
    // The values cycle through 0, 1 and 2, so key 3 is stored as 0 and has to survive as a real
    // entry, not as a missing one.
    many.ops.push_back(Set("isShowA" + std::to_string(i) + "_1", i % 3));
    many.expected["isShowA" + std::to_string(i) + "_1"] = i % 3;
  }
  many.ops.push_back(kReopen);
  cases.push_back(many);
  return cases;
}

struct StoreKind {
  std::string name;
  // Opens the store at path; the memory store ignores the path and "reopening" keeps the same object.
  std::function<std::unique_ptr<PrefsStore>(const std::string&)> open;
  // When false, kReopen steps do nothing and the final check through a second open is skipped.
  bool durable;
};

const StoreKind kKinds[] = {
    {"Memory", [](const std::string&) { return std::make_unique<MemoryPrefsStore>(); }, false},
    {"Sqlite", [](const std::string& p) { return std::make_unique<SqlitePrefsStore>(p); }, true},
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to live in the type's own
// namespace. Without it, parameters would be printed as raw bytes.
void PrintTo(const StoreKind& k, std::ostream* os) { *os << k.name; }
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class PrefsStoreCases : public ::testing::TestWithParam<std::tuple<StoreKind, Case>> {};

// Checks the whole map first, which also catches extra keys, then reads each key through the
// single-key calls, which must agree with it.
void ExpectHolds(const PrefsStore& store, const std::map<std::string, int>& expected) {
  EXPECT_EQ(store.all(), expected);
  for (const auto& [key, value] : expected) {
    // Prints the key's length because one key is 100000 bytes long and another contains a NUL.
    EXPECT_EQ(store.get(key), value) << "key of " << key.size() << " bytes";
    // Flipping the lowest bit always gives a different number and cannot overflow: 2 becomes 3,
    // and INT_MAX becomes INT_MAX - 1, where adding 1 would overflow.
    EXPECT_EQ(store.GetInt(key, value ^ 1), value);  // a default that differs from the value
    EXPECT_TRUE(store.HasKey(key));
  }
  EXPECT_EQ(store.get("absentKey"), std::nullopt);
  // Two different defaults show that the caller's default is what comes back, not a fixed number.
  EXPECT_EQ(store.GetInt("absentKey", 0), 0);
  EXPECT_EQ(store.GetInt("absentKey", 7), 7);
  EXPECT_FALSE(store.HasKey("absentKey"));
}

TEST_P(PrefsStoreCases, EndsHoldingExactlyTheExpectedValues) {
  const auto& [kind, c] = GetParam();
  TempFolder dir;
  std::string path = dir.file("prefs.db");
  std::unique_ptr<PrefsStore> store = kind.open(path);
  for (const Op& op : c.ops) {
    switch (op.kind) {
      // A failed step ends the test here, since the expected values only make sense if every step
      // before them took effect.
      case Op::kSet: ASSERT_TRUE(store->set(op.key, op.value)); break;
      case Op::kDeleteAll: ASSERT_TRUE(store->deleteAll()); break;
      case Op::kReopen:
        if (kind.durable) {
          // The old store must be closed first. Assignment alone would run kind.open before
          // destroying the old object, leaving two stores open on the file for a moment.
          store.reset();
          store = kind.open(path);
        }
        break;
    }
  }
  ExpectHolds(*store, c.expected);
  if (kind.durable) {
    // What a second, independent open reads from the disk is what the first one caches.
    SqlitePrefsStore fromDisk(path);
    // An empty path means the file was accepted as it stood and not set aside as broken.
    EXPECT_TRUE(fromDisk.movedAside().empty());
    ExpectHolds(fromDisk, c.expected);
  }
}

// Combine pairs both kinds with all ten cases, giving twenty tests with names such as
// Sqlite_SetIsRead.
INSTANTIATE_TEST_SUITE_P(BothStores, PrefsStoreCases,
                         ::testing::Combine(::testing::ValuesIn(kKinds), ::testing::ValuesIn(Cases())),
                         [](const auto& info) {
                           return std::get<0>(info.param).name + "_" + std::get<1>(info.param).name;
                         });

// ---- the file itself ----

TEST(SqlitePrefsStore, CreatesFolderSchemaVersionAndTable) {
  TempFolder dir;
  // Neither a nor b exists yet, so the store has to create both levels.
  std::string path = dir.file("a/b/prefs.db");
  {
    SqlitePrefsStore store(path);
    ASSERT_TRUE(store.ok());
    EXPECT_EQ(store.path(), path);
    ASSERT_TRUE(store.set("openKeyBox", 1));
  }
  RawDb raw(path);
  EXPECT_EQ(raw.query("PRAGMA user_version"), std::to_string(SqlitePrefsStore::kSchemaVersion));
  // WAL mode is recorded in the database file itself, so a fresh connection reports what the store
  // chose.
  EXPECT_EQ(raw.query("PRAGMA journal_mode"), "wal");
  // The last column is the position within the primary key: 1 for key, 0 for a column outside it.
  EXPECT_EQ(raw.query("SELECT name, type, pk FROM pragma_table_info('prefs')"), "key|TEXT|1;value|INTEGER|0");
  EXPECT_EQ(raw.query("SELECT key, typeof(value), value FROM prefs"), "openKeyBox|integer|1");
}

TEST(SqlitePrefsStore, WriteThatCannotCommitIsKeptForTheSessionAndWrittenLater) {
  TempFolder dir;
  std::string path = dir.file("prefs.db");
  SqlitePrefsStore store(path);
  ASSERT_TRUE(store.set("openPalette", 1));
  {
    RawDb other(path);
    // In WAL mode this takes the write lock at once but still lets others read.
    other.exec("BEGIN EXCLUSIVE");  // another writer holds the file, so our commits fail
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(store.set("openPalette", 0));
    EXPECT_FALSE(store.set("getSponge", 1));
    ::testing::internal::GetCapturedStderr();
    // The session plays on with what the player did; the disk still has the last commit.
    EXPECT_EQ(store.all(), (std::map<std::string, int>{{"openPalette", 0}, {"getSponge", 1}}));
    EXPECT_TRUE(store.hasUnsaved());
    EXPECT_FALSE(store.health().writable);
    EXPECT_EQ(store.health().reason, StoreHealth::Reason::Locked);
    // Asked through the connection that holds the lock, which sees the last committed row and
    // neither of the two refused writes.
    EXPECT_EQ(other.query("SELECT key, value FROM prefs"), "openPalette|1");
    other.exec("ROLLBACK");
  }
  // With the lock released, one retry has to write both pending values, the overwrite and the new
  // key.
  EXPECT_TRUE(store.retry());
  EXPECT_FALSE(store.hasUnsaved());
  EXPECT_TRUE(store.health().writable);
  SqlitePrefsStore fromDisk(path);
  EXPECT_EQ(fromDisk.all(), (std::map<std::string, int>{{"openPalette", 0}, {"getSponge", 1}}));
}

TEST(SqlitePrefsStore, UnusableFolderGivesAnEmptyStoreThatRefusesWrites) {
  TempFolder dir;
  // A regular file sits where a parent folder is needed, so no folder can be created beneath it.
  WriteBytes(dir.file("plain"), "a file where a folder should be");
  ::testing::internal::CaptureStderr();
  SqlitePrefsStore store(dir.file("plain/sub/prefs.db"));
  // GoogleTest allows one stderr capture at a time, so the constructor's message is collected
  // before the next capture begins.
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(store.ok());
  EXPECT_FALSE(store.health().writable);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(store.set("openAltar", 1));
  EXPECT_TRUE(store.HasKey("openAltar")) << "the session keeps what could not be written";
  // The delete cannot reach the disk and reports failure, yet the session's own values are
  // cleared, as the empty map below shows.
  EXPECT_FALSE(store.deleteAll());
  ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(store.all().empty());
  EXPECT_NE(err.find("plain/sub"), std::string::npos) << err;
  EXPECT_EQ(ReadBytes(dir.file("plain")), "a file where a folder should be");
}

// ---- files that are not a usable store ----

// A valid store holding enough rows to span many pages, as raw bytes.
std::string ValidStoreBytes(const TempFolder& dir) {
  std::string path = dir.file("source.db");
  {
    // The inner scope closes the store before its bytes are read. Until the last connection
    // closes, recent rows may sit in the log beside the main file.
    SqlitePrefsStore store(path);
    for (int i = 0; i < 400; ++i) store.set("isShowH" + std::to_string(i) + std::string(60, '_'), 1);
  }
  return ReadBytes(path);
}

struct BadFile {
  std::string name;
  std::function<void(const TempFolder&, const std::string& path)> make;
};

const BadFile kBadFiles[] = {
    {"RandomBytes",
     [](const TempFolder&, const std::string& path) {
       // A fixed seed gives the same bytes on every run, so a failure can be repeated.
       std::mt19937 rng(1234);
       std::string bytes(8192, '\0');
       for (char& b : bytes) b = static_cast<char>(rng());
       WriteBytes(path, bytes);
     }},
    {"TruncatedStore",
     [](const TempFolder& dir, const std::string& path) {
       std::string bytes = ValidStoreBytes(dir);
       // The keys alone take about 27,900 bytes, so a smaller file means rows are missing from it.
       // A failed assertion only leaves this lambda, so the test checks HasFatalFailure after
       // calling it.
       ASSERT_GT(bytes.size(), 20000u);
       // The first half keeps the database header, so the file still looks like SQLite at its
       // start while later pages are gone.
       WriteBytes(path, bytes.substr(0, bytes.size() / 2));
     }},
    {"TextFile",
     [](const TempFolder&, const std::string& path) { WriteBytes(path, "isGoingOnGame=1\nopenChokeBox=1\n"); }},
    {"WrongTableShape",
     [](const TempFolder&, const std::string& path) {
       RawDb raw(path);
       // The table name and version number match the store's own, so only the columns can give
       // this file away.
       raw.exec("CREATE TABLE prefs (key TEXT, value TEXT, extra BLOB)");
       raw.exec("PRAGMA user_version = " + std::to_string(SqlitePrefsStore::kSchemaVersion));
     }},
    {"OtherProgramsDatabase",
     [](const TempFolder&, const std::string& path) {
       RawDb raw(path);
       // A sound database with no prefs table and its user_version left at the default of 0.
       raw.exec("CREATE TABLE photos (id INTEGER PRIMARY KEY, name TEXT)");
     }},
};

void PrintTo(const BadFile& f, std::ostream* os) { *os << f.name; }

// "<path>.broken-YYYYmmdd-HHMMSS": the file name says which file it was and when it was set aside.
bool IsSetAsideName(const std::string& name, const std::string& path) {
  const std::string prefix = path + ".broken-";
  const std::string shape = "dddddddd-dddddd";
  // The exact length is checked first, which keeps every index in the loop below within the name.
  if (name.size() != prefix.size() + shape.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
  for (size_t i = 0; i < shape.size(); ++i) {
    char c = name[prefix.size() + i];
    // A 'd' in the shape accepts any digit, and any other character must match itself, so the form
    // is checked but not whether it is a real date. The cast is there because isdigit is undefined
    // for negative char values.
    if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(c)) : c != shape[i]) return false;
  }
  return true;
}

class SqliteBadFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(SqliteBadFile, IsMovedAsideKeptAndReplacedByAnEmptyStore) {
  TempFolder dir;
  std::string path = dir.file("prefs.db");
  GetParam().make(dir, path);
  if (HasFatalFailure()) return;
  // Read before the store opens the path, as the reference for the set-aside copy.
  std::string original = ReadBytes(path);
  ASSERT_FALSE(original.empty());

  ::testing::internal::CaptureStderr();
  std::string movedTo;
  {
    SqlitePrefsStore store(path);
    // The capture ends before the first assertion, so an early return cannot leave stderr captured
    // for later tests.
    std::string err = ::testing::internal::GetCapturedStderr();
    movedTo = store.movedAside();
    ASSERT_TRUE(store.ok());
    EXPECT_TRUE(IsSetAsideName(movedTo, path)) << movedTo;
    EXPECT_TRUE(store.all().empty());
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    // The trailing space matters: the set-aside name also begins with path but continues with
    // ".broken-", so it cannot satisfy this check by itself.
    EXPECT_NE(err.find(path + " "), std::string::npos) << err;
    EXPECT_NE(err.find(movedTo), std::string::npos) << err;
    EXPECT_TRUE(store.set("isInitializeOnce", 1));
  }
  // Compared inside EXPECT_TRUE so that a mismatch does not dump kilobytes of binary into the test
  // output.
  EXPECT_TRUE(ReadBytes(movedTo) == original) << "the set-aside copy differs from the file as it was";
  SqlitePrefsStore reopened(path);
  EXPECT_TRUE(reopened.movedAside().empty());
  EXPECT_EQ(reopened.all(), (std::map<std::string, int>{{"isInitializeOnce", 1}}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SqliteBadFile, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return info.param.name; });

// Each maker leaves a broken main file with a log and an index beside it.
const BadFile kBrokenWithCompanions[] = {
    {"TextFile",
     [](const TempFolder&, const std::string& path) {
       WriteBytes(path, "not a database");
       WriteBytes(path + "-wal", "wal bytes");
       WriteBytes(path + "-shm", "shm bytes");
     }},
    {"TruncatedStoreWithLiveLog",
     [](const TempFolder& dir, const std::string& path) {
       std::string bytes = ValidStoreBytes(dir);
       WriteBytes(path, bytes);
       {
         RawDb raw(path);  // a writer that died with its last commit still in the log
         // Turning off automatic checkpoints, and below the checkpoint on close, keeps the
         // inserted row in the -wal file when this connection goes away.
         raw.exec("PRAGMA wal_autocheckpoint = 0");
         raw.exec("INSERT INTO prefs VALUES ('openJunkBox', 1)");
         sqlite3_db_config(raw.handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
       }
       // Cut only after the writer has closed, so the log is complete while the main file has lost
       // its second half.
       std::filesystem::resize_file(path, bytes.size() / 2);
     }},
};

class SqliteBrokenWithCompanions : public ::testing::TestWithParam<BadFile> {};

TEST_P(SqliteBrokenWithCompanions, MoveAlongUntouched) {
  TempFolder dir;
  std::string path = dir.file("prefs.db");
  GetParam().make(dir, path);
  // Taken before the store opens, since opening a database can replay or reset its log.
  std::string main = ReadBytes(path), wal = ReadBytes(path + "-wal");
  ASSERT_FALSE(wal.empty());
  ::testing::internal::CaptureStderr();
  SqlitePrefsStore store(path);
  ::testing::internal::GetCapturedStderr();
  ASSERT_FALSE(store.movedAside().empty());
  EXPECT_TRUE(ReadBytes(store.movedAside()) == main);
  EXPECT_TRUE(ReadBytes(store.movedAside() + "-wal") == wal);
  // SQLite can rebuild this index from the log, so only its presence is checked, not its bytes.
  EXPECT_TRUE(std::filesystem::exists(store.movedAside() + "-shm"));
  EXPECT_TRUE(store.all().empty());
  EXPECT_TRUE(store.set("isFirstGame", 1));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SqliteBrokenWithCompanions, ::testing::ValuesIn(kBrokenWithCompanions),
                         [](const auto& info) { return info.param.name; });

TEST(SqlitePrefsStore, SecondBreakageInTheSameSecondKeepsBothCopies) {
  TempFolder dir;
  std::string path = dir.file("prefs.db");
  std::string first, second;
  ::testing::internal::CaptureStderr();
  for (std::string* moved : {&first, &second}) {
    // The comparison yields 1 on the first pass and 0 on the second, so the two files hold "broken
    // 1" and "broken 0" and can be told apart.
    WriteBytes(path, "broken " + std::to_string(moved == &first));
    // Clears companions left by the previous pass's store, so the second pass starts with only the
    // broken main file. Removing a missing file is not an error.
    std::filesystem::remove(path + "-wal");
    std::filesystem::remove(path + "-shm");
    SqlitePrefsStore store(path);
    *moved = store.movedAside();
  }
  ::testing::internal::GetCapturedStderr();
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  // Set-aside names resolve only to the second, so two breakages this close together would usually
  // ask for the same name. The contents below show that neither copy replaced the other.
  EXPECT_NE(first, second);
  EXPECT_EQ(ReadBytes(first), "broken 1");
  EXPECT_EQ(ReadBytes(second), "broken 0");
}

}  // namespace
}  // namespace er
