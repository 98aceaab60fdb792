// Per-frame pointer and key state.
#include "input.h"

namespace er {

namespace {
bool g_pressed = false;
bool g_pressQueued = false;
std::set<std::string> g_keys;
}  // namespace

bool Input::GetMouseButtonDown(int button) { return button == 0 && g_pressed; }
bool Input::GetKey(const std::string& key) { return g_keys.count(key) > 0; }
void Input::pressThisFrame() { g_pressed = true; }
void Input::setKey(const std::string& key, bool down) {
  if (down) g_keys.insert(key);
  else g_keys.erase(key);
}
void Input::pressNextFrame() { g_pressQueued = true; }
void Input::beginFrame() {
  if (g_pressQueued) g_pressed = true;
  g_pressQueued = false;
}
void Input::endFrame() { g_pressed = false; }
void Input::reset() {
  g_pressed = false;
  g_pressQueued = false;
  g_keys.clear();
}

}  // namespace er
