// The complete list of keys the game stores, in its five families, and how play may change each one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace er {

enum class KeyFamily { GameLevel, Item, EventAndLock, Hint, Join };
std::string_view FamilyName(KeyFamily family);

// How a key may move during play (a new game's delete-all aside, which clears every key).
enum class KeyChange {
  OnlyUp,      // 0 to 1 and never back
  BothWays,    // the "has" keys: held, used up, held again
  TakenBack,   // the three uses whose sequence can take the use back (1 to 0 once more)
  ClearedOnce  // "isGoingOnGame": set by a new game, cleared when the stage is cleared
};

struct SavedKey {
  std::string key;
  KeyFamily family;
  KeyChange change;
};

// All 160 keys: 4 game-level, 45 item, 28 event and lock, 79 hint, 4 join.
const std::vector<SavedKey>& SavedKeys();
const SavedKey* FindSavedKey(std::string_view key);

// Whether play may change a key from `before` to `after` (no value: the key is not stored). Returns why
// not, or nothing when the change is allowed. Every stored value is 0 or 1.
std::optional<std::string> ForbiddenChange(std::string_view key, std::optional<int> before, std::optional<int> after);

}  // namespace er
