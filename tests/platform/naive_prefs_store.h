// A deliberately careless store for the fault tests: it truncates its file and writes it again in place,
// with no journal, so a fault in the middle of a save loses what was saved before. The harness must catch it.
#pragma once

#include <sqlite3.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/prefs_store.h"

namespace er::test {

class NaivePrefsStore : public PrefsStore {
 public:
  // Goes through the SQLite file layer named `vfsName` (the fault layer, or null for the default one).
  NaivePrefsStore(std::string path, const char* vfsName) : path_(std::move(path)) {
    vfs_ = sqlite3_vfs_find(vfsName);
    file_ = static_cast<sqlite3_file*>(std::calloc(1, size_t(vfs_->szOsFile)));
    int out = 0;
    if (vfs_->xOpen(vfs_, path_.c_str(), file_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MAIN_DB,
                    &out) != SQLITE_OK) {
      if (file_->pMethods) file_->pMethods->xClose(file_);
      file_->pMethods = nullptr;
      return;
    }
    load();
  }
  ~NaivePrefsStore() override {
    if (file_->pMethods) file_->pMethods->xClose(file_);
    std::free(file_);
  }
  NaivePrefsStore(const NaivePrefsStore&) = delete;
  NaivePrefsStore& operator=(const NaivePrefsStore&) = delete;

  std::optional<int> get(const std::string& key) const override {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
  }
  bool set(const std::string& key, int value) override {
    values_[key] = value;
    return rewrite();
  }
  bool deleteAll() override {
    values_.clear();
    return rewrite();
  }
  std::map<std::string, int> all() const override { return values_; }

 private:
  // "key<TAB>value<LF>" per entry; whatever cannot be read is skipped.
  void load() {
    sqlite3_int64 size = 0;
    if (file_->pMethods->xFileSize(file_, &size) != SQLITE_OK || size <= 0) return;
    std::string bytes(size_t(size), '\0');
    if (file_->pMethods->xRead(file_, bytes.data(), int(size), 0) != SQLITE_OK) return;
    size_t start = 0;
    for (size_t nl; (nl = bytes.find('\n', start)) != std::string::npos; start = nl + 1) {
      std::string line = bytes.substr(start, nl - start);
      size_t tab = line.rfind('\t');
      if (tab != std::string::npos) values_[line.substr(0, tab)] = std::atoi(line.c_str() + tab + 1);
    }
  }
  bool rewrite() {
    if (!file_->pMethods) return false;
    std::string bytes;
    for (auto& [k, v] : values_) bytes += k + "\t" + std::to_string(v) + "\n";
    if (file_->pMethods->xTruncate(file_, 0) != SQLITE_OK) return false;
    if (!bytes.empty() && file_->pMethods->xWrite(file_, bytes.data(), int(bytes.size()), 0) != SQLITE_OK) return false;
    return file_->pMethods->xSync(file_, SQLITE_SYNC_FULL) == SQLITE_OK;
  }

  std::string path_;
  sqlite3_vfs* vfs_ = nullptr;
  sqlite3_file* file_ = nullptr;
  std::map<std::string, int> values_;
};

}  // namespace er::test
