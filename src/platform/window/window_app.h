// The game's window: SDL2 video, events, the frame loop around Engine::step, drawing, screenshots and services.
#pragma once

#include <SDL.h>

#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/art_ahead.h"
#include "platform/window/draw_list.h"
#include "platform/window/painter.h"
#include "platform/window/picture_worker.h"
#include "platform/window/pointer_router.h"
#include "platform/window/screen_layout.h"
#include "platform/window/texture_cache.h"
#include "platform/window/window_video.h"

namespace er {

struct WindowOptions {
  std::string dataDir = "data";
  std::string screenshotDir;  // where screenshots go
  std::string language;       // the device language tag, for the font's regional glyphs
  int width = 0, height = 0;  // 0: a size that fits the desktop
  bool fullscreen = false;
  bool sound = true;
  // Runs on SDL's offscreen driver when there is no display; without it a window that nobody sees is refused.
  bool offscreen = false;
  bool pauseWhenHidden = true;      // focus lost or minimised pauses the game (scripts drive it themselves)
  std::set<std::string> addresses;  // the outside addresses the game may open
};

class WindowApp : private ArtAhead {
 public:
  WindowApp() = default;
  ~WindowApp();
  WindowApp(const WindowApp&) = delete;
  WindowApp& operator=(const WindowApp&) = delete;

  // Opens the window and installs the window's sound, video and device services in the engine. The pictures of
  // a scene loaded before are read while the window's renderer is being made.
  bool open(const WindowOptions& opts, std::string& why);
  // One frame: events, an engine step when `step`, the videos, drawing when anything changed.
  void frame(bool step, double seconds);
  // Plays until the window is closed (or for `seconds` when given): real time, at most 60 frames a second.
  void run(double seconds = 0);
  bool quitRequested() const { return quit_; }
  void requestQuit() { quit_ = true; }
  bool isFullscreen() const;

  // Saves the game area as it is now to a PNG file; false (with the reason) when it cannot.
  bool saveScreenshot(const std::string& path, std::string& why);
  // Queues what a player's pointer would do, in scene units; it happens with the next frame's events.
  void pointerTap(Vec2 scenePoint);
  void pointerDrag(Vec2 from, Vec2 to, int steps);

  const ScreenLayout& layout() const { return layout_; }
  const DrawList& drawList() const { return list_; }
  TextureCache& textures() { return *cache_; }
  WindowVideo& video() { return *video_; }
  const std::string& screenshotDir() const { return opts_.screenshotDir; }
  // Frames actually drawn (unchanged frames are not).
  std::uint64_t framesDrawn() const { return drawn_; }
  // When the first frame was shown, in SDL ticks (milliseconds since SDL started).
  std::uint64_t firstFrameTicks() const { return firstFrameTicks_; }
  // A shown frame: when (on the monotonic clock) and at which game frame.
  struct Shown {
    std::chrono::steady_clock::time_point at;
    std::uint64_t gameFrame = 0;
  };
  // The first frame shown, and the first that had the game running with every picture it draws and the banner.
  const std::optional<Shown>& firstShown() const { return firstShown_; }
  const std::optional<Shown>& firstComplete() const { return firstComplete_; }
  void requestScreenshot(const std::string& file) { shotRequests_.push_back(file); }
  // The next frame is drawn even if nothing changed (measurements, a window uncovered).
  void forceRedraw() { force_ = true; }
  // The scene was changed between frames (a script's command): the next frame's events see it as it is now.
  void sceneChangedOutside() { stale_ = true; }
  // Pictures of the last drawn frame that were still being read when it was drawn.
  std::size_t picturesMissing() const { return missing_; }
  // How many draw lists have been built (each frame builds one, and one more after an outside change).
  std::uint64_t listBuilds() const { return builds_; }

 private:
  void handle(const SDL_Event& e);
  void resized();
  void pointer(int kind, float px, float py);  // 0 down, 1 move, 2 up; window pixels
  void focus(SceneObject* field);
  void pushMouse(Uint32 type, Vec2 scenePoint);
  void setFullscreen(bool on);
  // Applies a changed player setting the window stands for (fullscreen, the language's font).
  void followSettings(const std::string& key);
  void buildList();
  void soonAt(SceneObject& root, Vec3 localPosition) override;
  // Asks the worker for the pictures of the list, drawn moved by the offset (scene units).
  void askAhead(const DrawList& list, Vec2 offset);
  // The pictures the scene's first frame may show, asked for while the renderer is being made.
  void readFirstFramePictures();

  WindowOptions opts_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  ScreenLayout layout_;
  std::unique_ptr<PictureWorker> worker_;
  std::unique_ptr<TextureCache> cache_;
  std::unique_ptr<Painter> painter_;
  WindowVideo* video_ = nullptr;  // owned by the engine's video slot
  PointerRouter router_;
  DrawList list_;
  std::string composition_;
  std::optional<SDL_FingerID> finger_;
  bool mouseDown_ = false, quit_ = false, force_ = true, ttf_ = false, img_ = false, stale_ = true;
  std::uint64_t lastSignature_ = 0, drawn_ = 0, firstFrameTicks_ = 0, builds_ = 0;
  std::size_t missing_ = 0;
  std::optional<Shown> firstShown_, firstComplete_;
  std::vector<std::string> shotRequests_;
};

}  // namespace er
