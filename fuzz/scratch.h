// A file or folder of this fuzzing process, on a RAM disk when there is one (the code under test syncs).
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace er::fuzz {

inline std::filesystem::path Scratch(const std::string& name) {
  namespace fs = std::filesystem;
  const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  return base / ("eightrooms-fuzz-" + std::to_string(getpid()) + "-" + name);
}

}  // namespace er::fuzz
