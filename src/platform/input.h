// Pointer and keyboard state for the current frame, filled by the window or the simulator.
#pragma once

#include <set>
#include <string>

namespace er {

class Input {
 public:
  // Whether a press of the primary pointer began in this frame.
  static bool GetMouseButtonDown(int button = 0);
  // Whether a keyboard key is held ("escape", "space", "a", ...).
  static bool GetKey(const std::string& key);
  // Whether, in this frame, a press on nothing tappable has been held long enough to count as a long press.
  static bool GetLongPress();
  // Whether a key went down in this frame (a held key's repeats do not count).
  static bool GetKeyDown(const std::string& key);

  // Used by the frontends.
  static void pressThisFrame();
  // A press that begins with the next frame (the frontends queue input between frames).
  static void pressNextFrame();
  // A long press that counts from the next frame on (one frame).
  static void longPressNextFrame();
  static void beginFrame();
  static void setKey(const std::string& key, bool down);
  static void endFrame();
  static void reset();
};

}  // namespace er
