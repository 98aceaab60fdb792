// The file store: saved flags in an SQLite file, each batch committed and synced before the game goes on.
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "prefs_store.h"

namespace er {

namespace {

namespace fs = std::filesystem;

// Step i brings a file from schema version i to i + 1; the file records its version in user_version,
// so a file written by an older build is brought up to date step by step when it is opened.
constexpr const char* kMigrations[] = {
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) STRICT",
};
static_assert(std::size(kMigrations) == SqlitePrefsStore::kSchemaVersion,
              "every schema version needs the step that leads to it");

// The files SQLite may keep beside the store; they belong to it and move with it.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

// Why opening failed. A file at fault is set aside; other failures (a lock held by another
// process, a full disk, no memory) say nothing about the file, which is then left alone.
struct Failure {
  std::string reason;
  bool fileAtFault = true;
  StoreHealth::Reason kind = StoreHealth::Reason::Damaged;
};

StoreHealth::Reason KindOf(int rc) {
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return StoreHealth::Reason::Locked;
    case SQLITE_FULL: return StoreHealth::Reason::DiskFull;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH: return StoreHealth::Reason::ReadOnly;
    case SQLITE_IOERR:
    case SQLITE_NOMEM:
    case SQLITE_INTERRUPT: return StoreHealth::Reason::IoError;
    default: return StoreHealth::Reason::Damaged;
  }
}

StoreHealth::Reason KindOfErrno(int e) {
  switch (e) {
    case EACCES:
    case EPERM:
    case EROFS: return StoreHealth::Reason::ReadOnly;
    case ENOSPC:
    case EDQUOT: return StoreHealth::Reason::DiskFull;
    default: return StoreHealth::Reason::IoError;
  }
}

bool ErrorIsTheFiles(int rc) {
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_READONLY:
    case SQLITE_INTERRUPT:
    // The header was read before SQLite opened the file, so a refusal now is the system's, not the file's.
    case SQLITE_CANTOPEN: return false;
    default: return true;
  }
}

Failure DbFailure(sqlite3* db, int rc, const char* what) {
  std::string reason = std::string(what) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  return {reason, ErrorIsTheFiles(rc), KindOf(rc)};
}

// Owns one statement while it is used inside a function.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  int prepared() const { return rc_; }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_;
};

std::optional<Failure> Exec(sqlite3* db, const char* sql, const char* what) {
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return DbFailure(db, rc, what);
  return std::nullopt;
}

// Runs a query whose rows are one text column each and collects them.
std::optional<Failure> Column(sqlite3* db, const char* sql, const char* what, std::vector<std::string>& rows) {
  Statement s(db, sql);
  if (s.prepared() != SQLITE_OK) return DbFailure(db, s.prepared(), what);
  int rc;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(s.get(), 0);
    rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
  }
  if (rc != SQLITE_DONE) return DbFailure(db, rc, what);
  return std::nullopt;
}

std::optional<Failure> CheckIntegrity(sqlite3* db) {
  std::vector<std::string> rows;
  // The full check, not quick_check: a key index that disagrees with its table passes the quick one and
  // then fails every save. The file is a few pages, so the full check costs nothing noticeable.
  if (auto f = Column(db, "PRAGMA integrity_check", "integrity check", rows)) return f;
  if (rows.size() == 1 && rows[0] == "ok") return std::nullopt;
  std::string reason = "integrity check: " + (rows.empty() ? std::string("no answer") : rows[0]);
  // A page the check could not read because the disk failed is listed like damage ("unable to get the
  // page. error code=266"); that says nothing about the file, which must then be left where it is.
  static constexpr char kCode[] = "error code=";
  for (const std::string& row : rows)
    for (size_t at = row.find(kCode); at != std::string::npos; at = row.find(kCode, at + 1))
      if (!ErrorIsTheFiles(std::atoi(row.c_str() + at + sizeof kCode - 1))) return Failure{reason, false};
  return Failure{reason};
}

std::optional<Failure> ReadVersion(sqlite3* db, int& version) {
  std::vector<std::string> rows;
  if (auto f = Column(db, "PRAGMA user_version", "schema version", rows)) return f;
  version = rows.empty() ? 0 : std::atoi(rows[0].c_str());
  // A later version is not damage: a newer build wrote it, and it is only read (see attach).
  if (version < 0) return Failure{"schema version " + std::to_string(version) + " is not one any build writes"};
  return std::nullopt;
}

// Version 0 is a file this store never set up; only an empty one may be taken over.
std::optional<Failure> CheckEmpty(sqlite3* db) {
  std::vector<std::string> rows;
  if (auto f = Column(db, "SELECT count(*) FROM sqlite_schema", "schema check", rows)) return f;
  if (rows.size() == 1 && rows[0] == "0") return std::nullopt;
  return Failure{"a database of something else (tables but no schema version)"};
}

// All steps from the file's version to ours run in one transaction, so a kill leaves the old version. The
// version is read again inside it: another process may have set the file up since we first looked.
std::optional<Failure> Migrate(sqlite3* db, int& version) {
  if (auto f = Exec(db, "BEGIN IMMEDIATE", "schema upgrade")) return f;
  auto fail = [db](Failure f) {
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return std::optional<Failure>(std::move(f));
  };
  if (auto f = ReadVersion(db, version)) return fail(*f);
  if (version >= SqlitePrefsStore::kSchemaVersion) {
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return std::nullopt;
  }
  if (version == 0)
    if (auto f = CheckEmpty(db)) return fail(*f);
  for (int v = version; v < SqlitePrefsStore::kSchemaVersion; ++v)
    if (auto f = Exec(db, kMigrations[v], "schema upgrade")) return fail(*f);
  std::string setVersion = "PRAGMA user_version = " + std::to_string(SqlitePrefsStore::kSchemaVersion);
  if (auto f = Exec(db, setVersion.c_str(), "schema upgrade")) return fail(*f);
  if (auto f = Exec(db, "COMMIT", "schema upgrade")) return fail(*f);
  version = SqlitePrefsStore::kSchemaVersion;
  return std::nullopt;
}

// The table must be exactly ours: a text key that is the primary key and an integer value.
std::optional<Failure> CheckShape(sqlite3* db) {
  Statement s(db, "SELECT name, upper(type), pk FROM pragma_table_info('prefs') ORDER BY cid");
  if (s.prepared() != SQLITE_OK) return DbFailure(db, s.prepared(), "table shape");
  std::string shape;
  int rc;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
    for (int c = 0; c < 3; ++c) {
      const unsigned char* text = sqlite3_column_text(s.get(), c);
      shape += text ? reinterpret_cast<const char*>(text) : "";
      shape += c < 2 ? " " : ";";
    }
  }
  if (rc != SQLITE_DONE) return DbFailure(db, rc, "table shape");
  if (shape == "key TEXT 1;value INTEGER 0;") return std::nullopt;
  return Failure{"table prefs has the wrong shape (" + (shape.empty() ? std::string("missing") : shape) + ")"};
}

// Turns the file to WAL with a small log. Changing the log mode needs the file to itself and SQLite does
// not wait for that, so a second process starting at the same instant tries again for a moment.
std::optional<Failure> UseLog(sqlite3* db) {
  std::optional<Failure> f;
  for (int tries = 0; tries < 40; ++tries) {
    f = Exec(db, "PRAGMA journal_mode = WAL", "journal mode");
    if (!f || KindOf(sqlite3_extended_errcode(db)) != StoreHealth::Reason::Locked) break;
    ::usleep(25'000);
  }
  if (f) return f;
  // A save then overwrites log pages that are already on the disk instead of growing the log: the log is
  // folded back into the file every few dozen saves and kept (not deleted) when the store closes, so the
  // next session starts on it too. A sync of pages already allocated is the cheapest one the disk has.
  int keep = 1;
  sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &keep);
  std::string pages = "PRAGMA wal_autocheckpoint = " + std::to_string(SqlitePrefsStore::kCheckpointPages);
  // No journal_size_limit: with a kept log, SQLite would cut it to nothing at every close.
  return Exec(db, pages.c_str(), "log size");
}

// The statements every later read and write reuses, compiled once per open.
std::optional<Failure> Prepare(sqlite3* db, sqlite3_stmt*& loadAll, sqlite3_stmt*& setOne, sqlite3_stmt*& deleteAll) {
  struct {
    sqlite3_stmt** stmt;
    const char* sql;
  } const statements[] = {
      {&loadAll, "SELECT key, value FROM prefs"},
      {&setOne,
       "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value"},
      {&deleteAll, "DELETE FROM prefs"},
  };
  for (const auto& s : statements) {
    int rc = sqlite3_prepare_v3(db, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr);
    if (rc != SQLITE_OK) return DbFailure(db, rc, "prepare");
  }
  return std::nullopt;
}

std::optional<Failure> Load(sqlite3* db, sqlite3_stmt* loadAll, std::map<std::string, int>& cache) {
  cache.clear();
  int rc;
  while ((rc = sqlite3_step(loadAll)) == SQLITE_ROW) {
    // Rows this store cannot have written (a value out of int range) are skipped, not trusted.
    sqlite3_int64 v = sqlite3_column_int64(loadAll, 1);
    if (sqlite3_column_type(loadAll, 1) != SQLITE_INTEGER || v < INT_MIN || v > INT_MAX) continue;
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(loadAll, 0));
    int bytes = sqlite3_column_bytes(loadAll, 0);
    cache[std::string(text ? text : "", static_cast<size_t>(bytes))] = static_cast<int>(v);
  }
  sqlite3_reset(loadAll);
  if (rc != SQLITE_DONE) return DbFailure(db, rc, "read");
  return std::nullopt;
}

// Looks at the first bytes before SQLite does: opening a file that is not a database can make
// SQLite reset the companion files, and those must be set aside as they were.
std::optional<Failure> CheckHeader(const std::string& path) {
  static constexpr char kMagic[] = "SQLite format 3";  // with its terminating zero: 16 bytes
  // Not blocking: a FIFO at the path would otherwise hold the start until something writes to it.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    if (errno == ENOENT) return std::nullopt;  // a first start: the file is created
    bool theFiles = errno != EMFILE && errno != ENFILE && errno != ENOMEM && errno != EIO && errno != EINTR &&
                    errno != EACCES && errno != EPERM;
    return Failure{std::string("cannot be opened: ") + std::strerror(errno), theFiles, KindOfErrno(errno)};
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return Failure{"is not a plain file", false, StoreHealth::Reason::NotAFile};
  }
  char head[sizeof kMagic] = {};
  ssize_t got = ::read(fd, head, sizeof head);
  int readErrno = errno;
  ::close(fd);
  if (got < 0)
    return Failure{std::string("cannot be read: ") + std::strerror(readErrno), readErrno != EIO,
                   KindOfErrno(readErrno)};
  if (got == 0) return std::nullopt;  // an empty file is an empty database
  if (got < static_cast<ssize_t>(sizeof head) || std::memcmp(head, kMagic, sizeof head) != 0) {
    // A cut while a new file was first written can leave a torn first page beside the journal that
    // undoes it; SQLite plays that journal back on opening, and the integrity check judges the result.
    std::error_code ec;
    if (fs::exists(path + "-journal", ec)) return std::nullopt;
    return Failure{"not an SQLite database"};
  }
  return std::nullopt;
}

// Something that is there but is no plain file (a folder, a FIFO, a device) is never opened or moved.
bool IsThereButNotAFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

// A URI for a file name, so that characters SQLite reads in URIs stay part of the name.
std::string FileUri(const std::string& path, const char* query) {
  std::string out = "file:";
  for (char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02x", static_cast<unsigned char>(c));
      out += hex;
    } else {
      out += c;
    }
  }
  return out + "?" + query;
}

std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

bool AnyExists(const std::string& base) {
  std::error_code ec;
  if (fs::exists(fs::symlink_status(base, ec))) return true;
  for (const char* c : kCompanions)
    if (fs::exists(fs::symlink_status(base + c, ec))) return true;
  return false;
}

// A rename or a new file is only durable once the folder that lists it is synced too.
void SyncFolderOf(const std::string& path) {
  fs::path parent = fs::path(path).parent_path();
  if (parent.empty()) parent = ".";
  int fd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

SqlitePrefsStore::SqlitePrefsStore(std::string path) : path_(std::move(path)) { open(); }

SqlitePrefsStore::SqlitePrefsStore(std::string path, std::string vfsName)
    : path_(std::move(path)), vfs_(std::move(vfsName)) {
  open();
}

SqlitePrefsStore::~SqlitePrefsStore() {
  // A batch left open (a test, an exit inside a frame) still lands.
  if (hasUnsaved() && db_ != nullptr) flush();
  close();
}

// A store that keeps failing the same way says so once, not at every retry.
void SqlitePrefsStore::logLine(const char* format, ...) {
  char line[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  if (line == lastLogged_) return;
  lastLogged_ = line;
  std::fputs(line, stderr);
}

void SqlitePrefsStore::close() {
  sqlite3_finalize(get_);
  sqlite3_finalize(set_);
  sqlite3_finalize(del_);
  get_ = set_ = del_ = nullptr;
  sqlite3_close(db_);
  db_ = nullptr;
}

void SqlitePrefsStore::setHealth(bool readable, bool writable, StoreHealth::Reason reason, const std::string& detail) {
  if (health_.readable == readable && health_.writable == writable && health_.reason == reason) return;
  health_.readable = readable;
  health_.writable = writable;
  health_.reason = reason;
  health_.detail = detail;
  ++health_.serial;
}

namespace {
// The session's values after the disk has been read: the disk's, unless the session wiped them, with
// the session's own saves over them.
std::map<std::string, int> Merge(std::map<std::string, int> disk, bool wiped,
                                 const std::map<std::string, int>& pending) {
  if (wiped) disk.clear();
  for (auto& [k, v] : pending) disk[k] = v;
  return disk;
}
}  // namespace

bool SqlitePrefsStore::open() {
  if (newer_) return false;  // a later version's file is read once and never written
  std::error_code ec;
  fs::path parent = fs::path(path_).parent_path();
  if (!parent.empty() && !fs::is_directory(parent, ec) && !fs::create_directories(parent, ec)) {
    logLine("prefs: cannot create the folder %s (%s); progress will not be saved\n", parent.c_str(),
            ec.message().c_str());
    setHealth(true, false, KindOfErrno(ec.value()),
              "cannot create the folder " + parent.string() + ": " + ec.message());
    return false;
  }
  if (IsThereButNotAFile(path_)) {
    logLine("prefs: %s is not a plain file; it is left alone and progress will not be saved\n", path_.c_str());
    setHealth(false, false, StoreHealth::Reason::NotAFile, path_ + " is not a plain file");
    return false;
  }
  bool existed = fs::exists(fs::symlink_status(path_, ec));
  bool fileAtFault = false;
  StoreHealth::Reason why = StoreHealth::Reason::None;
  std::string reason = attach(fileAtFault, why);
  if (reason.empty()) {
    if (!existed) SyncFolderOf(path_);
    setHealth(true, true, health_.movedAside.empty() ? StoreHealth::Reason::None : StoreHealth::Reason::Damaged, "");
    return true;
  }
  if (!fileAtFault) {
    // Reading may still work where writing does not (a read-only folder, a full disk, a later version).
    std::map<std::string, int> disk;
    std::string readWhy;
    if (everRead_) {
      // Read before, in this session; what is in play already is the file's progress.
      logLine("prefs: cannot write %s (%s); saves are kept and tried again\n", path_.c_str(), reason.c_str());
      setHealth(true, false, why, reason);
    } else if (readOnly(disk, readWhy, why == StoreHealth::Reason::ReadOnly)) {
      cache_ = Merge(std::move(disk), wipePending_, pending_);
      everRead_ = true;
      logLine("prefs: %s can be read but not written (%s); saves are kept for this session\n", path_.c_str(),
              reason.c_str());
      setHealth(true, false, why, reason);
    } else {
      logLine("prefs: cannot read %s (%s; %s); it is left as it is\n", path_.c_str(), reason.c_str(), readWhy.c_str());
      setHealth(false, false, why, reason + "; " + readWhy);
    }
    return false;
  }
  if (!moveAside(reason)) {
    setHealth(false, false, StoreHealth::Reason::Damaged, reason);
    return false;
  }
  if (std::string again = attach(fileAtFault, why); !again.empty()) {
    logLine("prefs: cannot start a new store at %s (%s); progress will not be saved\n", path_.c_str(), again.c_str());
    setHealth(true, false, StoreHealth::Reason::Damaged, again);
    return false;
  }
  SyncFolderOf(path_);
  setHealth(true, true, StoreHealth::Reason::Damaged, reason);
  return true;
}

std::string SqlitePrefsStore::attach(bool& fileAtFault, StoreHealth::Reason& why) {
  if (std::optional<Failure> f = CheckHeader(path_)) {
    fileAtFault = f->fileAtFault;
    why = f->kind;
    return f->reason;
  }
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                           vfs_.empty() ? nullptr : vfs_.c_str());
  db_ = db;  // from here on close() releases it, whatever happens next
  std::optional<Failure> f;
  if (rc != SQLITE_OK) f = DbFailure(db, rc, "open");
  int version = 0;
  if (!f) {
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 250);
    // The file may come from anywhere; do not let its schema run code or let it corrupt itself.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    // Closing would fold the write-ahead log into a file that may yet be rejected; not until it passes.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (sqlite3_db_readonly(db, "main") == 1)
      f = Failure{"the file may not be written", false, StoreHealth::Reason::ReadOnly};
  }
  if (!f) f = ReadVersion(db, version);
  if (!f && version > SqlitePrefsStore::kSchemaVersion) {
    // A later build wrote it: nothing here may change it, not even the log mode.
    newer_ = true;
    f = Failure{"written by a later version of the game (schema " + std::to_string(version) + ", this build knows " +
                    std::to_string(SqlitePrefsStore::kSchemaVersion) + ")",
                false, StoreHealth::Reason::NewerVersion};
  }
  if (!f) f = CheckIntegrity(db);
  // Everything that can reject the file is checked before the first write, so a file that is
  // set aside is kept exactly as it was found. Whether a file without a version is empty is asked
  // inside the upgrade's transaction: another process may be setting it up this instant.
  if (!f && version == SqlitePrefsStore::kSchemaVersion) f = CheckShape(db);
  // WAL needs one fsync per commit instead of several; synchronous=FULL makes that fsync happen
  // before the commit returns, so an acknowledged write survives a kill or a power cut. EXTRA adds a
  // folder sync when a rollback journal is removed, which happens once, as a new file turns to WAL:
  // a cut that brought that journal back would roll the new file back to nothing.
  if (!f) f = Exec(db, "PRAGMA synchronous = EXTRA", "sync mode");
  if (!f && version < SqlitePrefsStore::kSchemaVersion) {
    f = Migrate(db, version);
    if (!f && version > SqlitePrefsStore::kSchemaVersion) {
      newer_ = true;
      f = Failure{"written by a later version of the game", false, StoreHealth::Reason::NewerVersion};
    }
    if (!f) f = CheckShape(db);
  }
  if (!f) f = UseLog(db);
  if (!f) f = Prepare(db, get_, set_, del_);
  std::map<std::string, int> disk;
  if (!f) f = Load(db, get_, disk);
  if (!f) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    cache_ = Merge(std::move(disk), wipePending_, pending_);
    everRead_ = true;
    return {};
  }
  close();
  fileAtFault = f->fileAtFault;
  why = f->kind;
  return f->reason;
}

bool SqlitePrefsStore::readOnly(std::map<std::string, int>& into, std::string& why, bool mayBeImmutable) {
  auto tryOpen = [&](const std::string& name, int flags) -> bool {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &db, flags, vfs_.empty() ? nullptr : vfs_.c_str());
    bool ok = rc == SQLITE_OK;
    if (ok) {
      sqlite3_busy_timeout(db, 250);
      sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
      sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
      sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
      sqlite3_stmt* loadAll = nullptr;
      rc = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &loadAll, nullptr);
      ok = rc == SQLITE_OK && !Load(db, loadAll, into);
      sqlite3_finalize(loadAll);
    }
    if (!ok) why = std::string("reading: ") + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    sqlite3_close(db);
    return ok;
  };
  if (CheckHeader(path_)) return why = "reading: the file cannot be opened", false;
  if (tryOpen(path_, SQLITE_OPEN_READONLY)) return true;
  // A folder that may not be written cannot hold the log's index, which reading a WAL file needs. With no
  // log beside the file, everything is in the file itself and it can be read as it stands. Never past a
  // lock: another program may be writing it.
  if (!mayBeImmutable) return false;
  std::error_code ec;
  if (fs::exists(path_ + "-wal", ec) && fs::file_size(path_ + "-wal", ec) > 0) return false;
  return tryOpen(FileUri(path_, "immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

bool SqlitePrefsStore::moveAside(const std::string& reason) {
  close();
  std::string target = path_ + ".broken-" + Timestamp();
  // Two bad files within one second must not overwrite each other's copy.
  for (int n = 2; AnyExists(target); ++n) target = path_ + ".broken-" + Timestamp() + "-" + std::to_string(n);
  if (std::rename(path_.c_str(), target.c_str()) != 0) {
    logLine("prefs: %s cannot be read (%s) and cannot be moved to %s (%s); progress will not be saved\n", path_.c_str(),
            reason.c_str(), target.c_str(), std::strerror(errno));
    return false;
  }
  for (const char* c : kCompanions) std::rename((path_ + c).c_str(), (target + c).c_str());
  SyncFolderOf(path_);
  health_.movedAside = target;
  logLine("prefs: %s cannot be read (%s); moved it to %s and started an empty store\n", path_.c_str(), reason.c_str(),
          target.c_str());
  return true;
}

std::optional<int> SqlitePrefsStore::get(const std::string& key) const {
  auto it = cache_.find(key);
  if (it == cache_.end()) return std::nullopt;
  return it->second;
}

std::map<std::string, int> SqlitePrefsStore::all() const { return cache_; }

bool SqlitePrefsStore::flush() {
  if (!hasUnsaved()) return true;
  // A store that could not open (a passing I/O error, a lock held elsewhere) tries again at each commit,
  // so one bad moment at start does not cost the whole session's progress.
  if (db_ == nullptr && !open()) return false;
  auto fail = [this](const char* what) {
    const int rc = sqlite3_extended_errcode(db_);
    const std::string detail = std::string(what) + ": " + sqlite3_errmsg(db_);
    // Some errors leave a transaction open; end it so the next try starts clean.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    logLine("prefs: write to %s failed (%s); kept for this session and tried again\n", path_.c_str(), detail.c_str());
    setHealth(true, false, KindOf(rc), detail);
    return false;
  };
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("begin");
  if (wipePending_) {
    int rc = sqlite3_step(del_);
    sqlite3_reset(del_);
    if (rc != SQLITE_DONE) return fail("delete all");
  }
  for (const auto& [key, value] : pending_) {
    if (key.size() > static_cast<size_t>(INT_MAX)) continue;
    sqlite3_bind_text(set_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(set_, 2, value);
    int rc = sqlite3_step(set_);
    sqlite3_reset(set_);
    sqlite3_clear_bindings(set_);
    if (rc != SQLITE_DONE) return fail("write");
  }
  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("commit");
  pending_.clear();
  wipePending_ = false;
  setHealth(true, true, health_.movedAside.empty() ? StoreHealth::Reason::None : StoreHealth::Reason::Damaged, "");
  return true;
}

bool SqlitePrefsStore::set(const std::string& key, int value) {
  if (key.size() > static_cast<size_t>(INT_MAX)) return false;
  cache_[key] = value;
  pending_[key] = value;
  if (depth_ > 0) {
    dirtyInBatch_ = true;
    return true;
  }
  return flush();
}

bool SqlitePrefsStore::deleteAll() {
  cache_.clear();
  pending_.clear();
  wipePending_ = true;
  if (depth_ > 0) {
    dirtyInBatch_ = true;
    return true;
  }
  return flush();
}

bool SqlitePrefsStore::endBatch() {
  if (depth_ > 0) --depth_;
  if (depth_ > 0) return true;
  // Only a batch that saved something commits; older saves that failed wait for retry(), which the
  // game calls at its own pace, so a locked file does not stall every frame.
  if (!dirtyInBatch_) return true;
  dirtyInBatch_ = false;
  return flush();
}

bool SqlitePrefsStore::retry() {
  if (newer_) return !hasUnsaved();
  if (db_ == nullptr && !open()) return false;
  return flush();
}

std::unique_ptr<PrefsStore> OpenPrefsStore(const std::string& name) { return std::make_unique<SqlitePrefsStore>(name); }

}  // namespace er
