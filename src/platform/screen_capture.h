// Screenshots: the frame on screen saved as a PNG file in the player's data folder.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace er {

struct ScreenPixels {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;  // rows from the top, 4 bytes a pixel
};

class ScreenCapture {
 public:
  // Saves the screen as `fileName` in the player's data folder; traces "shot FILE". False when writing failed.
  static bool CaptureScreenshot(const std::string& fileName);
  // The window hands over a function that reads back its last frame. Without one (headless runs) the
  // picture is a plain frame at a tenth of the reference screen, as there is nothing drawn to read.
  static void SetGrabber(std::function<ScreenPixels()> grab);
  // Where screenshots go: the player's data folder.
  static std::string Folder();
};

}  // namespace er
