// The persistent string-key to integer store behind every saved flag.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace er {

class PrefsStore {
 public:
  virtual ~PrefsStore() = default;
  virtual std::optional<int> get(const std::string& key) const = 0;
  // Stores and commits one value durably before returning; false when the write failed.
  virtual bool set(const std::string& key, int value) = 0;
  virtual bool deleteAll() = 0;
  virtual std::map<std::string, int> all() const = 0;

  int GetInt(const std::string& key, int defaultValue) const { return get(key).value_or(defaultValue); }
  bool HasKey(const std::string& key) const { return get(key).has_value(); }
};

// Kept in memory only; serves unit tests.
class MemoryPrefsStore : public PrefsStore {
 public:
  std::optional<int> get(const std::string& key) const override;
  bool set(const std::string& key, int value) override;
  bool deleteAll() override;
  std::map<std::string, int> all() const override { return values_; }

 private:
  std::map<std::string, int> values_;
};

// Kept in an SQLite file: every write is one committed, fully synced transaction.
// A file that cannot be read is moved aside (kept) and the store starts empty.
class SqlitePrefsStore : public PrefsStore {
 public:
  static constexpr int kSchemaVersion = 1;
  explicit SqlitePrefsStore(std::string path);
  // Opens through the SQLite file layer registered under `vfsName` (tests put a fault-injecting one there).
  SqlitePrefsStore(std::string path, std::string vfsName);
  ~SqlitePrefsStore() override;
  std::optional<int> get(const std::string& key) const override;
  bool set(const std::string& key, int value) override;
  bool deleteAll() override;
  std::map<std::string, int> all() const override;

  const std::string& path() const { return path_; }
  // Where an unreadable file was moved, if one was.
  const std::string& movedAside() const { return movedAside_; }
  bool ok() const { return db_ != nullptr; }

 private:
  bool open();
  void close();
  // Opens and checks the file; returns why it cannot serve (and whether the file itself is to blame), or "".
  std::string attach(bool& fileAtFault);
  bool moveAside(const std::string& reason);
  bool commit(struct sqlite3_stmt* stmt);
  std::string path_;
  std::string vfs_;  // "" for SQLite's default file layer
  std::string movedAside_;
  struct sqlite3* db_ = nullptr;
  struct sqlite3_stmt* get_ = nullptr;
  struct sqlite3_stmt* set_ = nullptr;
  struct sqlite3_stmt* del_ = nullptr;
  std::map<std::string, int> cache_;  // mirrors the file; reads never touch the disk
};

// The player's saved game by name: an SQLite file on the desktop, an IndexedDB database in the browser.
std::unique_ptr<PrefsStore> OpenPrefsStore(const std::string& name);

// The player's per-user data folder for the store, screenshots and logs.
std::string DefaultDataFolder();

}  // namespace er
