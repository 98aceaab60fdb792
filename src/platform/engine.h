// The engine: the single main loop that owns the scene tree, the clock, routines, tweens and platform services.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio.h"
#include "component.h"
#include "prefs_store.h"
#include "routine_runner.h"
#include "trace.h"
#include "tween.h"

namespace er {

// An asynchronous scene load: progress from 0 to 1, done once the scene has switched.
struct AsyncLoad {
  std::string scene;
  float progress = 0;
  bool isDone = false;
  int framesLeft = 0;
};

class Engine {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;
  static Engine& get();

  // --- clock ---
  double time() const { return time_; }
  float deltaTime() const { return float(dt_); }
  std::uint64_t frameCount() const { return frame_; }

  // --- services ---
  RoutineRunner& routines() { return routines_; }
  TweenRunner& tweens() { return tweens_; }
  Trace& trace() { return trace_; }
  PrefsStore& prefs() { return *prefs_; }
  void setPrefs(std::unique_ptr<PrefsStore> p) { prefs_ = std::move(p); }
  // The player's settings, in a store of their own: a new game's delete-all never reaches them.
  PrefsStore& settingsStore() { return *settingsStore_; }
  void setSettingsStore(std::unique_ptr<PrefsStore> p) { settingsStore_ = std::move(p); }
  AudioBackend& audio() { return *audio_; }
  void setAudio(std::unique_ptr<AudioBackend> a) { audio_ = std::move(a); }

  const std::string& dataDir() const { return dataDir_; }
  void setDataDir(std::string d) { dataDir_ = std::move(d); }
  const std::string& deviceLanguage() const { return deviceLanguage_; }
  void setDeviceLanguage(std::string l) { deviceLanguage_ = std::move(l); }
  bool internetReachable() const { return online_; }
  void setInternetReachable(bool on) { online_ = on; }

  // --- scenes ---
  // Requests a scene; it replaces the current one at the end of this frame.
  void LoadScene(const std::string& name);
  // Loads in the background; the scene switches once loading has finished.
  AsyncLoad* LoadSceneAsync(const std::string& name);
  // The load in progress or last finished; a newer LoadSceneAsync replaces it (older pointers are then stale).
  const AsyncLoad* currentAsyncLoad() const { return asyncLoad_.get(); }
  const std::string& sceneName() const { return sceneName_; }
  // The last scene that failed to load during play, and a count that grows with each failure.
  const std::string& failedScene() const { return failedScene_; }
  unsigned sceneFailures() const { return sceneFailures_; }
  SceneObject* sceneRoot() const { return scene_.get(); }
  SceneObject* keepRoot() const { return keep_.get(); }
  // Finds an object by path in the scene or among the objects kept across loads.
  SceneObject* find(const std::string& path) const;
  // Builds a scene at once from its file (used for the first scene and by tests).
  bool loadSceneNow(const std::string& name, std::vector<std::string>* errors = nullptr);
  // Replaces the scene with a tree built elsewhere (tests).
  void setScene(const std::string& name, std::unique_ptr<SceneObject> root);

  // --- frame ---
  // Runs one frame: clicks queued by the frontend, starts, updates, routines, tweens, removals, scene switch.
  void step();
  void stepFor(double seconds);
  // Queues a click on an object, delivered at the start of the next frame; a label traces it as "tap".
  void queueClick(SceneObject* obj, std::string label = "");
  // Whether a click on the object would reach it: shown, and an interactable button or an enabled hit area.
  static bool acceptsClick(const SceneObject* obj);
  // Delivers a click now to the object's button handlers and hit-area listeners.
  static void click(SceneObject* obj);
  // How long a store that failed waits before it tries again to open or to write.
  static constexpr double kStoreRetrySeconds = 2.0;
  // Called before each frame by the frontend to set the real clock's frame time.
  void setNextFrameSeconds(double s) { nextDt_ = s; }
  // While paused (the app is off the screen) a step does nothing: the clock, routines and tweens stand still.
  void setPaused(bool p) { paused_ = p; }
  bool paused() const { return paused_; }

  // --- lifecycle bookkeeping ---
  void registerComponent(Component* c);
  void unregisterComponent(Component* c);
  void requestDestroy(SceneObject* obj);
  void keepAlive(SceneObject* obj);
  // Awakes the components of a newly active subtree.
  void awakeSubtree(SceneObject& root);
  // Tears everything down: the process-wide state of the platform is gone.
  void reset();

  // Hooks run around scene switches (the game resets nothing here; tests and tools may).
  std::function<void(const std::string&)> onSceneSwitched;

 private:
  Engine();
  ~Engine();
  void switchScene();
  void startPending();
  void deliverClicks();
  void removeDestroyed();
  void compactComponents();
  void commitSaves(PrefsStore* batch);
  bool removedThisFrame(Component* c) const { return c->slot >= components_.size() || components_[c->slot] != c; }
  void destroyNow(SceneObject* obj);
  void teardown(std::unique_ptr<SceneObject>& root);

  double time_ = 0, dt_ = kFrameSeconds, nextDt_ = kFrameSeconds;
  std::uint64_t frame_ = 0, seq_ = 0;
  RoutineRunner routines_;
  TweenRunner tweens_;
  Trace trace_;
  std::unique_ptr<PrefsStore> prefs_;
  std::unique_ptr<PrefsStore> settingsStore_;
  std::unique_ptr<AudioBackend> audio_;
  std::string dataDir_ = "data";
  std::string deviceLanguage_ = "en";
  bool online_ = true;
  bool paused_ = false;

  std::unique_ptr<SceneObject> scene_, keep_;
  std::string sceneName_;
  std::string pendingScene_;
  std::string failedScene_;
  unsigned sceneFailures_ = 0;
  double nextStoreRetry_ = 0;
  std::unique_ptr<SceneObject> preparedScene_;
  std::unique_ptr<AsyncLoad> asyncLoad_;
  std::vector<Component*> components_;
  bool componentsDirty_ = false;
  std::vector<std::pair<SceneObject*, std::string>> clicks_;
  std::vector<SceneObject*> destroyQueue_;
};

}  // namespace er
