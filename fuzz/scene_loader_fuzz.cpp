// Fuzz target: the scene file loader builds or rejects any text, naming why, without a crash or a leak.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/scratch.h"
#include "game/register_game.h"
#include "platform/scene_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  er::fuzz::KeepNoTrace();
  static const bool registered = [] {
    er::RegisterGame();  // also installs the view-name check of the stage
    return true;
  }();
  (void)registered;
  std::vector<std::string> errors;
  auto root = er::LoadSceneText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json", errors);
  // Exactly one of the two: a scene, or the reasons there is none.
  if (root ? !errors.empty() : errors.empty()) __builtin_trap();
  for (const std::string& e : errors)
    if (e.rfind("fuzz.json", 0) != 0) __builtin_trap();  // every error names the file
  return 0;
}
