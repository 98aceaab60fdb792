// Per-frame pointer and key state.
#include "input.h"

namespace er {

namespace {
bool g_pressed = false;
bool g_pressQueued = false;
bool g_long = false, g_longQueued = false;
std::set<std::string> g_keys;
std::set<std::string> g_down;     // went down since the last frame began, seen in the coming frame
std::set<std::string> g_downNow;  // went down for this frame
}  // namespace

bool Input::GetMouseButtonDown(int button) { return button == 0 && g_pressed; }
bool Input::GetKey(const std::string& key) { return g_keys.count(key) > 0; }
bool Input::GetLongPress() { return g_long; }
void Input::longPressNextFrame() { g_longQueued = true; }
bool Input::GetKeyDown(const std::string& key) { return g_downNow.count(key) > 0; }
void Input::pressThisFrame() { g_pressed = true; }
void Input::setKey(const std::string& key, bool down) {
  // Must run before g_keys is updated: a repeat finds the key already held and is not counted as a
  // new press.
  if (down && !g_keys.count(key)) g_down.insert(key);
  if (down) g_keys.insert(key);
  else g_keys.erase(key);
}
void Input::pressNextFrame() { g_pressQueued = true; }
void Input::beginFrame() {
  // Only ever sets g_pressed, so a press made by pressThisFrame before the frame begins is kept.
  if (g_pressQueued) g_pressed = true;
  g_pressQueued = false;
  g_long = g_longQueued;
  g_longQueued = false;
  // A key pressed and released between two frames still shows here, because releasing it erases it
  // from g_keys alone.
  g_downNow = std::move(g_down);
  g_down.clear();
}
// The queued flags and g_down stay untouched, so input arriving during a frame is held for the
// next one.
void Input::endFrame() {
  g_pressed = false;
  g_long = false;
  g_downNow.clear();
}
void Input::reset() {
  g_pressed = false;
  g_pressQueued = false;
  g_long = g_longQueued = false;
  g_keys.clear();
  g_down.clear();
  g_downNow.clear();
}

}  // namespace er
