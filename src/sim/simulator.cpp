// Script commands of the headless runner, each acting on the game as a player or a test would.
#include "sim/simulator.h"

#include "platform/player_settings.h"

#include <cstdio>
#include <iostream>
#include <sstream>

#include "core/camera_manager.h"
#include "core/control_tap_object.h"
#include "game/register_game.h"
#include "platform/ads/ad_network.h"
#include "platform/app_lifecycle.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/main_thread.h"
#include "platform/player_settings.h"
#include "platform/registry.h"
#include "platform/settings.h"
#include "sim/script_amounts.h"

namespace er {

// Runs a line-based script against the engine. The constructor prepares the shared engine,
// runLines feeds in one line at a time, and run splits it with SplitWords and acts on the first
// word. Object names become scene objects through ResolveObjectName, which demands exactly one
// match, and expect compares the game's state as text. Apart from start, language and prefs,
// commands need a scene that has been started. Outcomes travel up as a Result with a message, and
// runLines turns them into an exit code or a restart request.
std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i >= line.size()) break;
    std::string w;
    if (line[i] == '"') {
      ++i;
      while (i < line.size() && line[i] != '"') {
        // Inside quotes a backslash keeps the next character as it stands: \" adds a quote, and \n
        // adds just the letter n.
        if (line[i] == '\\' && i + 1 < line.size()) ++i;
        w += line[i++];
      }
      // Steps over the closing quote. If there is none, i ends one past the size, which the loop
      // test still takes as the end.
      ++i;
    } else {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) w += line[i++];
    }
    // Empty words are kept, so "" counts as an argument and a script can expect an empty text.
    out.push_back(w);
  }
  return out;
}

// The engine, settings, main thread and ad network are shared by the whole process, so this setup
// reaches beyond the one object. The reset comes first so that it cannot undo the choices made
// after it.
Simulator::Simulator(SimOptions opts) : opts_(std::move(opts)) {
  RegisterGame();
  auto& e = Engine::get();
  e.reset();
  e.setDataDir(opts_.dataDir);
  e.setDeviceLanguage(opts_.language);
  if (!opts_.store.empty()) e.setPrefs(OpenPrefsStore(opts_.store));
  else e.setPrefs(std::make_unique<MemoryPrefsStore>());
  // A settings store named in the options wins; otherwise it is placed beside the progress store;
  // with neither named the string stays empty and the settings live in memory.
  const std::string settings = !opts_.settingsStore.empty() ? opts_.settingsStore
                               : opts_.store.empty()        ? std::string()
                                                            : SettingsStoreBeside(opts_.store);
  if (!settings.empty()) e.setSettingsStore(OpenPrefsStore(settings));
  else e.setSettingsStore(std::make_unique<MemoryPrefsStore>());
  e.trace().clearSinks();
  if (opts_.echoTrace) e.trace().addSink(stdout);
  Settings::UseFile(opts_.settings);
  // Scripts are repeatable: a frame waits for web answers, and the stand-in viewer closes every ad itself.
  MainThread::setWaitForWork(true);
  ads::AdNetwork::setAutoViewer(true);
}

// A sink added for echoTrace sits in the shared engine and not in this object, so it has to be
// taken out by hand. Sinks added by others go with it.
Simulator::~Simulator() { Engine::get().trace().clearSinks(); }

// On failure the loader's errors are added to the message, one to a line, with a general line if
// there is no text at all. started_ is left as it was, so after a failed later start the commands
// that need a scene are still accepted.
bool Simulator::startScene(const std::string& scene, std::string& message) {
  std::vector<std::string> errors;
  if (!Engine::get().loadSceneNow(scene, &errors)) {
    for (auto& e : errors) message += e + "\n";
    if (message.empty()) message = "scene '" + scene + "' could not be loaded\n";
    return false;
  }
  // Set by the first start that succeeds; later ones leave it alone.
  if (firstScene_.empty()) firstScene_ = scene;
  started_ = true;
  return true;
}

namespace {

// Objects without a parent are skipped, which keeps a root itself from being found by name.
void collect(SceneObject& o, std::vector<SceneObject*>& out) {
  ForEachObject(o, [&](SceneObject& x) {
    if (x.parent()) out.push_back(&x);
  });
}

// Nothing here filters by activity; a caller that wants just the shown objects tests for it, as
// dump does.
std::vector<SceneObject*> allObjects() {
  std::vector<SceneObject*> out;
  auto& e = Engine::get();
  if (e.sceneRoot()) collect(*e.sceneRoot(), out);
  collect(*e.keepRoot(), out);
  return out;
}

// "@Type[Field=Value][Field=Value]" parsed into the type and its conditions.
bool parseSelector(const std::string& s, std::string& type, std::vector<std::pair<std::string, std::string>>& conds) {
  // For @Door[Key=3][Side=left] b is 5, the type is Door and the loop starts at the first bracket.
  // Without a bracket b is npos, the whole rest is the type and the loop is skipped.
  std::size_t i = 1, b = s.find('[');
  type = s.substr(1, b == std::string::npos ? std::string::npos : b - 1);
  i = b;
  while (i != std::string::npos && i < s.size()) {
    // After a closing bracket only another opening one may follow, so @Door[Key=3]x is malformed.
    if (s[i] != '[') return false;
    std::size_t close = s.find(']', i);
    if (close == std::string::npos) return false;
    std::string cond = s.substr(i + 1, close - i - 1);
    // The first equals sign divides field from value, so [A=b=c] gives A and b=c. A value cannot
    // hold a closing bracket, as the condition has already been cut there.
    std::size_t eq = cond.find('=');
    if (eq == std::string::npos) return false;
    conds.emplace_back(cond.substr(0, eq), cond.substr(eq + 1));
    i = close + 1;
  }
  return !type.empty();
}

std::string yesNo(bool b) { return b ? "yes" : "no"; }

}  // namespace

SceneObject* Simulator::resolve(const std::string& name, std::string& message) const {
  return ResolveObjectName(name, message);
}

// Takes a selector, a path or a bare name, tested in that order, so a slash inside a selector's
// value does not turn it into a path. Anything but a single hit gives null and a message: a script
// never acts on an arbitrary one of several objects.
SceneObject* ResolveObjectName(const std::string& name, std::string& message) {
  std::vector<SceneObject*> hits;
  if (!name.empty() && name[0] == '@') {
    std::string type;
    std::vector<std::pair<std::string, std::string>> conds;
    if (!parseSelector(name, type, conds)) {
      message = "malformed selector '" + name + "' (use @Type[Field=Value]...)";
      return nullptr;
    }
    for (SceneObject* o : allObjects()) {
      for (auto& c : o->components()) {
        if (!c->type() || !c->type()->isA(type)) continue;
        // The conditions must all hold on the same component, and a field the scene data does not
        // fill counts as a mismatch. With no conditions the type alone is enough.
        bool all = true;
        for (auto& [f, v] : conds) {
          auto it = c->sceneValues.find(f);
          if (it == c->sceneValues.end() || it->second != v) all = false;
        }
        if (all) {
          hits.push_back(o);
          // One hit per object is enough; a second matching component would make the object
          // ambiguous with itself.
          break;
        }
      }
    }
  } else if (name.find('/') != std::string::npos) {
    if (SceneObject* o = Engine::get().find(name)) hits.push_back(o);
  } else {
    // Destroyed objects do not count, so one that is still in the tree cannot make its live
    // namesake ambiguous.
    for (SceneObject* o : allObjects())
      if (o->name() == name && !o->destroyed()) hits.push_back(o);
  }
  if (hits.size() == 1) return hits[0];
  if (hits.empty()) message = "no object matches '" + name + "'";
  else {
    message = std::to_string(hits.size()) + " objects match '" + name + "':";
    // At most 12 paths are listed: 15 hits show 12 of them and then the dots.
    for (std::size_t i = 0; i < hits.size() && i < 12; ++i) message += " " + hits[i]->path();
    if (hits.size() > 12) message += " ...";
  }
  return nullptr;
}

// Each form tests its word count together with its name, so a known word with too few or too many
// arguments ends at the usage text below. Values are compared as exact text: a saved 1 matches 1,
// but not 01 or yes.
bool Simulator::expect(const std::vector<std::string>& a, std::string& msg) {
  auto& e = Engine::get();
  if (a.size() < 2) {
    msg = "expect needs what and a value";
    return false;
  }
  const std::string& what = a[1];
  if (what == "prefs" && a.size() == 4) {
    auto v = e.prefs().get(a[2]);
    // A key that was never saved reads as none, which is different from a saved 0.
    std::string got = v ? std::to_string(*v) : "none";
    if (got != a[3]) {
      msg = "prefs " + a[2] + " is " + got + ", expected " + a[3];
      return false;
    }
    return true;
  }
  if (what == "view" && a.size() == 3) {
    const std::string& got = CameraManager::CurrentView();
    if (got != a[2]) {
      msg = "view is " + (got.empty() ? std::string("none") : got) + ", expected " + a[2];
      return false;
    }
    return true;
  }
  if (what == "scene" && a.size() == 3) {
    if (e.sceneName() != a[2]) {
      msg = "scene is " + e.sceneName() + ", expected " + a[2];
      return false;
    }
    return true;
  }
  if (what == "active" && a.size() == 4) {
    std::string err;
    SceneObject* o = resolve(a[2], err);
    // An object that cannot be found, or is ambiguous, fails the check even when the script
    // expects no.
    if (!o) {
      msg = err;
      return false;
    }
    std::string got = yesNo(o->activeInHierarchy());
    if (got != a[3]) {
      msg = "active " + a[2] + " is " + got + ", expected " + a[3];
      return false;
    }
    return true;
  }
  if (what == "gate" && a.size() == 4) {
    bool v;
    if (a[2] == "isOpenDetailImage") v = ControlTapObject::isOpenDetailImage;
    else if (a[2] == "isOpenUI") v = ControlTapObject::isOpenUI;
    else if (a[2] == "onGoingEvent") v = ControlTapObject::onGoingEvent;
    else if (a[2] == "isShowingMessage") v = ControlTapObject::isShowingMessage;
    else {
      msg = "unknown gate flag " + a[2];
      return false;
    }
    if (yesNo(v) != a[3]) {
      msg = "gate " + a[2] + " is " + yesNo(v) + ", expected " + a[3];
      return false;
    }
    return true;
  }
  if (what == "ads-on-screen" && a.size() == 3) {
    const std::string got = std::to_string(ads::AdNetwork::fullScreenCount());
    if (got != a[2]) {
      msg = "ads on screen: " + got + ", expected " + a[2];
      return false;
    }
    return true;
  }
  if ((what == "interactable" || what == "text") && a.size() == 4) {
    std::string err;
    SceneObject* o = resolve(a[2], err);
    if (!o) {
      msg = err;
      return false;
    }
    std::string got;
    // Without a button the answer is neither yes nor no, so both expectations fail. An object
    // without a label, by contrast, reads as empty text.
    if (what == "interactable") got = o->button ? yesNo(o->button->interactable) : "no button";
    else got = o->label ? o->label->text : "";
    if (got != a[3]) {
      msg = what + " " + a[2] + " is '" + got + "', expected '" + a[3] + "'";
      return false;
    }
    return true;
  }
  msg =
      "unknown expectation: expect prefs KEY VALUE | view NAME | scene NAME | active NAME yes|no | gate FLAG yes|no"
      " | interactable NAME yes|no | text NAME TEXT | ads-on-screen N";
  return false;
}

// Prints state for a person to read and checks nothing. An unknown word would print nothing, so
// run refuses it beforehand.
void Simulator::dump(const std::string& what) {
  auto& e = Engine::get();
  if (what == "prefs") {
    for (auto& [k, v] : e.prefs().all()) std::printf("  %s=%d\n", k.c_str(), v);
  } else if (what == "view") {
    std::printf("  view %s\n", CameraManager::CurrentView().c_str());
  } else if (what == "gate") {
    std::printf("  isOpenDetailImage=%s isOpenUI=%s onGoingEvent=%s isShowingMessage=%s\n",
                yesNo(ControlTapObject::isOpenDetailImage).c_str(), yesNo(ControlTapObject::isOpenUI).c_str(),
                yesNo(ControlTapObject::onGoingEvent).c_str(), yesNo(ControlTapObject::isShowingMessage).c_str());
  } else if (what == "active") {
    for (SceneObject* o : allObjects())
      if (o->activeInHierarchy()) std::printf("  %s\n", o->path().c_str());
  }
  // Flushed at once so that the dump keeps its place among messages on standard error when the
  // output is redirected.
  std::fflush(stdout);
}

// Runs one script line; msg is filled when the outcome is an error or a failed expectation. The
// order of the branches matters: those above the bare needStarted check work without a scene, and
// a new command placed below it needs one.
Simulator::Result Simulator::run(const std::string& raw, std::string& msg) {
  std::string line = raw;
  // A # ends the line unless the line holds a quote anywhere, since it may then be part of quoted
  // text. A trailing comment therefore cannot follow a quoted argument.
  if (auto h = line.find('#'); h != std::string::npos && line.find('"') == std::string::npos) line.resize(h);
  auto a = SplitWords(line);
  // Catches comment lines that contain a quote and so were not cut above.
  if (a.empty() || a[0][0] == '#') return Result::Ok;
  auto& e = Engine::get();
  const std::string& cmd = a[0];
  // n counts the command word too: need(2) asks for one argument, and the message says 1.
  auto need = [&](std::size_t n) {
    if (a.size() != n) {
      msg = "'" + cmd + "' takes " + std::to_string(n - 1) + " argument(s)";
      return false;
    }
    return true;
  };
  auto needStarted = [&] {
    if (!started_) {
      msg = "no scene started yet (use 'start SCENE')";
      return false;
    }
    return true;
  };

  if (cmd == "start") {
    if (a.size() > 2) {
      msg = "'start' takes a scene name";
      return Result::Error;
    }
    const std::string scene = a.size() == 2 ? a[1] : "TitleScene";
    return startScene(scene, msg) ? Result::Ok : Result::Error;
  }
  if (cmd == "language") {
    if (!need(2)) return Result::Error;
    if (started_) {
      msg = "'language' sets the device language before 'start'";
      return Result::Error;
    }
    opts_.language = a[1];
    e.setDeviceLanguage(a[1]);
    return Result::Ok;
  }
  // Restarts nothing itself; runLines passes the request on to its caller with the line to resume
  // from.
  if (cmd == "restart") return needStarted() ? Result::Restart : Result::Error;
  if (cmd == "prefs") {
    // Writes a saved value as an earlier game would have left it (it is read at the next start or restart).
    if (!need(3)) return Result::Error;
    int v;
    // stoi throws both for text that does not begin with a number and for a value outside int;
    // either way the store stays untouched.
    try {
      v = std::stoi(a[2]);
    } catch (...) {
      msg = "prefs KEY VALUE takes a whole number";
      return Result::Error;
    }
    e.prefs().set(a[1], v);
    return Result::Ok;
  }
  if (!needStarted()) return Result::Error;

  if (cmd == "tap") {
    if (!need(2)) return Result::Error;
    SceneObject* o = resolve(a[1], msg);
    if (!o) return Result::Error;
    // As on a device, a tap on an input field gives it the keyboard and a tap elsewhere takes it away.
    focusedField_ = o->isInputField ? o->path() : std::string();
    // The click and the press are both set up before the single step, so the same frame sees them.
    e.queueClick(o, a[1]);
    Input::pressNextFrame();
    e.step();
    return Result::Ok;
  }
  if (cmd == "press") {
    Input::pressNextFrame();
    e.step();
    return Result::Ok;
  }
  if (cmd == "goto") {
    if (!need(2)) return Result::Error;
    auto* cam = CameraManager::Instance();
    if (!cam) {
      msg = "no view controller in this scene";
      return Result::Error;
    }
    // No frame is stepped here; whatever the view change starts plays out with a later command
    // that steps the engine.
    if (!cam->ShowView(a[1], "goto")) {
      msg = "'" + a[1] + "' is not a view";
      return Result::Error;
    }
    return Result::Ok;
  }
  if (cmd == "wait") {
    if (!need(2)) return Result::Error;
    double s = 0;
    if (!ParseSeconds(a[1], s, msg)) return Result::Error;
    e.stepFor(s);
    return Result::Ok;
  }
  if (cmd == "frames") {
    if (!need(2)) return Result::Error;
    long n = 0;
    // The largest count accepted is 216000, an hour of 3600 seconds at 60 frames each.
    if (!ParseFrames(a[1], n, msg)) return Result::Error;
    for (long i = 0; i < n; ++i) e.step();
    return Result::Ok;
  }
  if (cmd == "key") {
    if (!need(3) || (a[2] != "down" && a[2] != "up")) {
      msg = "key KEY down|up";
      return Result::Error;
    }
    // Unlike tap and press this plays no frame, so a command that does must follow before the game
    // runs with the key in this state.
    Input::setKey(a[1], a[2] == "down");
    return Result::Ok;
  }
  if (cmd == "long-press") {
    // A press held on nothing tappable, as the window reports one.
    Input::longPressNextFrame();
    e.trace().emit("input", "long-press");
    return Result::Ok;
  }
  if (cmd == "network") {
    if (!need(2) || (a[1] != "on" && a[1] != "off")) {
      msg = "network on|off";
      return Result::Error;
    }
    e.setInternetReachable(a[1] == "on");
    e.trace().emit("network", a[1]);
    return Result::Ok;
  }
  if (cmd == "ads") {
    // A wrong number of words and an unknown mode both leave this empty, so one test covers them.
    auto mode = a.size() == 2 ? ads::AdNetwork::parseMode(a[1]) : std::nullopt;
    if (!mode) {
      msg = "ads ready|none|fail-load|fail-open|close-early|late-reward";
      return Result::Error;
    }
    ads::AdNetwork::setMode(*mode);
    return Result::Ok;
  }
  if (cmd == "app") {
    if (!need(2) || (a[1] != "background" && a[1] != "foreground")) {
      msg = "app background|foreground";
      return Result::Error;
    }
    // As on a phone: in the background the clock stands still and sound pauses until the app is back.
    if (a[1] == "foreground") AppToForeground();
    else AppToBackground();
    return Result::Ok;
  }
  if (cmd == "type") {
    if (!need(2)) {
      msg = "type TEXT (quote text with spaces)";
      return Result::Error;
    }
    // The focus is remembered as a path and looked up anew each time, because the tapped object
    // may have gone since; a kept pointer could dangle.
    SceneObject* field = focusedField_.empty() ? nullptr : e.find(focusedField_);
    if (!field || !field->activeInHierarchy()) {
      msg = "no input field has focus (tap one first)";
      return Result::Error;
    }
    if (!field->label) field->label = Label{"", 40, {0, 0, 0, 1}, "left"};
    // Text is added to what is there: typing ab and then cd leaves abcd.
    field->label->text += a[1];
    return Result::Ok;
  }
  if (cmd == "dump") {
    if (!need(2) || (a[1] != "prefs" && a[1] != "view" && a[1] != "gate" && a[1] != "active")) {
      msg = "dump prefs|view|gate|active";
      return Result::Error;
    }
    dump(a[1]);
    return Result::Ok;
  }
  if (cmd == "expect") {
    std::string why;
    // A failed check has its own result, apart from Error, so that the exit code tells a game in
    // the wrong state from a script that could not be run.
    if (expect(a, why)) return Result::Ok;
    msg = "expect failed: " + why;
    return Result::ExpectFailed;
  }
  msg = "unknown command '" + cmd + "'";
  return Result::Error;
}

// Runs the lines from index first up to the first that is not Ok. Returns 0 at the end of the
// script, 1 for a failed expectation, 2 for an error and -1 for a restart. A restart at index 4
// stores 5 in restartAt, which the caller can pass back as first. Messages count lines from 1 over
// the whole list, so they stay right after resuming.
int Simulator::runLines(const std::vector<std::string>& lines, std::size_t first, std::size_t* restartAt) {
  for (std::size_t i = first; i < lines.size(); ++i) {
    std::string msg;
    switch (run(lines[i], msg)) {
      case Result::Ok: break;
      case Result::Restart:
        if (restartAt) *restartAt = i + 1;
        return -1;
      case Result::ExpectFailed:
        std::printf("%s (line %zu)\n", msg.c_str(), i + 1);
        std::fflush(stdout);
        return 1;
      case Result::Error: std::fprintf(stderr, "error: line %zu: %s\n", i + 1, msg.c_str()); return 2;
    }
  }
  return 0;
}

}  // namespace er
