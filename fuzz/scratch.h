// What the fuzz targets share: a scratch file of this process on a RAM disk when there is one (the code
// under test syncs), and an engine that keeps no trace.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/engine.h"

namespace er::fuzz {

inline std::filesystem::path Scratch(const std::string& name) {
  namespace fs = std::filesystem;
  const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  return base / ("eightrooms-fuzz-" + std::to_string(getpid()) + "-" + name);
}

// The code under test logs to the engine's trace; kept, millions of runs' lines would fill the memory.
inline void KeepNoTrace() {
  static const bool once = [] {
    Engine::get().trace().setKeep(false);
    return true;
  }();
  (void)once;
}

}  // namespace er::fuzz
