// eightrooms in the browser: the window frontend driven by the page's animation frames instead of a loop.
// The EM_JS and EM_ASM bodies in this file are JavaScript, which clang-format would break.
// clang-format off
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>

#include "app/window_addresses.h"
#include "core/camera_manager.h"
#include "core/view_graph.h"
#include "platform/ads/ad_network.h"
#include "platform/device_services.h"
#include "platform/engine.h"
#include "platform/main_thread.h"
#include "platform/settings.h"
#include "platform/web/prefs_indexeddb.h"
#include "platform/window/device_language.h"
#include "platform/window/font_finder.h"
#include "platform/window/window_app.h"
#include "sim/simulator.h"

namespace {

constexpr const char* kData = "/data";
constexpr const char* kShots = "/shots";
// The IndexedDB database that holds the saved game.
constexpr const char* kStore = "eightrooms-save";
// The player's own settings (volume, text speed, language) live in a database of their own, as on the desktop.
constexpr const char* kSettingsStore = "eightrooms-settings";

// Hands a finished screenshot file to the page, which offers it as a download and forgets it.
EM_JS(void, er_offer_download, (const char* path, const char* name), {
  const file = UTF8ToString(path);
  const bytes = FS.readFile(file);
  FS.unlink(file);
  Module.erDownload(new Blob([bytes], {type: 'image/png'}), UTF8ToString(name));
});
EM_JS(void, er_trace_text, (const char* text, int n), { Module.erTraceText(UTF8ToString(text, n)); });
EM_JS(int, er_online, (), { return navigator.onLine ? 1 : 0; });
EM_JS(void, er_started, (), { Module.erStarted(); });
// Fetches a file of the site into the page's file system, then calls done(1), or done(0) when it cannot.
EM_JS(void, er_fetch_file, (const char* url, const char* path, std::intptr_t done), {
  const file = UTF8ToString(path);
  Module.erFetchFile(UTF8ToString(url), file).then(ok => dynCall("vi", done, [ok ? 1 : 0]));
});

// Links in a new tab (only the settings' own addresses); screenshots become downloads once drawn.
class WebDevice : public er::DeviceServices {
 public:
  WebDevice(er::WindowApp& app, std::set<std::string> allowed) : app_(app), allowed_(std::move(allowed)) {}
  void openAddress(const std::string& url) override {
    if (!allowed_.count(url)) {
      er::Debug::LogError("address '" + url + "' is not one of the configured addresses; it is not opened");
      return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) er::Debug::LogError("address '" + url + "' cannot be opened: " + SDL_GetError());
  }
  void saveScreenshot(const std::string& fileName) override {
    const std::string name = std::filesystem::path(fileName).filename().string();
    waiting_.push_back(name);
    app_.requestScreenshot(std::string(kShots) + "/" + name);
  }
  // After a drawn frame: the screenshots it saved go to the page.
  void offerSaved() {
    for (auto it = waiting_.begin(); it != waiting_.end();) {
      const std::string path = std::string(kShots) + "/" + *it;
      if (std::filesystem::exists(path)) {
        er_offer_download(path.c_str(), it->c_str());
        it = waiting_.erase(it);
      } else {
        ++it;
      }
    }
  }

 private:
  er::WindowApp& app_;
  std::set<std::string> allowed_;
  std::vector<std::string> waiting_;
};

struct Game {
  std::unique_ptr<er::Simulator> simulator;
  er::WindowApp app;
  WebDevice* device = nullptr;
  double last = 0;
  bool typing = false;  // an input field has the keyboard
  double slowestFrameMs = 0;  // the costliest frame on the page's thread since the page last asked
  bool held = false;
};
Game* g_game = nullptr;

// The trace goes to the page line by line (the tests read it there).
ssize_t traceWrite(void*, const char* buf, size_t n) {
  er_trace_text(buf, int(n));
  return ssize_t(n);
}

void tick() {
  Game& g = *g_game;
  const double now = emscripten_get_now();
  // The browser's frame time drives the game; a hidden tab's pause counts as a tenth of a second at most.
  const double dt = std::clamp((now - g.last) / 1000.0, 0.0, 0.1);
  g.last = now;
  auto& engine = er::Engine::get();
  engine.setInternetReachable(er_online() != 0);
  // A step waits for the saves it made to be committed: whatever the player sees next is kept.
  const bool hold = er::IndexedDbPrefsStore::WritesPending() > 0;
  if (hold != g.held) engine.trace().emit("web", hold ? "waiting for the store" : "store written");
  g.held = hold;
  g.app.frame(!hold, dt > 0 ? dt : er::Engine::kFrameSeconds);
  g.device->offerSaved();
  // The page's text box follows the game's keyboard focus (it brings up the phone's keyboard).
  if (const bool typing = SDL_IsTextInputActive(); typing != g.typing) {
    g.typing = typing;
    if (typing) EM_ASM({ Module.erTextBox.show(); });
    else EM_ASM({ Module.erTextBox.hide(); });
  }
  g.slowestFrameMs = std::max(g.slowestFrameMs, emscripten_get_now() - now);
}

}  // namespace

// For the page and its tests: where an object is on the page (CSS pixels), and what the store holds.
extern "C" EMSCRIPTEN_KEEPALIVE const char* er_object_on_page(const char* name) {
  static std::string out;
  out = "{}";
  if (!g_game) return out.c_str();
  std::string why;
  er::SceneObject* o = er::ResolveObjectName(name, why);
  nlohmann::json j;
  if (!o) j["error"] = why;
  else {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_Window* w = SDL_GetWindowFromID(1);
    if (w) SDL_GetWindowSize(w, &ww, &wh);
    if (SDL_Renderer* r = w ? SDL_GetRenderer(w) : nullptr) SDL_GetRendererOutputSize(r, &ow, &oh);
    const auto& layout = g_game->app.layout();
    const er::Vec2 p = layout.toPixels(er::Vec2{o->worldPosition().x, o->worldPosition().y});
    const er::PixelRect rect = layout.toPixels(er::SceneRect{o->worldPosition().x, o->worldPosition().y, o->size.x, o->size.y});
    const float kx = float(ww) / float(std::max(ow, 1)), ky = float(wh) / float(std::max(oh, 1));
    j["x"] = p.x * kx;
    j["y"] = p.y * ky;
    j["w"] = rect.w * kx;
    j["h"] = rect.h * ky;
    j["shown"] = g_game->app.drawList().contains(o);
    j["active"] = o->activeInHierarchy();
    j["path"] = o->path();
    j["world"] = {o->worldPosition().x, o->worldPosition().y};
  }
  out = j.dump();
  return out.c_str();
}

// Text typed into the page's text box, as the text input events SDL would make of it (each at most 31 bytes,
// cut between characters).
extern "C" EMSCRIPTEN_KEEPALIVE void er_text_typed(const char* text) {
  std::string_view rest(text);
  while (!rest.empty()) {
    std::size_t n = std::min<std::size_t>(rest.size(), SDL_TEXTINPUTEVENT_TEXT_SIZE - 1);
    while (n < rest.size() && n > 0 && (static_cast<unsigned char>(rest[n]) & 0xC0) == 0x80) --n;
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    rest.substr(0, n).copy(e.text.text, n);
    SDL_PushEvent(&e);
    rest.remove_prefix(n);
  }
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* er_saved_values() {
  static std::string out;
  out = nlohmann::json(er::Engine::get().prefs().all()).dump();
  return out.c_str();
}

// For the measurements: a scene started as the simulator starts it, a view shown whatever the gates say (as
// the simulator's tests do; nothing is saved), and the costliest frame since the last question.
extern "C" EMSCRIPTEN_KEEPALIVE int er_start_scene(const char* name) {
  std::string why;
  return g_game && g_game->simulator->startScene(name, why) ? 1 : 0;
}
extern "C" EMSCRIPTEN_KEEPALIVE int er_show_view(const char* name) {
  er::CameraManager* c = er::CameraManager::Instance();
  return c && c->ShowView(name, "view") ? 1 : 0;
}
extern "C" EMSCRIPTEN_KEEPALIVE const char* er_view_names() {
  static std::string out;
  out = nlohmann::json(er::ViewGraph::Names()).dump();
  return out.c_str();
}
extern "C" EMSCRIPTEN_KEEPALIVE double er_take_slowest_frame_ms() {
  if (!g_game) return 0;
  return std::exchange(g_game->slowestFrameMs, 0.0);
}

extern "C" EMSCRIPTEN_KEEPALIVE double er_frames_drawn() { return g_game ? double(g_game->app.framesDrawn()) : 0; }

namespace {

er::SimOptions g_sim;
er::WindowOptions g_win;

// The rest of the start, once the font of the player's region is in (or could not be fetched: then the
// window draws without lettering and says why in the log, as on a desktop without the font).
void start(int fontArrived) {
  if (!fontArrived) std::fprintf(stderr, "eightrooms: the font for %s could not be fetched\n", g_win.language.c_str());
  auto& engine = er::Engine::get();
  g_game = new Game;  // lives as long as the page
  g_game->simulator = std::make_unique<er::Simulator>(g_sim);
  // A player closes the ads and the game runs on while the network answers.
  er::MainThread::setWaitForWork(false);
  er::ads::AdNetwork::setAutoViewer(false);
  engine.trace().setKeep(false);
  // The simulator has set up the trace's sinks; the page's goes beside them.
  static cookie_io_functions_t io{nullptr, traceWrite, nullptr, nullptr};
  if (std::FILE* f = fopencookie(nullptr, "w", io)) {
    setvbuf(f, nullptr, _IOLBF, 0);
    engine.trace().addSink(f);
  }

  std::string why;
  if (!g_game->app.open(g_win, why)) {
    std::fprintf(stderr, "eightrooms: %s\n", why.c_str());
    return;
  }
  auto device = std::make_unique<WebDevice>(g_game->app, g_win.addresses);
  g_game->device = device.get();
  er::SetDeviceServices(std::move(device));
  const std::string first = std::ifstream(std::string(kData) + "/scenes/TitleScene.json").good() ? "TitleScene" : "Stage1Scene";
  if (!g_game->simulator->startScene(first, why)) {
    std::fprintf(stderr, "%s", why.c_str());
    return;
  }
  g_game->app.frame(false, 0);
  g_game->last = emscripten_get_now();
  er_started();
  emscripten_set_main_loop(tick, 0, false);
}

}  // namespace

int main() {
  g_sim.echoTrace = false;
  g_sim.dataDir = kData;
  g_sim.store = kStore;
  g_sim.settingsStore = kSettingsStore;
  g_sim.language = er::DeviceLanguage();  // navigator.languages, through SDL's locale query
  std::filesystem::create_directories(kShots);

  g_win.dataDir = g_sim.dataDir;
  g_win.language = g_sim.language;
  g_win.screenshotDir = kShots;
  g_win.width = std::max(1, EM_ASM_INT({ return window.innerWidth; }));
  g_win.height = std::max(1, EM_ASM_INT({ return window.innerHeight; }));
  g_win.addresses = er::AddressesIn(er::Settings::DefaultFile(g_sim.dataDir));

  // Only the face of the player's own region is downloaded.
  const std::string font = "game-" + er::FontRegion(g_sim.language) + ".otf";
  er_fetch_file(("fonts/" + font).c_str(), ("/fonts/" + font).c_str(), reinterpret_cast<std::intptr_t>(&start));
  return 0;
}
