// Each rule undoes or completes the one tap whose saves a kill could split, in the order the game made them
// before they were committed together: a pick-up saved "has" before "get"; a use saved "has" = 0 before its
// flag; a take-back saved "has" = 1 before clearing the flag; an exchange saved its flag, then "get" and
// "has" of the new item, then "has" = 0 of the old one; the exit saved its use before the cleared stage.
#include "items/saved_progress_repair.h"

#include "core/bool_save_data.h"
#include "core/progress_flags.h"
#include "items/tap_faucet.h"
#include "items/tap_item_use.h"
#include "platform/engine.h"

namespace er {

ItemRules ItemRules::FromScene(SceneObject& root) {
  ItemRules rules;
  ForEachObject(root, [&](SceneObject& o) {
    for (auto& c : o.components()) {
      if (auto* u = dynamic_cast<TapItemUse*>(c.get()); u && !u->ItemName.empty() && !u->Flg.empty())
        rules.uses.push_back({u->ItemName, u->Flg, u->Flg == "useExitKey"});
      if (auto* t = dynamic_cast<TapItemUseAndGet*>(c.get());
          t && !t->UseItemName.empty() && !t->GetItemName.empty() && !t->Flg.empty())
        rules.trades.push_back({t->UseItemName, t->GetItemName, t->Flg});
    }
  });
  return rules;
}

std::map<std::string, int> RepairsFor(const ItemRules& rules, const std::map<std::string, int>& saved) {
  std::map<std::string, int> now = saved, out;
  auto is = [&](const std::string& key) {
    auto it = now.find(key);
    return it != now.end() && it->second == 1;
  };
  auto put = [&](const std::string& key, int value) {
    if (is(key) == (value == 1)) return;
    now[key] = value;
    out[key] = value;
  };
  // The exit's use without the stage cleared behind it: the door is shut again and the key back in hand,
  // so the player opens it and sees the ending.
  for (const ItemRules::Use& u : rules.uses)
    if (u.endsStage && is(u.flag) && (!is("isClearedStage1") || is("isGoingOnGame"))) {
      put(u.flag, 0);
      put("has" + u.item, 1);
      put("isClearedStage1", 0);
    }
  // An exchange whose flag is saved was made: the new item was received and the old one given.
  for (const ItemRules::Trade& t : rules.trades)
    if (is(t.flag)) {
      put("get" + t.received, 1);
      put("has" + t.given, 0);
    }
  // A use flag beside the item still in hand is a take-back cut short: it finishes.
  for (const ItemRules::Use& u : rules.uses)
    if (is(u.flag) && is("has" + u.item)) put(u.flag, 0);
  // An item obtained, not in hand and not used up anywhere was taken out of the strip by a use that never
  // saved: it goes back. (Received items come here too, when the exchange stopped before "has".)
  for (std::string_view name : kItemNames) {
    const std::string item(name);
    if (!is("get" + item) || is("has" + item)) continue;
    bool usedUp = false;
    for (const ItemRules::Use& u : rules.uses) usedUp = usedUp || (u.item == item && is(u.flag));
    for (const ItemRules::Trade& t : rules.trades) usedUp = usedUp || (t.given == item && is(t.flag));
    if (!usedUp) put("has" + item, 1);
  }
  // In hand means obtained.
  for (std::string_view name : kItemNames) {
    const std::string item(name);
    if (is("has" + item)) put("get" + item, 1);
  }
  return out;
}

void RepairSavedProgress() {
  SceneObject* root = Engine::get().sceneRoot();
  if (!root) return;
  const std::map<std::string, int> repairs = RepairsFor(ItemRules::FromScene(*root), Engine::get().prefs().all());
  for (const auto& [key, value] : repairs) {
    Debug::Log("saved game mended: " + key + "=" + std::to_string(value));
    SavedStore::SetInt(key, value);
  }
}

}  // namespace er
