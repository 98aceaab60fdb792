// Flag encoding over the persistent store; a failed write is logged and play goes on.
#include "core/bool_save_data.h"

#include "platform/engine.h"

namespace er {

namespace SavedStore {
void SetInt(const std::string& key, int value) {
  auto& e = Engine::get();
  e.trace().emit("save", key + "=" + std::to_string(value));
  if (!e.prefs().set(key, value)) Debug::Log("save failed: " + key);
}
int GetInt(const std::string& key, int defaultValue) { return Engine::get().prefs().GetInt(key, defaultValue); }
void DeleteAll() {
  auto& e = Engine::get();
  e.trace().emit("delete-all");
  if (!e.prefs().deleteAll()) Debug::Log("delete-all failed");
}
}  // namespace SavedStore

void BoolSaveData::SetBool(const std::string& key, bool value) { SavedStore::SetInt(key, value ? 1 : 0); }

bool BoolSaveData::GetBool(const std::string& key, bool defaultValue) {
  return SavedStore::GetInt(key, defaultValue ? 1 : 0) == 1;
}

}  // namespace er
