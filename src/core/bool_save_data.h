// Saved flags: 1 is true, anything else false; every write is stored and flushed at once.
#pragma once

#include <string>

namespace er {

struct BoolSaveData {
  static void SetBool(const std::string& key, bool value);
  static bool GetBool(const std::string& key, bool defaultValue);
};

// Store helpers that trace every write; all saves of the game go through them.
namespace SavedStore {
void SetInt(const std::string& key, int value);
int GetInt(const std::string& key, int defaultValue);
void DeleteAll();
}  // namespace SavedStore

}  // namespace er
