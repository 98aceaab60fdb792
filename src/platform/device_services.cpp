// The process-wide device slot and the traced requests.
#include "device_services.h"

#include "engine.h"

namespace er {

namespace {
// Starts as NoDevice and is refilled by SetDeviceServices, which swaps an empty pointer for a new
// NoDevice, so the functions below dereference it without a check.
std::unique_ptr<DeviceServices>& slot() {
  static std::unique_ptr<DeviceServices> d = std::make_unique<NoDevice>();
  return d;
}
}  // namespace

void OpenAddress(const std::string& url) {
  // Traced before the device is asked, so the request is recorded even when NoDevice ignores it.
  Engine::get().trace().emit("url", url);
  slot()->openAddress(url);
}

void SaveScreenshot(const std::string& fileName) {
  Engine::get().trace().emit("shot", fileName);
  slot()->saveScreenshot(fileName);
}

std::vector<std::string> ScreenshotFiles() { return slot()->screenshotFiles(); }

void QuitApp() {
  Engine::get().trace().emit("app", "quit");
  slot()->quitApp();
}

bool CanGoFullscreen() { return slot()->canGoFullscreen(); }

void SetDeviceServices(std::unique_ptr<DeviceServices> device) {
  slot() = device ? std::move(device) : std::make_unique<NoDevice>();
}

}  // namespace er
