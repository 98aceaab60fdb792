// The in-memory store: the same contract as the file store, without a file, for unit tests.
#include "prefs_store.h"

namespace er {

std::optional<int> MemoryPrefsStore::get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool MemoryPrefsStore::set(const std::string& key, int value) {
  values_[key] = value;
  return true;
}

bool MemoryPrefsStore::deleteAll() {
  values_.clear();
  return true;
}

}  // namespace er
