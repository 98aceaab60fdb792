// The key table, built from the item names, the event and lock flags and the hint steps.
#include "core/saved_keys.h"

#include <unordered_map>

#include "core/progress_flags.h"

namespace er {

namespace {

// The uses whose sequences test a condition and take the use back when it fails.
constexpr std::string_view kTakenBack[] = {"useHose", "useSponge", "useNomiHammer"};

// Builds the whole table in one pass: game-level keys, items, events and locks, hints, then join
// keys. A key left out here is reported by ForbiddenChange as unknown, so a new saved flag must
// reach this table.
std::vector<SavedKey> Build() {
  std::vector<SavedKey> keys;
  auto add = [&](std::string key, KeyFamily f, KeyChange c) { keys.push_back({std::move(key), f, c}); };
  add("isInitializeOnce", KeyFamily::GameLevel, KeyChange::OnlyUp);
  add("isGoingOnGame", KeyFamily::GameLevel, KeyChange::ClearedOnce);
  add("isFirstGame", KeyFamily::GameLevel, KeyChange::OnlyUp);
  add("isClearedStage1", KeyFamily::GameLevel, KeyChange::OnlyUp);
  for (std::string_view prefix : {"get", "has", "use"}) {
    for (std::string_view item : kItemNames) {
      std::string key = std::string(prefix) + std::string(item);
      // An item can be gained and used up, so "has" keys move both ways, while "get" and "use"
      // keys only rise. The loop below then relaxes the three uses in kTakenBack: useHose becomes
      // TakenBack, useHouki stays OnlyUp.
      KeyChange c = prefix == "has" ? KeyChange::BothWays : KeyChange::OnlyUp;
      for (std::string_view t : kTakenBack)
        if (key == t) c = KeyChange::TakenBack;
      add(key, KeyFamily::Item, c);
    }
  }
  // isClearedStage1 is also in the Action flags but was added above as a game-level key; without
  // this test it would be listed twice.
  for (const FlagEntry& f : Action::Flags())
    if (f.key != "isClearedStage1") add(std::string(f.key), KeyFamily::EventAndLock, KeyChange::OnlyUp);
  for (const HintStep& s : HintSteps()) {
    // The kind decides how many keys a step has. Step 7 of kind 1 gives isShowH7_1; step 2 of kind
    // 2 gives isShowH2_1 and isShowA2_1; step 9 of kind 3 gives isShowH9_1, isShowH9_2 and
    // isShowA9_1.
    const std::string n(s.number);
    add("isShowH" + n + "_1", KeyFamily::Hint, KeyChange::OnlyUp);
    if (s.kind == 3) add("isShowH" + n + "_2", KeyFamily::Hint, KeyChange::OnlyUp);
    if (s.kind >= 2) add("isShowA" + n + "_1", KeyFamily::Hint, KeyChange::OnlyUp);
  }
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
  // Reached only by a value outside the listed families.
  return "?";
}

const std::vector<HintStep>& HintSteps() {
  static const std::vector<HintStep> steps = {
      {"2", 2},  {"4", 2},  {"6", 2},  {"7", 1},  {"9", 3},  {"12", 2}, {"14", 2}, {"17", 3}, {"19", 3},
      {"21", 2}, {"23", 2}, {"24", 1}, {"26", 2}, {"28", 3}, {"30", 2}, {"32", 1}, {"33", 1}, {"35", 3},
      {"37", 1}, {"39", 3}, {"41", 1}, {"43", 2}, {"45", 1}, {"48", 2}, {"50", 2}, {"52", 1}, {"54", 1},
      {"55", 3}, {"57", 1}, {"59", 2}, {"61", 1}, {"62", 1}, {"65", 3}, {"68", 3}, {"69", 1}, {"70", 1},
      {"72", 1}, {"75", 3}, {"77", 2}, {"79", 1}, {"81", 2}, {"83", 2}, {"85", 1},
  };
  return steps;
}

const std::vector<SavedKey>& SavedKeys() {
  static const std::vector<SavedKey> keys = Build();
  return keys;
}

const SavedKey* FindSavedKey(std::string_view key) {
  // The index holds views and pointers into the vector of SavedKeys(). They stay valid because
  // that vector is static and never changes after it is built.
  static const std::unordered_map<std::string_view, const SavedKey*> index = [] {
    std::unordered_map<std::string_view, const SavedKey*> m;
    for (const SavedKey& k : SavedKeys()) m.emplace(k.key, &k);
    return m;
  }();
  auto it = index.find(key);
  return it == index.end() ? nullptr : it->second;
}

// Returns nullopt for an allowed change, otherwise a message that says what is wrong. The checks
// run in order: unknown key, value other than 0 or 1, removal, then direction.
std::optional<std::string> ForbiddenChange(std::string_view key, std::optional<int> before, std::optional<int> after) {
  const SavedKey* k = FindSavedKey(key);
  if (!k) return "\"" + std::string(key) + "\" is not a key of the game";
  if (after && *after != 0 && *after != 1) return "\"" + std::string(key) + "\" = " + std::to_string(*after) + " (only 0 and 1 are stored)";
  // A missing key counts as 0, so a first write of 0 is no change and a first write of 1 is a
  // rise.
  const int from = before.value_or(0), to = after.value_or(0);
  // Must come before the equality test: removing a key that held 0 gives 0 on both sides and would
  // otherwise pass.
  if (!after && before) return "\"" + std::string(key) + "\" was removed (only a new game removes keys)";
  if (from == to) return std::nullopt;
  // Any rise to 1 is allowed, so only falls depend on the kind of key: hasHouki may go from 1 to
  // 0, getHouki may not.
  if (to == 1 || k->change == KeyChange::BothWays || k->change == KeyChange::TakenBack ||
      k->change == KeyChange::ClearedOnce)
    return std::nullopt;
  return "\"" + std::string(key) + "\" went from 1 to 0 (a " + std::string(FamilyName(k->family)) + " key only goes from 0 to 1)";
}

}  // namespace er
