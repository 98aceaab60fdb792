// IndexedDB store: the page's loaded copy at start, one committed transaction a write (see web/js/store.js).
// The EM_JS and EM_ASM bodies in this file are JavaScript, which clang-format would break.
// clang-format off
#include "platform/web/prefs_indexeddb.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <string_view>

#include "platform/trace.h"

namespace er {

namespace {

// The page's copy of one database as "key\tvalue\n" lines (keys never hold tabs or newlines), or null.
EM_JS(char*, er_store_loaded, (const char* db), {
  const text = Module.erStore ? Module.erStore.loadedText(UTF8ToString(db)) : null;
  if (text === null) return 0;
  const n = lengthBytesUTF8(text) + 1;
  const p = _malloc(n);
  stringToUTF8(text, p, n);
  return p;
});
EM_JS(int, er_store_put, (const char* db, const char* key, int value), {
  return Module.erStore ? Module.erStore.put(UTF8ToString(db), UTF8ToString(key), value) : 0;
});
EM_JS(int, er_store_clear, (const char* db), {
  return Module.erStore ? Module.erStore.clear(UTF8ToString(db)) : 0;
});
EM_JS(int, er_store_pending, (), { return Module.erStore ? Module.erStore.pending() : 0; });
EM_JS(int, er_store_writable, (), { return Module.erStore ? (Module.erStore.writable() ? 1 : 0) : 0; });

}  // namespace

IndexedDbPrefsStore::IndexedDbPrefsStore(std::string database) : database_(std::move(database)) {
  std::unique_ptr<char, decltype(&std::free)> text(er_store_loaded(database_.c_str()), &std::free);
  if (!text) {
    Debug::LogError("store '" + database_ + "' was not loaded by the page; the game is not kept");
    return;
  }
  std::string_view rest(text.get());
  while (!rest.empty()) {
    const auto end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    const auto tab = line.find('\t');
    if (tab == std::string_view::npos) continue;
    values_[std::string(line.substr(0, tab))] = std::atoi(std::string(line.substr(tab + 1)).c_str());
  }
}

std::optional<int> IndexedDbPrefsStore::get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool IndexedDbPrefsStore::set(const std::string& key, int value) {
  // As on the desktop, a write refused at once leaves the old value; one that fails later in the browser
  // has been shown already, and the page then tells the player that progress is not kept.
  if (!er_store_put(database_.c_str(), key.c_str(), value)) return false;
  values_[key] = value;
  return true;
}

bool IndexedDbPrefsStore::deleteAll() {
  if (!er_store_clear(database_.c_str())) return false;
  values_.clear();
  return true;
}

int IndexedDbPrefsStore::WritesPending() { return er_store_pending(); }
bool IndexedDbPrefsStore::Writable() { return er_store_writable() != 0; }

}  // namespace er
