// eightrooms: the game in a window, on the same scenes, game code and trace as the simulator.
#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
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
#include "platform/engine.h"
#include "platform/main_thread.h"
#include "platform/prefs_store.h"
#include "platform/settings.h"
#include "platform/window/device_language.h"
#include "platform/window/window_app.h"
#include "sim/simulator.h"

namespace {

const auto g_mainEntered = std::chrono::steady_clock::now();

void usage() {
  std::fprintf(stderr,
               "usage: eightrooms [--data DIR] [--store FILE] [--settings FILE] [--language TAG] [--scene NAME]\n"
               "                  [--script FILE] [--trace FILE] [--screenshot-dir DIR] [--window WxH] [--fullscreen]\n"
               "                  [--mute] [--measure]\n"
               "Plays the game in a window (F11: fullscreen). With --script, runs a simulator script in the window\n"
               "(also: shot NAME, touch NAME, touch-at X Y, drag X1 Y1 X2 Y2, type TEXT, video SURFACE FILE [loop],\n"
               "video-release SURFACE, idle FRAMES [redraw]) and exits with its result.\n");
}

// Milliseconds since the kernel started this process (10 ms steps), or -1.
double msSinceProcessStart() {
  std::ifstream in("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto close = stat.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream rest(stat.substr(close + 2));
  std::string field;
  for (int i = 3; i <= 22 && rest >> field; ++i) {
    if (i == 22) {
      timespec now{};
      clock_gettime(CLOCK_BOOTTIME, &now);
      const double start = std::stod(field) / double(sysconf(_SC_CLK_TCK));
      return (double(now.tv_sec) + double(now.tv_nsec) / 1e9 - start) * 1000;
    }
  }
  return -1;
}

double peakMemoryMb() {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  er::SimOptions sim;
  sim.echoTrace = false;
  sim.store.clear();
  er::WindowOptions win;
  std::string script, trace, scene, language;
  bool measure = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) {
        usage();
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--data") sim.dataDir = next();
    else if (a == "--store") sim.store = next();
    else if (a == "--settings") sim.settings = next();
    else if (a == "--language") language = next();
    else if (a == "--scene") scene = next();
    else if (a == "--script") script = next();
    else if (a == "--trace") trace = next();
    else if (a == "--screenshot-dir") win.screenshotDir = next();
    else if (a == "--window") {
      const std::string s = next();
      if (std::sscanf(s.c_str(), "%dx%d", &win.width, &win.height) != 2) { usage(); return 2; }
    } else if (a == "--fullscreen") win.fullscreen = true;
    else if (a == "--mute") win.sound = false;
    else if (a == "--measure") measure = true;
    else if (a == "-h" || a == "--help") { usage(); return 0; }
    else { usage(); return 2; }
  }

  std::vector<std::string> lines;
  if (!script.empty()) {
    std::ifstream in(script);
    if (!in) {
      std::fprintf(stderr, "cannot read script %s\n", script.c_str());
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
  sim.language = language.empty() ? er::DeviceLanguage() : language;
  win.language = sim.language;
  win.dataDir = sim.dataDir;
  win.addresses = er::AddressesIn(sim.settings.empty() ? er::Settings::DefaultFile(sim.dataDir) : sim.settings);

  er::Simulator simulator(sim);
  if (script.empty()) {
    // A player closes the ads and the game runs on while the network answers; scripts keep the repeatable ways.
    er::MainThread::setWaitForWork(false);
    er::ads::AdNetwork::SetAutoViewer(false);
  }
  auto& engine = er::Engine::get();
  engine.trace().setKeep(false);  // a long game would otherwise keep every line
  std::FILE* traceFile = nullptr;
  if (!trace.empty()) {
    traceFile = std::fopen(trace.c_str(), "w");
    if (!traceFile) {
      std::fprintf(stderr, "cannot write trace %s\n", trace.c_str());
      return 2;
    }
    engine.trace().addSink(traceFile);
  }

  int rc = 0;
  {
    er::WindowApp app;
    std::string why;
    if (!app.open(win, why)) {
      std::fprintf(stderr, "eightrooms: %s\n", why.c_str());
      if (traceFile) std::fclose(traceFile);
      return 3;
    }
    // A script starts its own scene unless one is named; a player starts at the title once there is one.
    if (script.empty() && scene.empty())
      scene = std::ifstream(sim.dataDir + "/scenes/TitleScene.json").good() ? "TitleScene" : "Stage1Scene";
    if (!scene.empty()) {
      std::string msg;
      if (!simulator.startScene(scene, msg)) {
        std::fprintf(stderr, "%s", msg.c_str());
        rc = 2;
      }
    }
    if (rc == 0) {
      app.frame(false, 0);
      if (measure) {
        std::printf("first frame: %.1f ms after process start (%.1f ms after main)\n", msSinceProcessStart(),
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_mainEntered).count());
      }
      if (script.empty()) {
        app.run();
      } else {
        er::WindowScript runner(simulator, app);
        rc = runner.run(lines);
      }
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
