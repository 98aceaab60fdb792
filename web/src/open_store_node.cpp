// The simulator under Node: a run is one process (a script's restart re-executes the native program, which
// Node cannot), so the store by name lives in memory for the run.
#include "platform/prefs_store.h"

namespace er {

std::unique_ptr<PrefsStore> OpenPrefsStore(const std::string&) { return std::make_unique<MemoryPrefsStore>(); }

}  // namespace er
