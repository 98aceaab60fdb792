// The key table, built from the item names, the event and lock flags and the hint entries.
#include "check/saved_keys.h"

#include <unordered_map>

#include "core/progress_flags.h"
#include "hints/hint_steps.h"

namespace er {

namespace {

// The uses whose sequences test a condition and take the use back when it fails.
constexpr std::string_view kTakenBack[] = {"useHose", "useSponge", "useNomiHammer"};

// Entries are appended in family order, and nothing here rejects a repeated key. Keeping the list
// free of duplicates is up to the steps below.
std::vector<SavedKey> Build() {
  std::vector<SavedKey> keys;
  auto add = [&](std::string key, KeyFamily f, KeyChange c) { keys.push_back({std::move(key), f, c}); };
  add("isInitializeOnce", KeyFamily::GameLevel, KeyChange::OnlyUp);
  add("isGoingOnGame", KeyFamily::GameLevel, KeyChange::ClearedOnce);
  add("isFirstGame", KeyFamily::GameLevel, KeyChange::OnlyUp);
  add("isClearedStage1", KeyFamily::GameLevel, KeyChange::OnlyUp);
  // An item named Hose yields getHose (OnlyUp), hasHose (BothWays) and useHose, which the inner
  // loop changes from OnlyUp to TakenBack. That loop compares the whole key, so getHose is
  // untouched.
  for (std::string_view prefix : {"get", "has", "use"}) {
    for (std::string_view item : kItemNames) {
      std::string key = std::string(prefix) + std::string(item);
      KeyChange c = prefix == "has" ? KeyChange::BothWays : KeyChange::OnlyUp;
      for (std::string_view t : kTakenBack)
        if (key == t) c = KeyChange::TakenBack;
      add(key, KeyFamily::Item, c);
    }
  }
  // isClearedStage1 was already added as a game-level key, so it is skipped here; otherwise it
  // would be listed under two families.
  for (const FlagEntry& f : Action::Flags())
    if (f.key != "isClearedStage1") add(std::string(f.key), KeyFamily::EventAndLock, KeyChange::OnlyUp);
  for (const std::string& entry : HintEntryNames()) add("isShow" + entry, KeyFamily::Hint, KeyChange::OnlyUp);
  add("hasImpact", KeyFamily::Join, KeyChange::BothWays);
  add("hasScrewDriverBroken", KeyFamily::Join, KeyChange::BothWays);
  add("hasImpactDriver", KeyFamily::Join, KeyChange::BothWays);
  add("joinImpactDriver", KeyFamily::Join, KeyChange::OnlyUp);
  return keys;
}

}  // namespace

std::string_view FamilyName(KeyFamily family) {
  switch (family) {
    case KeyFamily::GameLevel: return "game-level";
    case KeyFamily::Item: return "item";
    case KeyFamily::EventAndLock: return "event and lock";
    case KeyFamily::Hint: return "hint";
    case KeyFamily::Join: return "join";
  }
  // Reached only by a value outside the enum, since every family has its own case.
  return "?";
}

// Built on the first call and never changed afterwards, so references, pointers and views into the
// list stay valid; FindSavedKey relies on that.
const std::vector<SavedKey>& SavedKeys() {
  static const std::vector<SavedKey> keys = Build();
  return keys;
}

// The index holds views of the key strings and pointers to the list's elements, not copies. If a
// key were listed twice, emplace would keep the first entry.
const SavedKey* FindSavedKey(std::string_view key) {
  static const std::unordered_map<std::string_view, const SavedKey*> index = [] {
    std::unordered_map<std::string_view, const SavedKey*> m;
    for (const SavedKey& k : SavedKeys()) m.emplace(k.key, &k);
    return m;
  }();
  auto it = index.find(key);
  return it == index.end() ? nullptr : it->second;
}

std::optional<std::string> ForbiddenChange(std::string_view key, std::optional<int> before, std::optional<int> after) {
  const SavedKey* k = FindSavedKey(key);
  if (!k) return "\"" + std::string(key) + "\" is not a key of the game";
  if (after && *after != 0 && *after != 1)
    return "\"" + std::string(key) + "\" = " + std::to_string(*after) + " (only 0 and 1 are stored)";
  const int from = before.value_or(0), to = after.value_or(0);
  // This has to come before the equality test: a stored 0 that is removed gives from = to = 0 and
  // would otherwise pass as no change.
  if (!after && before) return "\"" + std::string(key) + "\" was removed (only a new game removes keys)";
  if (from == to) return std::nullopt;
  // Past the equality test, a target other than 1 is a fall to 0. Each call judges one step
  // without memory of earlier ones, so the three kinds that may fall are treated alike.
  if (to == 1 || k->change == KeyChange::BothWays || k->change == KeyChange::TakenBack ||
      k->change == KeyChange::ClearedOnce)
    return std::nullopt;
  return "\"" + std::string(key) + "\" went from 1 to 0 (a " + std::string(FamilyName(k->family)) +
         " key only goes from 0 to 1)";
}

}  // namespace er
