// PNG writing through libpng's simplified interface; the folder is created on first use.
#include "screen_capture.h"

#include <png.h>

#include <filesystem>

#include "engine.h"
#include "prefs_store.h"

namespace er {

namespace {
// The function-local static is built on the first call, so SetGrabber can run at any point of
// start-up. It holds an empty function until then.
std::function<ScreenPixels()>& grabber() {
  static std::function<ScreenPixels()> g;
  return g;
}

ScreenPixels blankFrame() {
  ScreenPixels p;
  p.width = 108;
  p.height = 192;
  p.rgba.resize(std::size_t(p.width) * p.height * 4);
  // Each step is one pixel of four bytes, 108 * 192 * 4 = 82944 in all.
  for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
    p.rgba[i] = p.rgba[i + 1] = 40;
    p.rgba[i + 2] = 48;
    p.rgba[i + 3] = 255;
  }
  return p;
}
}  // namespace

void ScreenCapture::SetGrabber(std::function<ScreenPixels()> grab) { grabber() = std::move(grab); }

std::string ScreenCapture::Folder() { return DefaultDataFolder(); }

bool ScreenCapture::CaptureScreenshot(const std::string& fileName) {
  Engine::get().trace().emit("shot", fileName);
  // Calling an empty std::function throws, so it is tested first.
  const ScreenPixels px = grabber() ? grabber()() : blankFrame();
  std::error_code ec;
  // With an error code this does not throw; a folder that could not be made shows up as a failed
  // write below.
  std::filesystem::create_directories(Folder(), ec);
  const std::string path = Folder() + "/" + fileName;
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  img.width = png_uint_32(px.width);
  img.height = png_uint_32(px.height);
  img.format = PNG_FORMAT_RGBA;
  // The size test comes first because libpng reads width * height * 4 bytes, whatever the vector
  // holds.
  if (px.rgba.size() < std::size_t(px.width) * px.height * 4 ||
      !png_image_write_to_file(&img, path.c_str(), 0, px.rgba.data(), 0, nullptr)) {
    Debug::LogError("screenshot " + path + " could not be written");
    return false;
  }
  return true;
}

}  // namespace er
