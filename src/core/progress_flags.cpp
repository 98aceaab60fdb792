// Reloading the caches walks the flag tables in declared order, reading each key from the store.
#include "core/progress_flags.h"

#include "core/bool_save_data.h"
#include "platform/registry.h"
#include "platform/singleton.h"

namespace er {

#define ER_ENTRY(name) FlagEntry{#name, &name.get()},

const std::array<FlagEntry, 29>& Action::Flags() {
  static const std::array<FlagEntry, 29> t = {ER_ACTION_FLAGS(ER_ENTRY)};
  return t;
}

const std::array<FlagEntry, 45>& Item::Flags() {
  static const std::array<FlagEntry, 45> t = {ER_ITEM_FLAGS(ER_ENTRY)};
  return t;
}
#undef ER_ENTRY

bool* Item::Find(std::string_view key) {
  for (auto& f : Flags())
    if (f.key == key) return f.value;
  return nullptr;
}

void Action::CheckActionStatus() {
  for (auto& f : Flags()) *f.value = BoolSaveData::GetBool(std::string(f.key), false);
}

void Item::CheckItemStatus() {
  for (auto& f : Flags()) *f.value = BoolSaveData::GetBool(std::string(f.key), false);
}

// A second live holder of a class destroys its own object; the first stays registered.
void Action::Awake() { ClaimSingleton(instance, this, false); }
void Action::OnDestroy() { ReleaseSingleton(instance, this); }
void Item::Awake() { ClaimSingleton(instance, this, false); }
void Item::OnDestroy() { ReleaseSingleton(instance, this); }

void Action::Register() { TypeBuilder<Action>("Action").order(-300).done(); }
void Item::Register() { TypeBuilder<Item>("Item").order(-300).done(); }

}  // namespace er
