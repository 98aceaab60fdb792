// SDL2 window and renderer setup, event translation and the drawn frame.
#include "platform/window/window_app.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/app_lifecycle.h"
#include "platform/device_services.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/player_settings.h"
#include "platform/video_backend.h"
#include "platform/window/font_finder.h"
#include "platform/window/mixer_audio.h"
#include "platform/window/window_log.h"

namespace er {

namespace {

// Addresses go to the desktop's handler, but only those the settings name.
class WindowDevice : public DeviceServices {
 public:
  WindowDevice(WindowApp& app, std::set<std::string> allowed) : app_(app), allowed_(std::move(allowed)) {}
  void openAddress(const std::string& url) override {
    if (!allowed_.count(url)) {
      LogWindowProblem("address '" + url + "' is not one of the configured addresses; it is not opened");
      return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) LogWindowProblem("address '" + url + "' cannot be opened: " + SDL_GetError());
  }
  void saveScreenshot(const std::string& fileName) override {
    app_.requestScreenshot((std::filesystem::path(app_.screenshotDir()) / fileName).string());
  }
  void quitApp() override { app_.requestQuit(); }
  bool canGoFullscreen() const override { return true; }
  std::vector<std::string> screenshotFiles() override {
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(app_.screenshotDir(), ec), end; !ec && it != end; it.increment(ec))
      names.push_back(it->path().filename().string());
    return names;
  }

 private:
  WindowApp& app_;
  std::set<std::string> allowed_;
};

// SDL falls back to these when it finds no display; they draw into memory, so a player would see nothing.
bool DrawsNowhere(const char* driver) {
  return driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// Whoever names the driver in SDL_VIDEODRIVER asked for it.
bool DriverAskedFor(const char* driver) {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return driver != nullptr && asked != nullptr && SDL_strcasecmp(asked, driver) == 0;
}

std::string keyName(SDL_Keycode k) {
  std::string n = SDL_GetKeyName(k);
  for (char& c : n) c = char(std::tolower(static_cast<unsigned char>(c)));
  return n;
}

}  // namespace

WindowApp::~WindowApp() {
  PlayerSettings::StopListening(this);
  // The engine's services point into SDL: they go before SDL does.
  auto& e = Engine::get();
  e.reset();
  e.setAudio(std::make_unique<SilentAudio>());
  SetVideoBackend(nullptr);
  SetDeviceServices(nullptr);
  if (Ahead() == this) SetArtAhead(nullptr);
  painter_.reset();
  cache_.reset();
  worker_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (ttf_) TTF_Quit();
  if (img_) IMG_Quit();
  SDL_Quit();
}

bool WindowApp::open(const WindowOptions& opts, std::string& why) {
  opts_ = opts;
  // Touch is handled as touch; mouse events made from it would click twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (opts.offscreen && std::getenv("SDL_VIDEODRIVER") == nullptr) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  const bool noDisplay = std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    why = std::string(noDisplay ? "no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset): "
                                : "SDL cannot start: ") +
          SDL_GetError();
    return false;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (DrawsNowhere(driver) && !opts.offscreen && !DriverAskedFor(driver)) {
    why = std::string("no display to open the window on (SDL found only its \"") + driver +
          "\" driver, which shows nothing); start it on a desktop or under xvfb-run, or pass --offscreen";
    return false;
  }
  int w = opts.width, h = opts.height;
  if (w <= 0 || h <= 0) {
    SDL_Rect usable{0, 0, 1080, 1920};
    SDL_GetDisplayUsableBounds(0, &usable);
    h = std::min(960, int(usable.h * 0.9));
    w = h * 9 / 16;
  }
  const bool full = opts.fullscreen || PlayerSettings::Fullscreen();
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window_ = SDL_CreateWindow("Eight Rooms", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window_) {
    why = std::string("no window: ") + SDL_GetError();
    return false;
  }
  SDL_StopTextInput();  // typing is on only while an input field has the focus
  img_ = IMG_Init(IMG_INIT_PNG) != 0;
  ttf_ = TTF_Init() == 0;
  if (!ttf_) LogWindowProblem(std::string("SDL_ttf cannot start: ") + TTF_GetError());
  const std::string tag = LanguageTagFor(PlayerSettings::LanguageChoice(), opts.language);
  const std::optional<FontFace> font = ttf_ ? FindGameFont(tag) : std::nullopt;
  cache_ = std::make_unique<TextureCache>(nullptr, opts.dataDir, font);
  cache_->setLanguage(tag, font);
  // Pictures are read on a worker thread; the browser build has none and reads them on the main loop in slices.
#ifdef __EMSCRIPTEN__
  worker_ = std::make_unique<PictureWorker>(false);
#else
  worker_ = std::make_unique<PictureWorker>(true);
#endif
  cache_->useWorker(worker_.get());
  SetArtAhead(this);
  // Making the renderer takes longest of all (a GL context): the first frame's pictures are read meanwhile.
  int pw = w, ph = h;
  SDL_GetWindowSizeInPixels(window_, &pw, &ph);
  layout_.resize(pw, ph);
  readFirstFramePictures();
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    why = std::string("no renderer: ") + SDL_GetError();
    return false;
  }
  cache_->setRenderer(renderer_);
  auto video = std::make_unique<WindowVideo>(renderer_, opts.dataDir);
  video_ = video.get();
  SetVideoBackend(std::move(video));
  painter_ = std::make_unique<Painter>(renderer_, *cache_, video_);
  SetDeviceServices(std::make_unique<WindowDevice>(*this, opts.addresses));
  if (opts.sound) {
    auto audio = std::make_unique<MixerAudio>(opts.dataDir);
    if (audio->ok()) Engine::get().setAudio(std::move(audio));
  }
  router_.onFocusChange = [this](SceneObject* f) { focus(f); };
  PlayerSettings::Listen(this, [this](const std::string& key) { followSettings(key); });
  resized();
  return true;
}

void WindowApp::resized() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  layout_.resize(w, h);
  force_ = true;
}

bool WindowApp::isFullscreen() const { return SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP; }

void WindowApp::setFullscreen(bool on) {
  if (on == isFullscreen()) return;
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  resized();
}

void WindowApp::followSettings(const std::string& key) {
  if (key == PlayerSettings::kFullscreen) setFullscreen(PlayerSettings::Fullscreen());
  if (key == PlayerSettings::kLanguage) {
    // The chosen language's font (its regional glyphs) and line-breaking rules; the device's when none is chosen.
    const std::string tag = LanguageTagFor(PlayerSettings::LanguageChoice(), opts_.language);
    cache_->setLanguage(tag, ttf_ ? FindGameFont(tag) : std::nullopt);
    force_ = true;
  }
}

void WindowApp::focus(SceneObject* field) {
  composition_.clear();
  if (!field) {
    SDL_StopTextInput();
    return;
  }
  // The input method's candidate window opens beside the field.
  const PixelRect r =
      layout_.toPixels(SceneRect{field->worldPosition().x, field->worldPosition().y, field->size.x, field->size.y});
  int ww = 0, wh = 0, ow = 1, oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  const float kx = float(ww) / float(std::max(ow, 1)), ky = float(wh) / float(std::max(oh, 1));
  SDL_Rect rect{int(r.x * kx), int(r.y * ky), int(r.w * kx), int(r.h * ky)};
  SDL_SetTextInputRect(&rect);
  SDL_StartTextInput();
}

void WindowApp::pointer(int kind, float px, float py) {
  // Window coordinates come in screen points; drawing is in renderer pixels.
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  px *= float(ow) / float(std::max(ww, 1));
  py *= float(oh) / float(std::max(wh, 1));
  const Vec2 p = layout_.toScene(px, py);
  if (kind == 0) {
    if (!layout_.inGameArea(px, py)) return;  // a press on the black bars does nothing
    router_.down(p, list_);
  } else if (kind == 1) {
    router_.move(p, list_);
  } else {
    router_.up(p, list_);
  }
}

void WindowApp::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: quit_ = true; break;
    case SDL_APP_WILLENTERBACKGROUND:
      if (opts_.pauseWhenHidden) AppToBackground();
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      if (opts_.pauseWhenHidden) AppToForeground();
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) resized();
      else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) force_ = true;
      // A window that loses the focus or is minimised is left as a phone app is: paused until it comes back.
      if (opts_.pauseWhenHidden) {
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
          AppToBackground();
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) AppToForeground();
      }
      break;
    case SDL_KEYDOWN:
      if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) PlayerSettings::SetFullscreen(!isFullscreen());
      if (SceneObject* f = router_.focusedField()) {
        if (e.key.keysym.sym == SDLK_BACKSPACE && composition_.empty()) EraseInField(*f);
        if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) router_.setFocus(nullptr);
      }
      Input::setKey(keyName(e.key.keysym.sym), true);
      break;
    case SDL_KEYUP: Input::setKey(keyName(e.key.keysym.sym), false); break;
    case SDL_TEXTINPUT:
      composition_.clear();
      if (SceneObject* f = router_.focusedField()) TypeInto(*f, e.text.text);
      break;
    case SDL_TEXTEDITING:
      composition_ = e.edit.text;
      force_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = true;
      pointer(0, float(e.button.x), float(e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID && mouseDown_) pointer(1, float(e.motion.x), float(e.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
      mouseDown_ = false;
      pointer(2, float(e.button.x), float(e.button.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // One finger is the pointer; others are ignored until it lifts.
      if (e.type == SDL_FINGERDOWN && !finger_) finger_ = e.tfinger.fingerId;
      if (!finger_ || *finger_ != e.tfinger.fingerId) break;
      int ww = 1, wh = 1;
      SDL_GetWindowSize(window_, &ww, &wh);
      const int kind = e.type == SDL_FINGERDOWN ? 0 : e.type == SDL_FINGERMOTION ? 1 : 2;
      pointer(kind, e.tfinger.x * float(ww), e.tfinger.y * float(wh));
      if (kind == 2) finger_.reset();
      break;
    }
    default: break;
  }
}

void WindowApp::buildList() {
  auto& engine = Engine::get();
  list_ = DrawList::build({engine.sceneRoot(), engine.keepRoot()});
  router_.validate(list_);
  ++builds_;
  stale_ = false;
}

void WindowApp::askAhead(const DrawList& list, Vec2 offset) {
  for (const DrawItem& it : list.items()) {
    if (!it.obj->image || it.obj->image->file.empty()) continue;
    const PixelRect px =
        layout_.toPixels(SceneRect{it.rect.cx + offset.x, it.rect.cy + offset.y, it.rect.w, it.rect.h});
    cache_->prefetch(it.obj->image->file, int(std::lround(px.w)), int(std::lround(px.h)), *it.obj);
  }
}

void WindowApp::soonAt(SceneObject& root, Vec3 localPosition) {
  // The objects that will be on screen once the root stands there: those now on the screen moved back by as much.
  const Vec2 d{localPosition.x - root.localPosition.x, localPosition.y - root.localPosition.y};
  SceneRect screen = ScreenLayout::screen();
  screen.cx -= d.x;
  screen.cy -= d.y;
  askAhead(DrawList::build({&root}, screen), d);
}

void WindowApp::readFirstFramePictures() {
  // The scene has not started yet, so what its start will show is not shown yet: every picture on the
  // screen is asked for, shown or not.
  auto& engine = Engine::get();
  askAhead(DrawList::build({engine.sceneRoot(), engine.keepRoot()}, ScreenLayout::screen(), true), {0, 0});
}

void WindowApp::frame(bool step, double seconds) {
  auto& engine = Engine::get();
  // Pictures read since the last frame become textures here, on the main loop; those the last frame missed
  // are drawn now (those asked for ahead wait until they are on screen).
  const std::size_t missed = cache_->missing();
  cache_->pump();
  if (cache_->missing() < missed) force_ = true;
  // Events are routed over what is on screen: the list of the last frame, unless the scene changed since.
  if (stale_) buildList();
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
  router_.tick(step && !engine.paused() ? seconds : 0);
  if (step) {
    engine.setNextFrameSeconds(seconds);
    engine.step();
  }
  const bool videoChanged = video_->advance(step ? seconds : 0);
  buildList();
  cache_->beginFrame(engine.frameCount());
  PointerLooks looks{router_.pressed(), router_.focusedField(), composition_,
                     router_.focusedField() && (SDL_GetTicks() / 500) % 2 == 0};
  // The signature covers the scene's looks and what pointer and keyboard add; an unchanged frame is not drawn again.
  std::uint64_t sig = list_.signature();
  sig ^= reinterpret_cast<std::uintptr_t>(looks.pressed) * 31 +
         reinterpret_cast<std::uintptr_t>(looks.focusedField) * 17 + std::hash<std::string>{}(looks.composition) +
         (looks.caretOn ? 7 : 0);
  if (force_ || videoChanged || sig != lastSignature_ || !shotRequests_.empty() || !firstFrameTicks_) {
    cache_->beginDrawing();
    painter_->draw(list_, layout_, looks);
    // A screenshot, and the very first frame, show every picture: what is still being read is waited for.
    if ((!shotRequests_.empty() || !firstFrameTicks_) && cache_->missing() > 0 && cache_->finishAsked() > 0)
      painter_->draw(list_, layout_, looks);
    missing_ = cache_->missing();
    for (const std::string& path : shotRequests_) {
      std::string why;
      if (!saveScreenshot(path, why)) LogWindowProblem("screenshot " + path + " cannot be saved: " + why);
    }
    shotRequests_.clear();
    SDL_RenderPresent(renderer_);
    if (!firstFrameTicks_) firstFrameTicks_ = SDL_GetTicks64();
    const Shown shown{std::chrono::steady_clock::now(), engine.frameCount()};
    if (!firstShown_) firstShown_ = shown;
    // Complete: the game has run its first frame, every picture is there, and so is the banner's strip.
    if (!firstComplete_ && engine.frameCount() > 0 && missing_ == 0 &&
        std::any_of(list_.items().begin(), list_.items().end(),
                    [](const DrawItem& i) { return i.obj->name() == "AdBanner"; }))
      firstComplete_ = shown;
    ++drawn_;
    force_ = false;
    lastSignature_ = sig;
  }
  cache_->endFrame();
}

bool WindowApp::saveScreenshot(const std::string& path, std::string& why) {
  // Reads back what the renderer has drawn so far this frame: the caller draws first.
  const PixelRect& vp = layout_.viewport();
  const SDL_Rect area{int(vp.x), int(vp.y), int(vp.w), int(vp.h)};
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    why = SDL_GetError();
    return false;
  }
  bool ok = SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0;
  if (!ok) why = SDL_GetError();
  std::error_code ec;
  const auto dir = std::filesystem::path(path).parent_path();
  if (ok && !dir.empty()) std::filesystem::create_directories(dir, ec);
  if (ok && IMG_SavePNG(s, path.c_str()) != 0) {
    ok = false;
    why = IMG_GetError();
  }
  SDL_FreeSurface(s);
  return ok;
}

void WindowApp::pushMouse(Uint32 type, Vec2 scenePoint) {
  const Vec2 px = layout_.toPixels(scenePoint);
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  SDL_Event e{};
  e.type = type;
  const int x = int(px.x * float(ww) / float(std::max(ow, 1))), y = int(px.y * float(wh) / float(std::max(oh, 1)));
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = SDL_BUTTON_LMASK;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
  }
  SDL_PushEvent(&e);
}

void WindowApp::pointerTap(Vec2 p) {
  pushMouse(SDL_MOUSEBUTTONDOWN, p);
  pushMouse(SDL_MOUSEBUTTONUP, p);
}

void WindowApp::pointerDrag(Vec2 from, Vec2 to, int steps) {
  pushMouse(SDL_MOUSEBUTTONDOWN, from);
  for (int i = 1; i <= steps; ++i) {
    const float k = float(i) / float(steps);
    pushMouse(SDL_MOUSEMOTION, {from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k});
  }
  pushMouse(SDL_MOUSEBUTTONUP, to);
}

void WindowApp::run(double seconds) {
  const Uint64 freq = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  const Uint64 end = seconds > 0 ? last + Uint64(seconds * double(freq)) : 0;
  while (!quit_ && (!end || SDL_GetPerformanceCounter() < end)) {
    const Uint64 start = SDL_GetPerformanceCounter();
    // Real time drives the game; a stall (a dragged window, a slow disk) counts as a tenth of a second at most.
    const double dt = std::clamp(double(start - last) / double(freq), 0.0, 0.1);
    last = start;
    frame(true, dt > 0 ? dt : Engine::kFrameSeconds);
    const double spent = double(SDL_GetPerformanceCounter() - start) / double(freq);
    const double left = Engine::kFrameSeconds - spent;
    if (left > 0.001) SDL_Delay(Uint32(left * 1000));
  }
}

}  // namespace er
