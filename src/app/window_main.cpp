// eightrooms: the game in a window, on the same scenes, game code and trace as the simulator.
#include <SDL.h>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/window_addresses.h"
#include "app/window_script.h"
#include "platform/ads/ad_network.h"
#include "platform/command_line.h"
#include "platform/data_folder.h"
#include "platform/engine.h"
#include "platform/main_thread.h"
#include "platform/player_settings.h"
#include "platform/prefs_store.h"
#include "platform/settings.h"
#include "platform/window/device_language.h"
#include "platform/window/window_app.h"
#include "sim/simulator.h"

namespace {

const auto g_mainEntered = std::chrono::steady_clock::now();

constexpr const char* kProgram = "eightrooms";

void usage() {
  std::printf(
      "usage: eightrooms [--data DIR] [--store FILE] [--settings FILE] [--language TAG] [--scene NAME]\n"
      "                  [--script FILE] [--trace FILE] [--screenshot-dir DIR] [--window WxH] [--fullscreen]\n"
      "                  [--mute] [--offscreen] [--measure [SECONDS]]\n"
      "Plays the game in a window (F11: fullscreen). With --script, runs a simulator script in the window\n"
      "(also: shot NAME, touch NAME, touch-at X Y, drag X1 Y1 X2 Y2, type TEXT, video SURFACE FILE [loop],\n"
      "video-release SURFACE, idle FRAMES [redraw], walk-views FRAMES) and exits with its result.\n"
      "--measure prints start-up and memory figures; without a script the game plays SECONDS (default 4)\n"
      "and adds its CPU time a second from the second second on.\n"
      "The game is saved in $XDG_DATA_HOME/eightrooms (~/.local/share/eightrooms), screenshots go there too.\n"
      "Without a display it stops at once (exit 3) unless --offscreen asks for SDL's offscreen driver.\n"
      "  --help, --version\n");
}

// The monotonic clock in milliseconds, as other processes (the measuring tool) read it.
double monotonicMs(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double, std::milli>(t.time_since_epoch()).count();
}

double peakMemoryMb() {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
  // Pictures pass through as buffers of megabytes, read on one thread and freed on another. glibc would raise its
  // mmap threshold after the first such free and keep later ones in its heaps, where the two threads' arenas
  // hold on to the memory; a fixed threshold sends them straight back to the system.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  er::SimOptions sim;
  sim.echoTrace = false;
  sim.store.clear();
  er::WindowOptions win;
  std::string script, trace, scene, language, dataDir;
  bool measure = false;
  double measureSeconds = 4;
  for (er::cli::Arguments args(kProgram, argc, argv); args.next();) {
    const std::string& a = args.arg();
    if (a == "--data") dataDir = args.value();
    else if (a == "--store") sim.store = args.value();
    else if (a == "--settings") sim.settings = args.value();
    else if (a == "--language") language = args.value();
    else if (a == "--scene") scene = args.value();
    else if (a == "--script") script = args.value();
    else if (a == "--trace") trace = args.value();
    else if (a == "--screenshot-dir") win.screenshotDir = args.value();
    else if (a == "--window") {
      const std::string s = args.value();
      char rest = 0;
      if (std::sscanf(s.c_str(), "%dx%d%c", &win.width, &win.height, &rest) != 2 || win.width <= 0 || win.height <= 0)
        return er::cli::BadUsage(kProgram, "--window needs a size such as 540x960, not '" + s + "'");
    } else if (a == "--fullscreen") win.fullscreen = true;
    else if (a == "--mute") win.sound = false;
    else if (a == "--offscreen") win.offscreen = true;
    else if (a == "--measure") {
      measure = true;
      if (const char* after = args.peek(); after && std::isdigit(static_cast<unsigned char>(after[0]))) {
        measureSeconds = std::atof(after);
        args.skip();
      }
    } else if (args.answered(usage)) return 0;
    else return er::cli::BadUsage(kProgram, "unknown argument " + a);
  }
  // SDL knows where the program is on every system it runs on; the data and settings are found from there.
  if (char* base = SDL_GetBasePath()) {
    er::SetProgramFolder(base);
    SDL_free(base);
  }
  sim.dataDir = er::cli::ResolveDataFolder(kProgram, dataDir);
  if (sim.dataDir.empty()) return 2;

  std::vector<std::string> lines;
  if (!script.empty()) {
    std::ifstream in(script);
    if (!in) {
      std::fprintf(stderr, "%s: cannot read script %s\n", kProgram, script.c_str());
      return 2;
    }
    for (std::string l; std::getline(in, l);) lines.push_back(l);
  }
  // The player's folder holds the saved game and the screenshots; a script keeps its store in memory unless told.
  const std::string folder = er::DefaultDataFolder();
  std::error_code ec;
  if (script.empty() && sim.store.empty()) {
    std::filesystem::create_directories(folder, ec);
    sim.store = folder + "/save.sqlite";
  }
  if (win.screenshotDir.empty()) win.screenshotDir = folder;
  // A player's settings live beside the saved game; a script with no store of its own keeps them in memory.
  if (script.empty() && sim.settingsStore.empty()) sim.settingsStore = er::SettingsStoreBeside(sim.store);
  win.pauseWhenHidden = script.empty();
  sim.language = language.empty() ? er::DeviceLanguage() : language;
  win.language = sim.language;
  win.dataDir = sim.dataDir;
  win.addresses = er::AddressesIn(sim.settings.empty() ? er::Settings::DefaultFile(sim.dataDir) : sim.settings);

  er::Simulator simulator(sim);
  if (script.empty()) {
    // A player closes the ads and the game runs on while the network answers; scripts keep the repeatable ways.
    er::MainThread::setWaitForWork(false);
    er::ads::AdNetwork::setAutoViewer(false);
  }
  auto& engine = er::Engine::get();
  engine.trace().setKeep(false);  // a long game would otherwise keep every line
  std::FILE* traceFile = nullptr;
  if (!trace.empty()) {
    traceFile = std::fopen(trace.c_str(), "w");
    if (!traceFile) {
      std::fprintf(stderr, "%s: cannot write trace %s\n", kProgram, trace.c_str());
      return 2;
    }
    engine.trace().addSink(traceFile);
  }

  int rc = 0;
  {
    er::WindowApp app;
    // A script starts its own scene unless one is named; a player starts at the title once there is one.
    if (script.empty() && scene.empty())
      scene = std::ifstream(sim.dataDir + "/scenes/TitleScene.json").good() ? "TitleScene" : "Stage1Scene";
    auto startScene = [&] {
      std::string msg;
      if (scene.empty() || simulator.startScene(scene, msg)) return;
      std::fprintf(stderr, "%s", msg.c_str());
      rc = 2;
    };
    // A player's scene is loaded first, so the window reads its pictures while it opens; it starts in the
    // first frame either way.
    if (script.empty()) startScene();
    std::string why;
    if (rc == 0 && !app.open(win, why)) {
      std::fprintf(stderr, "eightrooms: %s\n", why.c_str());
      if (traceFile) std::fclose(traceFile);
      return 3;
    }
    if (!script.empty()) startScene();
    if (rc == 0) {
      if (script.empty()) {
        // The first frame a player sees is drawn after the first game frame, so the title is already complete.
        if (measure) {
          app.run(1);
          const double cpu0 = er::ProcessCpuSeconds();
          const auto t0 = std::chrono::steady_clock::now();
          app.run(std::max(0.5, measureSeconds - 1));
          const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
          std::printf("idle: %.3f ms CPU a second\n", (er::ProcessCpuSeconds() - cpu0) * 1000 / spent);
        } else {
          app.run();
        }
      } else {
        app.frame(false, 0);
        er::WindowScript runner(simulator, app);
        rc = runner.run(lines);
      }
    }
    if (measure) {
      if (auto& f = app.firstShown())
        std::printf("first frame: %.3f ms on the monotonic clock, game frame %llu (main entered at %.3f)\n",
                    monotonicMs(f->at), static_cast<unsigned long long>(f->gameFrame), monotonicMs(g_mainEntered));
      if (auto& c = app.firstComplete())
        std::printf("complete frame: %.3f ms on the monotonic clock, game frame %llu\n", monotonicMs(c->at),
                    static_cast<unsigned long long>(c->gameFrame));
    }
    if (measure) {
      std::printf("peak memory: %.1f MB; textures: %zu (%.1f MB); frames drawn: %llu\n", peakMemoryMb(),
                  app.textures().count(), double(app.textures().bytes()) / (1 << 20),
                  static_cast<unsigned long long>(app.framesDrawn()));
    }
    std::fflush(stdout);
  }
  engine.trace().clearSinks();
  if (traceFile) std::fclose(traceFile);
  return rc;
}
