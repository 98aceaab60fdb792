// What the game asks of the device beyond scenes, sound and the store: opening an address and saving a screenshot.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace er {

class DeviceServices {
 public:
  virtual ~DeviceServices() = default;
  virtual void openAddress(const std::string& url) = 0;
  // Saves what the screen shows, as PNG, under the platform's screenshot folder.
  virtual void saveScreenshot(const std::string& fileName) = 0;
  // The files already in the screenshot folder (names only), so that new ones never replace them.
  virtual std::vector<std::string> screenshotFiles() { return {}; }
  // Ends the app, as the desktop's close button or the phone's last Back would.
  virtual void quitApp() {}
  // Whether the device has a fullscreen mode to switch to (a desktop window has; a phone is always full).
  virtual bool canGoFullscreen() const { return false; }
};

// The simulator's device: requests are traced and go nowhere.
class NoDevice : public DeviceServices {
 public:
  void openAddress(const std::string&) override {}
  void saveScreenshot(const std::string&) override {}
};

// Each request is traced ("open URL", "screenshot FILE") and handed to the device in use.
void OpenAddress(const std::string& url);
void SaveScreenshot(const std::string& fileName);
std::vector<std::string> ScreenshotFiles();
void QuitApp();
bool CanGoFullscreen();
void SetDeviceServices(std::unique_ptr<DeviceServices> device);

}  // namespace er
