// The window's script commands; the simulator's own commands run unchanged and the window draws what they did.
#include "app/window_script.h"

#include <sys/resource.h>

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>

#include "core/camera_manager.h"
#include "platform/engine.h"
#include "platform/video_backend.h"
#include "platform/window/window_app.h"
#include "sim/script_amounts.h"
#include "sim/simulator.h"

namespace er {

// Runs a script against the window line by line: run splits a line into words, offers them to
// windowCommand, and hands what comes back as NotMine to the simulator, then draws the result.
// Window commands work through app_, by stepping game frames, drawing without a step, or queueing
// SDL events before a step. The first error or failed expectation ends the script with its own
// exit code, and a quit request cuts the frame loops short. The process's user plus system CPU
// time, read here, is what idle reports per frame.
double ProcessCpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

namespace {

// The whole word must be a number: for "12px" stod stops after 2 of 4 characters, so the result is
// false. Words that are no number or are out of range make stod throw, which also ends as false.
bool number(const std::string& s, double& out) {
  try {
    std::size_t n = 0;
    out = std::stod(s, &n);
    return n == s.size();
  } catch (...) {
    return false;
  }
}

}  // namespace

// Steps one frame and sleeps away the rest of 16 ms, but returns only the time before the sleep,
// so callers measure the work. A frame of 6.4 ms sleeps 9 ms; one of 16 ms or more does not sleep.
double WindowScript::pacedFrame() {
  const Uint64 freq = SDL_GetPerformanceFrequency(), t0 = SDL_GetPerformanceCounter();
  app_.frame(true, Engine::kFrameSeconds);
  const double ms = double(SDL_GetPerformanceCounter() - t0) * 1000 / double(freq);
  if (ms < 16) SDL_Delay(Uint32(16 - ms));
  return ms;
}

// A player's walk over the stage: depth first from the current view, one tap's move at a time, going back the
// way it came, with `dwell` real-time frames on each view. Reports what each first visit cost.
WindowScript::Outcome WindowScript::walkViews(long dwell, std::string& msg) {
  CameraManager* cam = CameraManager::Instance();
  if (!cam || cam->CurrentPositionName.empty()) {
    msg = "walk-views needs the stage with a view shown";
    return Outcome::Error;
  }
  std::vector<double> firsts;
  int dropped = 0, unfinished = 0;
  // Only first visits are measured, and only their opening frame goes into firsts; the later
  // frames still count towards dropped and unfinished.
  auto arrive = [&](const std::string& view, bool first) {
    cam->ShowView(view, "goto");
    app_.sceneChangedOutside();
    for (long i = 0; i < dwell && !app_.quitRequested(); ++i) {
      const double ms = pacedFrame();
      if (!first) continue;
      if (i == 0) firsts.push_back(ms);
      if (ms > 1000.0 / 60) ++dropped;
      if (app_.picturesMissing() > 0) ++unfinished;
    }
  };
  // path is the route back to the starting view and seen holds each view entered so far. If A
  // leads to B and C, and those lead only back to A, path goes A, AB, A, AC, A, empty. The
  // starting view is seen from the outset, so it never counts as a first visit.
  std::vector<std::string> path{cam->CurrentPositionName};
  std::set<std::string> seen{path.back()};
  while (!path.empty() && !app_.quitRequested()) {
    const auto& next = cam->Neighbours(path.back());
    auto it = std::find_if(next.begin(), next.end(),
                           [&](const std::string& v) { return !seen.count(v) && cam->Views().count(v); });
    if (it != next.end()) {
      const std::string view = *it;
      seen.insert(view);
      path.push_back(view);
      arrive(view, true);
    } else {
      path.pop_back();
      if (!path.empty()) arrive(path.back(), false);
    }
  }
  std::sort(firsts.begin(), firsts.end());
  // With an even count this takes the upper of the two middle values: of four times, the third
  // smallest.
  const double median = firsts.empty() ? 0 : firsts[firsts.size() / 2];
  std::printf(
      "first visits: %zu views; first frame median %.2f ms, max %.2f ms; frames over 16.7 ms: %d; "
      "frames drawn with a picture missing: %d; pictures read: %zu, of them again: %zu\n",
      firsts.size(), median, firsts.empty() ? 0 : firsts.back(), dropped, unfinished, app_.textures().picturesRead(),
      app_.textures().picturesReadAgain());
  std::fflush(stdout);
  return Outcome::Ok;
}

// Unlike pacedFrame, this adds no delay between frames, so waits in a script need not last their
// game time.
void WindowScript::steps(long frames) {
  for (long i = 0; i < frames && !app_.quitRequested(); ++i) app_.frame(true, Engine::kFrameSeconds);
}

// Needs at least one word, as a[0] is read at once; run skips empty lines before calling.
WindowScript::Outcome WindowScript::windowCommand(const std::vector<std::string>& a, std::string& msg) {
  const std::string& cmd = a[0];
  // n counts the command word too, hence the n - 1 in the message.
  auto need = [&](std::size_t n) {
    if (a.size() == n) return true;
    msg = "'" + cmd + "' takes " + std::to_string(n - 1) + " argument(s)";
    return false;
  };
  if (cmd == "wait" || cmd == "frames") {
    if (!need(2)) return Outcome::Error;
    double seconds = 0;
    long frames = 0;
    if (cmd == "wait" ? !ParseSeconds(a[1], seconds, msg) : !ParseFrames(a[1], frames, msg)) return Outcome::Error;
    // Seconds become the nearest whole number of frames: 2.4 frames' worth gives 2, 2.6 gives 3.
    steps(cmd == "wait" ? long(seconds / Engine::kFrameSeconds + 0.5) : frames);
    return Outcome::Ok;
  }
  if (cmd == "shot") {
    if (!need(2)) return Outcome::Error;
    const std::string path = (std::filesystem::path(app_.screenshotDir()) / (a[1] + ".png")).string();
    std::error_code ec;
    // An older picture of the same name has to go first, or the exists check below would pass
    // without a new one being saved.
    std::filesystem::remove(path, ec);
    app_.requestScreenshot(path);
    app_.frame(false, 0);
    if (!std::filesystem::exists(path)) {
      msg = "screenshot " + path + " was not saved";
      return Outcome::Error;
    }
    Engine::get().trace().emit("shot", a[1]);
    return Outcome::Ok;
  }
  if (cmd == "touch" || cmd == "touch-at") {
    Vec2 p;
    if (cmd == "touch") {
      if (!need(2)) return Outcome::Error;
      SceneObject* o = sim_.resolve(a[1], msg);
      if (!o) return Outcome::Error;
      if (!app_.drawList().contains(o)) {
        msg = "'" + a[1] + "' is not on the screen";
        return Outcome::Error;
      }
      p = {o->worldPosition().x, o->worldPosition().y};
    } else {
      double x, y;
      if (!need(3) || !number(a[1], x) || !number(a[2], y)) {
        // A wrong word count has already left its message through need; only a bad number still
        // lacks one.
        if (msg.empty()) msg = "touch-at takes X Y in scene units";
        return Outcome::Error;
      }
      p = {float(x), float(y)};
    }
    app_.pointerTap(p);
    // The tap is followed by one game frame, so the next script line sees the game after it.
    steps(1);
    return Outcome::Ok;
  }
  if (cmd == "drag") {
    double v[4];
    if (!need(5)) return Outcome::Error;
    for (int i = 0; i < 4; ++i)
      if (!number(a[i + 1], v[i])) {
        msg = "drag takes X1 Y1 X2 Y2 in scene units";
        return Outcome::Error;
      }
    app_.pointerDrag({float(v[0]), float(v[1])}, {float(v[2]), float(v[3])}, 12);
    steps(1);
    return Outcome::Ok;
  }
  if (cmd == "type") {
    if (!need(2)) return Outcome::Error;
    // A text event holds at most 31 bytes, so longer text goes as several, each ending on a whole UTF-8
    // character, as a keyboard's input method would send it.
    const std::string& text = a[1];
    for (std::size_t at = 0; at < text.size();) {
      // One byte stays free for the terminator. In a 32-byte text ending in a two-byte character,
      // n starts at 31, falls on that character's second byte and steps back to 30; the second
      // event carries the last 2 bytes.
      std::size_t n = std::min(text.size() - at, sizeof(SDL_TextInputEvent::text) - 1);
      while (n > 0 && at + n < text.size() && (static_cast<unsigned char>(text[at + n]) & 0xC0) == 0x80) --n;
      // Without this, n would stay 0 and the loop would never advance.
      if (n == 0) n = 1;  // a stray continuation byte: passed on as it is
      SDL_Event e{};
      e.type = SDL_TEXTINPUT;
      std::memcpy(e.text.text, text.data() + at, n);
      e.text.text[n] = '\0';
      SDL_PushEvent(&e);
      at += n;
    }
    steps(1);
    return Outcome::Ok;
  }
  if (cmd == "video" || cmd == "video-release") {
    if (cmd == "video" ? (a.size() != 3 && a.size() != 4) : !need(2)) {
      if (msg.empty()) msg = "video SURFACE FILE [loop] | video-release SURFACE";
      return Outcome::Error;
    }
    SceneObject* o = sim_.resolve(a[1], msg);
    if (!o) return Outcome::Error;
    if (cmd == "video") Video().play(o, a[2], a.size() == 4 && a[3] == "loop");
    else Video().release(o);
    app_.frame(false, 0);
    return Outcome::Ok;
  }
  if (cmd == "walk-views") {
    double v;
    if (!need(2) || !number(a[1], v) || v < 1) {
      if (msg.empty()) msg = "walk-views takes the frames to stay on each view";
      return Outcome::Error;
    }
    // The fraction is dropped, so 2.9 stays 2 frames; the check for v < 1 above ensures at least
    // one.
    return walkViews(long(v), msg);
  }
  if (cmd == "idle") {
    // Real-time frames on whatever is shown, as a player who does nothing would see them.
    // With "redraw" every frame is drawn, as if something moved all the time.
    double v;
    const bool redraw = a.size() == 3 && a[2] == "redraw";
    if ((a.size() != 2 && !redraw) || !number(a[1], v) || v < 1) {
      msg = "idle takes a frame count, and optionally redraw";
      return Outcome::Error;
    }
    const long n = long(v);
    // CPU time rather than elapsed time, so the sleeps in pacedFrame do not count as work.
    const double before = ProcessCpuSeconds();
    const std::uint64_t drawnBefore = app_.framesDrawn();
    for (long i = 0; i < n && !app_.quitRequested(); ++i) {
      if (redraw) app_.forceRedraw();
      pacedFrame();
    }
    idleCpuMs_ = (ProcessCpuSeconds() - before) * 1000 / double(n);
    std::printf("idle%s: %.3f ms CPU per frame over %ld frames, %llu drawn\n", redraw ? " redrawn" : "", idleCpuMs_, n,
                static_cast<unsigned long long>(app_.framesDrawn() - drawnBefore));
    std::fflush(stdout);
    return Outcome::Ok;
  }
  // Caught here so that it never reaches the simulator through NotMine.
  if (cmd == "restart") {
    msg = "'restart' ends the process; the window does not run it (use the simulator)";
    return Outcome::Error;
  }
  return Outcome::NotMine;
}

// Returns 0 when the lines run out or the window is asked to quit, 1 for a failed expectation and
// 2 for an error.
int WindowScript::run(const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size() && !app_.quitRequested(); ++i) {
    std::string line = lines[i];
    // A # starts a comment only on a line without double quotes: "wait 1 # pause" is cut, while a
    // quoted text containing # stays whole, as does any remark behind it.
    if (auto h = line.find('#'); h != std::string::npos && line.find('"') == std::string::npos) line.resize(h);
    const auto words = SplitWords(line);
    if (words.empty()) continue;
    std::string msg;
    Outcome o = windowCommand(words, msg);
    if (o == Outcome::NotMine) {
      // The simulator gets the line as text, already without its comment, not the split words.
      switch (sim_.run(line, msg)) {
        case Simulator::Result::Ok: o = Outcome::Ok; break;
        case Simulator::Result::ExpectFailed: o = Outcome::Failed; break;
        default: o = Outcome::Error; break;
      }
      // What the command did is shown before the next line runs.
      app_.sceneChangedOutside();
      app_.frame(false, 0);
    }
    if (o == Outcome::Failed) {
      std::printf("%s (line %zu)\n", msg.c_str(), i + 1);
      std::fflush(stdout);
      return 1;
    }
    if (o == Outcome::Error) {
      std::fprintf(stderr, "error: line %zu: %s\n", i + 1, msg.c_str());
      return 2;
    }
  }
  return 0;
}

}  // namespace er
