// The in-memory store: the same contract as the file store, without a file, for unit tests.
#include "prefs_store.h"

namespace er {

const char* ReasonName(StoreHealth::Reason reason) {
  switch (reason) {
    case StoreHealth::Reason::None: return "none";
    case StoreHealth::Reason::Locked: return "locked";
    case StoreHealth::Reason::DiskFull: return "disk full";
    case StoreHealth::Reason::ReadOnly: return "read-only";
    case StoreHealth::Reason::NewerVersion: return "newer version";
    case StoreHealth::Reason::NotAFile: return "not a file";
    case StoreHealth::Reason::Damaged: return "damaged";
    case StoreHealth::Reason::IoError: return "disk error";
  }
  return "unknown";
}

const StoreHealth& PrefsStore::health() const {
  static const StoreHealth kFine;
  return kFine;
}

std::optional<int> MemoryPrefsStore::get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool MemoryPrefsStore::set(const std::string& key, int value) {
  values_[key] = value;
  unsaved_ = true;
  if (depth_ > 0) {
    dirtyInBatch_ = true;
    return true;
  }
  return commit();
}

bool MemoryPrefsStore::deleteAll() {
  values_.clear();
  wiped_ = true;
  unsaved_ = true;
  if (depth_ > 0) {
    dirtyInBatch_ = true;
    return true;
  }
  return commit();
}

bool MemoryPrefsStore::endBatch() {
  if (depth_ > 0) --depth_;
  if (depth_ > 0) return true;
  if (!dirtyInBatch_) return true;  // nothing new to commit; older saves wait for retry()
  dirtyInBatch_ = false;
  return commit();
}

bool MemoryPrefsStore::commit() {
  if (!health_.writable) return false;
  if (unread_) {
    // The disk's progress was never read: it stays unless the session wiped it, with the session's saves over it.
    if (!wiped_) {
      std::map<std::string, int> merged = committed_;
      for (auto& [k, v] : values_) merged[k] = v;
      values_ = std::move(merged);
    }
    unread_ = false;
    unsaved_ = true;
    health_.readable = true;
    ++health_.serial;
  }
  if (!unsaved_) return true;
  committed_ = values_;
  unsaved_ = wiped_ = false;
  return true;
}

void MemoryPrefsStore::refuseWrites(StoreHealth::Reason reason) {
  // Like a disk that works again: nothing happens until the next commit or retry.
  health_.writable = reason == StoreHealth::Reason::None;
  health_.reason = reason;
  ++health_.serial;
}

void MemoryPrefsStore::failRead(StoreHealth::Reason reason, std::map<std::string, int> onDisk) {
  committed_ = std::move(onDisk);
  values_.clear();
  unread_ = true;
  health_.readable = health_.writable = false;
  health_.reason = reason;
  ++health_.serial;
}

}  // namespace er
