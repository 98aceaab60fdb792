// The page's saved game: the store by name is an IndexedDB database.
#include "platform/web/prefs_indexeddb.h"

namespace er {

std::unique_ptr<PrefsStore> OpenPrefsStore(const std::string& name) { return std::make_unique<IndexedDbPrefsStore>(name); }

}  // namespace er
