// The random player's loop: one event at a time (tap, press, wait or restart), every frame checked.
#include "sim/random_player.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <set>

#include "check/saved_keys.h"
#include "core/control_tap_object.h"
#include "core/progress_flags.h"
#include "game/register_game.h"
#include "hints/hint_steps.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/process_state.h"

namespace er {

namespace {

constexpr size_t kMaxViolations = 50;

// The store of the run, in memory, reporting every write to the player before it lands.
class WatchedStore : public PrefsStore {
 public:
  std::function<void(const std::string&, std::optional<int>, int)> onSet;
  std::function<void()> onDeleteAll;
  std::optional<int> get(const std::string& key) const override { return inner_.get(key); }
  bool set(const std::string& key, int value) override {
    if (onSet) onSet(key, inner_.get(key), value);
    return inner_.set(key, value);
  }
  bool deleteAll() override {
    if (onDeleteAll) onDeleteAll();
    return inner_.deleteAll();
  }
  std::map<std::string, int> all() const override { return inner_.all(); }
  // Puts a saved game in place, as a previous session would have left it; nothing is reported.
  void load(const std::map<std::string, int>& game) {
    inner_.deleteAll();
    for (auto& [k, v] : game) inner_.set(k, v);
  }

 private:
  MemoryPrefsStore inner_;
};

// What holds each gate flag besides a running sequence: the objects whose fields of these names the scene
// data fills, shown while the flag is rightly set.
struct GateWatch {
  const char* name;
  bool* flag;
  std::vector<const char*> holderFields;  // empty: only a sequence holds it, for at most the longest one
  std::vector<SceneObject*> holders;
  double setSince = -1, lastHeld = -1;
  bool reported = false;
};

class Player {
 public:
  explicit Player(const RandomPlayOptions& o) : opts_(o), rng_(o.seed) {}

  RandomPlayResult run() {
    RegisterGame();
    ResetProcess();
    auto& e = Engine::get();
    e.setDataDir(opts_.dataDir);
    e.setDeviceLanguage("en");
    auto store = std::make_unique<WatchedStore>();
    store_ = store.get();
    store->onSet = [this](const std::string& k, std::optional<int> before, int after) { saved(k, before, after); };
    store->onDeleteAll = [this] { wiped(); };
    e.setPrefs(std::move(store));
    e.trace().clear();
    e.trace().clearSinks();
    e.trace().setKeep(false);  // the run reads no trace; kept, a million events' lines would fill the memory
    e.onSceneSwitched = [this](const std::string&) { holdersStale_ = true; };
    start_ = opts_.startScene;
    if (start_.empty())
      start_ = std::filesystem::exists(opts_.dataDir + "/scenes/TitleScene.json") ? "TitleScene" : "Stage1Scene";
    gates_ = {
        {"onGoingEvent", &ControlTapObject::onGoingEvent.get(), {}},
        {"isOpenUI",
         &ControlTapObject::isOpenUI.get(),
         {"HintPanel", "MenuPanel", "ReportPanel", "NetworkErrorPanel", "Memo"}},
        {"isOpenDetailImage", &ControlTapObject::isOpenDetailImage.get(), {"ZoomPanel"}},
        {"isShowingMessage", &ControlTapObject::isShowingMessage.get(), {"MessageBoard", "MessagePanel"}},
    };
    // The hint steps' flags by key, read from the store (the caches are only reloaded now and then).
    for (const HintStep& s : HintSteps()) {
      std::string key;
      for (const FlagEntry& f : Action::Flags())
        if (f.value == &s.flag->get()) key = f.key;
      for (const FlagEntry& f : Item::Flags())
        if (f.value == &s.flag->get()) key = f.key;
      stepKeys_.push_back(key);
    }
    startGame();
    std::uniform_real_distribution<double> u(0, 1);
    std::uniform_int_distribution<int> waitFrames(1, 90);
    for (long i = 0; i < opts_.events; ++i) {
      event_ = i;
      ++r_.events;
      const double x = u(rng_);
      if (opts_.restartEvery > 0 && u(rng_) < 1.0 / opts_.restartEvery) {
        ++r_.restarts;
        // A kill: nothing runs on the way out, the store keeps what was saved; or a saved game from elsewhere.
        if (!opts_.savedGames.empty() && u(rng_) < 0.5) continueSavedGame();
        startGame();
      } else if (x < 0.72) {
        tapSomething();
      } else if (x < 0.84) {
        ++r_.presses;
        Input::pressNextFrame();
        frame();
      } else {
        ++r_.waits;
        for (int f = waitFrames(rng_); f > 0; --f) frame();
      }
    }
    r_.gameSeconds = elapsed_ + e.time();
    e.onSceneSwitched = nullptr;
    e.trace().setKeep(true);
    ResetProcess();
    return r_;
  }

 private:
  void violation(const std::string& what) {
    if (r_.violations.size() < kMaxViolations)
      r_.violations.push_back("event " + std::to_string(event_) + ", " + Engine::get().sceneName() + " at " +
                              std::to_string(Engine::get().time()) + " s: " + what);
  }

  void startGame() {
    auto& e = Engine::get();
    elapsed_ += e.time();
    ResetProcess();
    std::vector<std::string> errors;
    if (!e.loadSceneNow(start_, &errors)) {
      violation("the scene " + start_ + " does not load: " + (errors.empty() ? std::string("?") : errors[0]));
      return;
    }
    holdersStale_ = true;
  }

  void continueSavedGame() {
    std::uniform_int_distribution<size_t> pick(0, opts_.savedGames.size() - 1);
    std::map<std::string, int> game = opts_.savedGames[pick(rng_)];
    game["isInitializeOnce"] = game["isGoingOnGame"] = game["isFirstGame"] = 1;
    store_->load(game);
    ++r_.savedGamesContinued;
    bestStep_ = currentStep();  // the step of this game is where it starts
  }

  // Every object a player could tap now; a button that once wiped the store is pressed only now and then,
  // or every restart would end in a new game.
  void tapSomething() {
    auto& e = Engine::get();
    candidates_.clear();
    auto collect = [this](SceneObject& o) {
      if (Engine::acceptsClick(&o)) candidates_.push_back(&o);
    };
    if (e.sceneRoot()) ForEachObject(*e.sceneRoot(), collect);
    if (e.keepRoot()) ForEachObject(*e.keepRoot(), collect);
    if (candidates_.empty()) {
      ++r_.presses;
      Input::pressNextFrame();
    } else {
      ++r_.taps;
      std::uniform_int_distribution<size_t> pick(0, candidates_.size() - 1);
      std::uniform_real_distribution<double> u(0, 1);
      SceneObject* o = candidates_[pick(rng_)];
      for (int tries = 0; tries < 3 && wipers_.count(o->path()) && u(rng_) > 0.05; ++tries) o = candidates_[pick(rng_)];
      lastTapped_ = o->path();
      e.queueClick(o);
      Input::pressNextFrame();
    }
    frame();
  }

  void frame() {
    auto& e = Engine::get();
    e.step();
    ++r_.frames;
    ++r_.framesInScene[e.sceneName()];
    checkGates();
    checkHintStep();
  }

  void findHolders() {
    auto& e = Engine::get();
    for (GateWatch& g : gates_) g.holders.clear();
    if (!e.sceneRoot()) return;
    ForEachObject(*e.sceneRoot(), [&](SceneObject& o) {
      for (auto& c : o.components())
        for (GateWatch& g : gates_)
          for (const char* field : g.holderFields)
            if (auto it = c->sceneValues.find(field); it != c->sceneValues.end())
              if (SceneObject* h = e.find(it->second)) g.holders.push_back(h);
    });
    holdersStale_ = false;
  }

  // The gate belongs to the stage; elsewhere (the ending leaves it set on purpose) it is not watched.
  void checkGates() {
    auto& e = Engine::get();
    if (e.sceneName() != "Stage1Scene") {
      for (GateWatch& g : gates_) g.setSince = -1;
      return;
    }
    if (holdersStale_) findHolders();
    const double now = e.time();
    for (GateWatch& g : gates_) {
      if (!*g.flag) {
        g.setSince = -1;
        g.reported = false;
        continue;
      }
      if (g.setSince < 0) g.setSince = g.lastHeld = now;
      bool held = false;
      for (SceneObject* h : g.holders) held = held || h->activeInHierarchy();
      if (held) g.lastHeld = now;
      if (g.reported) continue;
      if (g.holderFields.empty() && now - g.setSince > opts_.longestSequenceSeconds) {
        violation(std::string(g.name) + " has been set for " + std::to_string(now - g.setSince) +
                  " s, longer than any sequence runs");
        g.reported = true;
      } else if (!g.holderFields.empty() && now - g.lastHeld > opts_.gateGraceSeconds) {
        violation(std::string(g.name) + " is set, but nothing that holds it has been shown for " +
                  std::to_string(now - g.lastHeld) + " s");
        g.reported = true;
      }
    }
  }

  // The first step of the table whose flag is not saved; it may only move on (a new game starts it again).
  int currentStep() const {
    auto& prefs = Engine::get().prefs();
    int step = 0;
    while (step < int(stepKeys_.size()) && prefs.GetInt(stepKeys_[size_t(step)], 0) == 1) ++step;
    return step;
  }

  void checkHintStep() {
    const int step = currentStep();
    if (step < bestStep_)
      violation("the hint step went back from row " + std::to_string(bestStep_ + 1) + " to row " +
                std::to_string(step + 1));
    bestStep_ = std::max(bestStep_, step);
    r_.furthestHintStep = std::max(r_.furthestHintStep, step);
  }

  void saved(const std::string& key, std::optional<int> before, int after) {
    ++r_.saves;
    for (char c : key + "=" + std::to_string(after))
      r_.fingerprint = (r_.fingerprint ^ std::uint64_t(c)) * 1099511628211ull;
    if (auto why = ForbiddenChange(key, before, after))
      violation("save " + key + "=" + std::to_string(after) + ": " + *why);
  }

  void wiped() {
    ++r_.newGames;
    r_.fingerprint = (r_.fingerprint ^ 0xde1e7eull) * 1099511628211ull;
    if (Engine::get().sceneName() != "TitleScene") violation("the store was wiped outside a new game on the title");
    if (!lastTapped_.empty()) wipers_.insert(lastTapped_);
    bestStep_ = 0;
  }

  RandomPlayOptions opts_;
  std::mt19937_64 rng_;
  RandomPlayResult r_;
  std::string start_;
  long event_ = 0;
  double elapsed_ = 0;
  std::vector<SceneObject*> candidates_;
  std::vector<GateWatch> gates_;
  bool holdersStale_ = true;  // the holders are looked up again in every new scene
  std::vector<std::string> stepKeys_;
  int bestStep_ = 0;
  WatchedStore* store_ = nullptr;
  std::string lastTapped_;
  std::set<std::string> wipers_;
};

}  // namespace

RandomPlayResult PlayRandomly(const RandomPlayOptions& options) { return Player(options).run(); }

}  // namespace er
