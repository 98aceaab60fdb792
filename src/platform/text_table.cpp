// Text table lookups, the language choice and asynchronous fetching: files are parsed on a worker thread
// and handed to the requester by a routine on the main loop, so continuations never race the game.
#include "text_table.h"

#include <algorithm>
#include <filesystem>
#include <future>
#include <memory>

#include "component.h"
#include "engine.h"
#include "trace.h"

namespace er {

namespace {

using Loaded = std::shared_future<std::shared_ptr<const TextTable>>;

struct Settings {
  std::function<std::string()> source;
  std::string folder;
  int deliveryFrames = 1;
  std::map<std::string, Loaded> loaded;                 // by file path; read once per program run
  std::map<std::string, std::string> catalogueFolders;  // by data folder
};
Settings& settings() {
  static Settings s;
  return s;
}

// The browser build runs without threads: there a table is read when it is delivered, from the page's memory.
#ifdef __EMSCRIPTEN__
constexpr auto kReadPolicy = std::launch::deferred;
#else
constexpr auto kReadPolicy = std::launch::async;
#endif

Loaded load(const std::string& path, const std::string& name, const std::string& language) {
  auto& cache = settings().loaded;
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  Loaded f = std::async(kReadPolicy, [path, name, language] {
               return std::make_shared<const TextTable>(TextTable::readFile(path, name, language));
             }).share();
  cache.emplace(path, f);
  return f;
}

std::string describe(const TextTable& t) { return "text table \"" + t.name() + "\" (" + t.language() + ")"; }

Routine deliver(Loaded table, std::uint64_t dueFrame, std::string path, std::function<void(const TextTable&)> done) {
  while (Engine::get().frameCount() < dueFrame) co_await NextFrame();
  // Waits for the worker only when the disk was slower than the frames; the delivery frame stays fixed.
  std::shared_ptr<const TextTable> t = table.get();
  if (!t->found()) Debug::Log(describe(*t) + " not found: " + path);
  for (const std::string& p : t->problems()) Debug::Log(describe(*t) + ": " + p);
  done(*t);
}

}  // namespace

bool TextTable::Translated(const std::string& key) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return false;
  if (language_ == kLanguages[0]) return true;
  return !it->second.translation.empty() && !it->second.fuzzy;
}

std::string TextTable::Source(const std::string& key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? std::string() : it->second.source;
}

void TextTable::log(const std::string& what) const { Debug::Log(describe(*this) + ": " + what); }

std::string TextTable::GetEntry(const std::string& key) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    log("no entry \"" + key + "\"" + (found_ ? "" : " (the table is missing)"));
    return "";
  }
  const Entry& e = it->second;
  if (language_ == kLanguages[0]) return e.translation.empty() ? e.source : e.translation;
  if (e.translation.empty() || e.fuzzy) {
    // An unfinished translation shows the English source rather than nothing.
    log("entry \"" + key + "\" not translated" + (e.fuzzy ? " (fuzzy)" : ""));
    return e.source;
  }
  return e.translation;
}

RoutineId TextTable::Fetch(Component& owner, const std::string& name, std::function<void(const TextTable&)> done) {
  return Fetch(owner, name, selectedLanguage(), std::move(done));
}

RoutineId TextTable::Fetch(Component& owner, const std::string& name, const std::string& language,
                           std::function<void(const TextTable&)> done) {
  const std::string path = pathOf(name, language);
  Loaded table = load(path, name, language);
  const std::uint64_t due = Engine::get().frameCount() + std::uint64_t(std::max(1, settings().deliveryFrames));
  // Owned by the requester: a scene change that destroys it drops the continuation with it.
  return owner.StartRoutine(deliver(std::move(table), due, path, std::move(done)));
}

void TextTable::setLanguageSource(std::function<std::string()> source) { settings().source = std::move(source); }

std::string TextTable::selectedLanguage() {
  const std::string want = settings().source ? settings().source() : std::string();
  for (const char* l : kLanguages)
    if (want == l) return want;
  return kLanguages[0];
}

void TextTable::setFolder(std::string folder) { settings().folder = std::move(folder); }

std::string TextTable::folder() {
  return settings().folder.empty() ? CatalogueFolder(Engine::get().dataDir()) : settings().folder;
}

std::string TextTable::CatalogueFolder(const std::string& dataDir) {
  auto& known = settings().catalogueFolders;
  if (auto it = known.find(dataDir); it != known.end()) return it->second;
  namespace fs = std::filesystem;
  std::string folder = dataDir + "/text";
#if defined(ER_SOURCE_DATA_DIR) && defined(ER_BUILT_TEXT_DIR)
  // The source tree's data folder holds only the translators' PO files; its catalogues are in the build tree.
  std::error_code ec;
  if (!fs::exists(PathIn(folder, "ItemTable", kLanguages[0]), ec) && fs::equivalent(dataDir, ER_SOURCE_DATA_DIR, ec) &&
      fs::is_directory(ER_BUILT_TEXT_DIR, ec))
    folder = ER_BUILT_TEXT_DIR;
#endif
  known.emplace(dataDir, folder);
  return folder;
}

std::string TextTable::PathIn(const std::string& folder, const std::string& name, const std::string& language) {
  return folder + "/" + language + "/" + name + ".mo";
}

std::string TextTable::pathOf(const std::string& name, const std::string& language) {
  return PathIn(folder(), name, language);
}

void TextTable::setDeliveryFrames(int frames) { settings().deliveryFrames = std::max(1, frames); }

void TextTable::resetLoaded() {
  auto& s = settings();
  s.loaded.clear();  // waits for reads still running
  s.folder.clear();
  s.catalogueFolders.clear();
  s.deliveryFrames = 1;
}

}  // namespace er
