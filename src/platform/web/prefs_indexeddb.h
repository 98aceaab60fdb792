// The saved game in the browser: the store kept in IndexedDB, each write committed durably by the page.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/prefs_store.h"

namespace er {

// Reads come from a copy of the database that the page loaded before the game started; every write goes to
// IndexedDB as one strict-durability transaction. The browser commits it asynchronously, so the frontend
// holds the game (no engine step) while WritesPending(): what the player sees next is already saved.
// Once a write fails (private mode, quota) the page tells the player and every later write returns false.
class IndexedDbPrefsStore : public PrefsStore {
 public:
  explicit IndexedDbPrefsStore(std::string database);
  std::optional<int> get(const std::string& key) const override;
  bool set(const std::string& key, int value) override;
  bool deleteAll() override;
  std::map<std::string, int> all() const override { return values_; }

  // Transactions sent and not yet committed, across every store of the page.
  static int WritesPending();
  // False once the database could not be opened or a write failed.
  static bool Writable();

 private:
  std::string database_;
  std::map<std::string, int> values_;
};

}  // namespace er
