// Fuzz target: any file where the save store lives either opens as a store that then saves durably, or is
// set aside whole, and the store starts empty; never a crash, a leak, or a store that loses a save.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/scratch.h"
#include "platform/prefs_store.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
  static const fs::path dir = [] {
    fs::path d = er::fuzz::Scratch("prefs");
    fs::create_directories(d);
    return d;
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  er::fuzz::KeepNoTrace();
  const fs::path& dir = Folder();
  for (auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
  const std::string path = (dir / "prefs.db").string();
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));

  std::map<std::string, int> before;
  bool setAside = false;
  {
    er::SqlitePrefsStore store(path);
    if (!store.ok()) return 0;  // a file the system refuses (not the file's fault) is left alone
    setAside = !store.movedAside().empty();
    if (setAside && !store.all().empty()) __builtin_trap();  // a file set aside leaves an empty store
    before = store.all();
    if (!store.set("openChokeBox", 1)) __builtin_trap();
    before["openChokeBox"] = 1;
    if (store.all() != before) __builtin_trap();
  }
  // What the store said it saved is what the next start finds.
  er::SqlitePrefsStore again(path);
  if (!again.ok() || !again.movedAside().empty() || again.all() != before) __builtin_trap();
  return 0;
}
