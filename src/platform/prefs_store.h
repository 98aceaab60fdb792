// The persistent string-key to integer store behind every saved flag.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace er {

// What the store could do at its last try, so the game can tell the player in plain words.
struct StoreHealth {
  enum class Reason {
    None,
    Locked,        // another program holds the file
    DiskFull,      // no room left on the disk
    ReadOnly,      // the file or its folder may not be written
    NewerVersion,  // written by a later version of the game; left untouched
    NotAFile,      // something other than a plain file sits where the store belongs
    Damaged,       // the file could not be read as a store and was kept under another name
    IoError,       // the disk failed
  };
  bool readable = true;  // the progress in play is the one on the disk
  bool writable = true;  // saves reach the disk
  Reason reason = Reason::None;
  std::string detail;      // the technical cause, for the log
  std::string movedAside;  // where a damaged file was kept
  unsigned serial = 0;     // changes whenever anything above changes
};

const char* ReasonName(StoreHealth::Reason reason);

class PrefsStore {
 public:
  virtual ~PrefsStore() = default;
  // Reads the session's value: what was set, whether or not it has reached the disk yet.
  virtual std::optional<int> get(const std::string& key) const = 0;
  // Keeps the value for the session at once and commits it durably before returning, unless a batch is
  // open (then it commits with the batch); false when it has not reached the disk (it is tried again).
  virtual bool set(const std::string& key, int value) = 0;
  virtual bool deleteAll() = 0;
  virtual std::map<std::string, int> all() const = 0;

  // Saves made between these two commit together in one transaction when the outermost batch ends, so a
  // kill never leaves half of them; batches nest. endBatch is false when the commit did not reach the disk.
  virtual void beginBatch() {}
  virtual bool endBatch() { return true; }
  // Tries again to open the file and to write what has not reached the disk; true when nothing is left.
  virtual bool retry() { return true; }
  virtual bool hasUnsaved() const { return false; }
  virtual const StoreHealth& health() const;

  int GetInt(const std::string& key, int defaultValue) const { return get(key).value_or(defaultValue); }
  bool HasKey(const std::string& key) const { return get(key).has_value(); }
};

// Kept in memory only; serves unit tests. It keeps batches as the file store does, so tests can see what
// a kill at any moment would leave (`committed`), and it can be told to refuse writes as a failing disk would.
class MemoryPrefsStore : public PrefsStore {
 public:
  std::optional<int> get(const std::string& key) const override;
  bool set(const std::string& key, int value) override;
  bool deleteAll() override;
  std::map<std::string, int> all() const override { return values_; }
  void beginBatch() override { ++depth_; }
  bool endBatch() override;
  bool retry() override { return commit(); }
  bool hasUnsaved() const override { return unsaved_; }
  const StoreHealth& health() const override { return health_; }

  // What a kill now would leave on the "disk".
  const std::map<std::string, int>& committed() const { return committed_; }
  // From now on every commit fails for this reason (None: the next commit or retry succeeds, and reads the
  // disk first when the start could not).
  void refuseWrites(StoreHealth::Reason reason);
  // Pretends the store could not be read at start: the session starts empty, the disk keeps `onDisk`.
  void failRead(StoreHealth::Reason reason, std::map<std::string, int> onDisk);

 private:
  bool commit();
  std::map<std::string, int> values_, committed_;
  int depth_ = 0;
  bool unsaved_ = false, dirtyInBatch_ = false, wiped_ = false, unread_ = false;
  StoreHealth health_;
};

// Kept in an SQLite file: every batch of writes is one committed, fully synced transaction.
// A file that cannot be read as a store is moved aside (kept) and the store starts empty; a file that
// is fine but cannot be written is still read; a file of a later version is only read, never changed.
class SqlitePrefsStore : public PrefsStore {
 public:
  static constexpr int kSchemaVersion = 1;
  // Pages the log may grow to before it is folded back into the file; small, so that a save
  // overwrites log pages already on the disk instead of growing the file.
  static constexpr int kCheckpointPages = 64;
  explicit SqlitePrefsStore(std::string path);
  // Opens through the SQLite file layer registered under `vfsName` (tests put a fault-injecting one there).
  SqlitePrefsStore(std::string path, std::string vfsName);
  ~SqlitePrefsStore() override;
  std::optional<int> get(const std::string& key) const override;
  bool set(const std::string& key, int value) override;
  bool deleteAll() override;
  std::map<std::string, int> all() const override;
  void beginBatch() override { ++depth_; }
  bool endBatch() override;
  bool retry() override;
  bool hasUnsaved() const override { return wipePending_ || !pending_.empty(); }
  const StoreHealth& health() const override { return health_; }

  const std::string& path() const { return path_; }
  // Where an unreadable file was moved, if one was.
  const std::string& movedAside() const { return health_.movedAside; }
  // Whether saves can be written now.
  bool ok() const { return db_ != nullptr; }

 private:
  bool open();
  void close();
  // Opens and checks the file for writing; returns why it cannot serve (and whether the file is to blame), or "".
  std::string attach(bool& fileAtFault, StoreHealth::Reason& why);
  // Reads the progress of a file that cannot be written; false when even that fails.
  bool readOnly(std::map<std::string, int>& into, std::string& why, bool mayBeImmutable);
  bool moveAside(const std::string& reason);
  // Writes everything not yet on the disk in one transaction.
  bool flush();
  void setHealth(bool readable, bool writable, StoreHealth::Reason reason, const std::string& detail);
  void logLine(const char* format, ...) __attribute__((format(printf, 2, 3)));
  std::string lastLogged_;
  std::string path_;
  std::string vfs_;  // "" for SQLite's default file layer
  struct sqlite3* db_ = nullptr;
  struct sqlite3_stmt* get_ = nullptr;
  struct sqlite3_stmt* set_ = nullptr;
  struct sqlite3_stmt* del_ = nullptr;
  std::map<std::string, int> cache_;    // the session's values; reads never touch the disk
  std::map<std::string, int> pending_;  // set in the session, not yet on the disk
  bool wipePending_ = false;            // a delete-all not yet on the disk
  bool newer_ = false;                  // a later version's file: never written
  int depth_ = 0;
  bool dirtyInBatch_ = false;
  bool everRead_ = false;  // the session holds the file's progress
  StoreHealth health_;
};

// The player's saved game by name: an SQLite file on the desktop, an IndexedDB database in the browser.
std::unique_ptr<PrefsStore> OpenPrefsStore(const std::string& name);

// The player's per-user data folder for the store, screenshots and logs.
std::string DefaultDataFolder();

}  // namespace er
