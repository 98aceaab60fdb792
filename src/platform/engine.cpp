// The main loop: one frame runs clicks, component starts and updates, routines, tweens, removals and scene switches.
#include "engine.h"

#include <algorithm>

#include "input.h"
#include "main_thread.h"
#include "scene_loader.h"

namespace er {

Engine& Engine::get() {
  static Engine e;
  return e;
}

Engine::Engine()
    : prefs_(std::make_unique<MemoryPrefsStore>()),
      settingsStore_(std::make_unique<MemoryPrefsStore>()),
      audio_(std::make_unique<SilentAudio>()) {
  keep_ = std::make_unique<SceneObject>("");
}

void Engine::registerComponent(Component* c) {
  c->seq = ++seq_;
  c->slot = components_.size();
  components_.push_back(c);
}

void Engine::unregisterComponent(Component* c) {
  if (c->slot < components_.size() && components_[c->slot] == c) components_[c->slot] = nullptr;
  componentsDirty_ = true;
}

void Engine::compactComponents() {
  components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->slot = i;
  componentsDirty_ = false;
}

void Engine::awakeSubtree(SceneObject& root) {
  std::vector<Component*> fresh;
  std::function<void(SceneObject&)> visit = [&](SceneObject& o) {
    if (!o.activeSelf()) return;
    for (auto& c : o.components())
      if (!c->awoken) fresh.push_back(c.get());
    for (std::size_t i = 0; i < o.children().size(); ++i) visit(*o.children()[i]);
  };
  visit(root);
  std::stable_sort(fresh.begin(), fresh.end(), [](Component* a, Component* b) { return a->order < b->order; });
  for (Component* c : fresh) {
    if (c->awoken) continue;
    c->awoken = true;
    c->Awake();
  }
}

void Engine::startPending() {
  std::vector<Component*> pending;
  for (Component* c : components_)
    if (c && c->awoken && !c->started && c->isActiveAndEnabled()) pending.push_back(c);
  if (pending.empty()) return;
  std::stable_sort(pending.begin(), pending.end(), [](Component* a, Component* b) {
    return a->order != b->order ? a->order < b->order : a->seq < b->seq;
  });
  for (Component* c : pending) {
    // A component removed by an earlier Start in this pass is skipped.
    if (removedThisFrame(c)) continue;
    if (c->started || !c->isActiveAndEnabled()) continue;
    c->started = true;
    c->Start();
  }
}

void Engine::queueClick(SceneObject* obj, std::string label) { clicks_.push_back({obj, std::move(label)}); }

bool Engine::acceptsClick(const SceneObject* o) {
  if (!o || o->destroyed() || !o->activeInHierarchy()) return false;
  return (o->button && o->button->interactable) || (o->hitArea && o->hitArea->enabled && !o->hitArea->onClick.empty());
}

void Engine::click(SceneObject* o) {
  // Handlers may change the lists they come from, so each list is copied first.
  if (o->button && o->button->interactable) {
    auto handlers = o->button->onClick;
    for (auto& h : handlers) h();
  }
  if (o->hitArea && o->hitArea->enabled) {
    auto listeners = o->hitArea->onClick;
    for (auto& h : listeners) h();
  }
}

void Engine::deliverClicks() {
  auto clicks = std::move(clicks_);
  clicks_.clear();
  for (auto& [o, label] : clicks) {
    const bool ok = acceptsClick(o);
    if (!label.empty()) trace_.emit("tap", ok ? label : label + " ignored");
    if (ok) click(o);
  }
}

void Engine::step() {
  if (paused_) return;
  dt_ = nextDt_;
  time_ += dt_;
  ++frame_;
  // Every save this frame makes (a tap, a judge, a sequence step) commits together at its end, so a kill
  // never leaves half of one step on the disk.
  PrefsStore* batch = prefs_.get();
  batch->beginBatch();
  Input::beginFrame();
  deliverClicks();
  // Completions of asynchronous work (ads, web requests, text tables) arrive after the clicks.
  MainThread::drain(time_);
  startPending();
  const std::size_t n = components_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c && c->started && c->isActiveAndEnabled()) c->Update();
  }
  // Tweens advance before routines resume, so a routine that waited as long as a fade sees it finished.
  tweens_.tick(float(dt_));
  routines_.tick(time_, frame_);
  if (asyncLoad_ && !asyncLoad_->isDone) {
    if (--asyncLoad_->framesLeft <= 0) {
      asyncLoad_->progress = 1;
      pendingScene_ = asyncLoad_->scene;
    } else {
      asyncLoad_->progress = std::min(0.9f, asyncLoad_->progress + 0.3f);
    }
  }
  removeDestroyed();
  Input::endFrame();
  if (!pendingScene_.empty()) switchScene();
  if (componentsDirty_) compactComponents();
  commitSaves(batch);
}

void Engine::commitSaves(PrefsStore* batch) {
  if (batch != prefs_.get()) return;  // the store was replaced during the frame (tests)
  if (!batch->endBatch()) nextStoreRetry_ = time_ + kStoreRetrySeconds;
  // A store that could not be read or written keeps trying, at a pace that costs no frame rate.
  if ((batch->hasUnsaved() || !batch->health().readable) && time_ >= nextStoreRetry_) {
    if (!batch->retry()) nextStoreRetry_ = time_ + kStoreRetrySeconds;
  }
}

void Engine::stepFor(double seconds) {
  // Not a number, negative or beyond any clock: nothing to play (and no undefined conversion below).
  if (!(seconds >= 0 && seconds < 1e9)) return;
  const auto frames = static_cast<std::uint64_t>(seconds / kFrameSeconds + 0.5);
  for (std::uint64_t i = 0; i < frames; ++i) step();
}

void Engine::requestDestroy(SceneObject* obj) {
  if (obj->destroyed()) return;
  obj->markDestroyed();
  destroyQueue_.push_back(obj);
}

void Engine::destroyNow(SceneObject* obj) {
  std::vector<Component*> comps;
  ForEachObject(*obj, [&](SceneObject& o) {
    for (auto& c : o.components()) comps.push_back(c.get());
  });
  for (Component* c : comps)
    if (c->awoken) c->OnDestroy();
  SceneObject* parent = obj->parent();
  if (parent) parent->detach(obj).reset();
}

void Engine::removeDestroyed() {
  while (!destroyQueue_.empty()) {
    auto q = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (SceneObject* o : q) {
      // Skip objects already removed with a destroyed ancestor.
      bool underQueued = false;
      for (SceneObject* p = o->parent(); p; p = p->parent())
        if (std::find(q.begin(), q.end(), p) != q.end()) underQueued = true;
      if (!underQueued) destroyNow(o);
    }
  }
}

void Engine::keepAlive(SceneObject* obj) {
  // Only objects at the top of their scene can be kept; move them under the kept root.
  SceneObject* top = obj;
  while (top->parent() && top->parent()->parent()) top = top->parent();
  if (top->keepAlive()) return;
  top->setKeepAlive(true);
  if (top->parent() && top->parent() != keep_.get()) keep_->addChild(top->parent()->detach(top));
}

SceneObject* Engine::find(const std::string& path) const {
  if (scene_)
    if (auto* o = scene_->Find(path)) return o;
  return keep_->Find(path);
}

void Engine::LoadScene(const std::string& name) {
  trace_.emit("load", name);
  pendingScene_ = name;
}

AsyncLoad* Engine::LoadSceneAsync(const std::string& name) {
  trace_.emit("load", name);
  asyncLoad_ = std::make_unique<AsyncLoad>();
  asyncLoad_->scene = name;
  asyncLoad_->framesLeft = 3;
  return asyncLoad_.get();
}

void Engine::switchScene() {
  std::string name = std::move(pendingScene_);
  pendingScene_.clear();
  std::vector<std::string> errors;
  auto root = LoadSceneFile(dataDir_ + "/scenes/" + name + ".json", errors);
  if (!root) {
    for (auto& e : errors) Debug::Log(e);
    Debug::Log("scene '" + name + "' could not be loaded");
    failedScene_ = name;
    ++sceneFailures_;
    if (asyncLoad_ && asyncLoad_->scene == name) asyncLoad_->isDone = true;
    return;
  }
  setScene(name, std::move(root));
  if (asyncLoad_ && asyncLoad_->scene == name) {
    asyncLoad_->isDone = true;
    asyncLoad_->progress = 1;
  }
}

bool Engine::loadSceneNow(const std::string& name, std::vector<std::string>* errors) {
  std::vector<std::string> local;
  auto& errs = errors ? *errors : local;
  auto root = LoadSceneFile(dataDir_ + "/scenes/" + name + ".json", errs);
  if (!root) return false;
  trace_.emit("load", name);
  setScene(name, std::move(root));
  return true;
}

void Engine::teardown(std::unique_ptr<SceneObject>& root) {
  if (!root) return;
  std::vector<Component*> comps;
  ForEachObject(*root, [&](SceneObject& o) {
    for (auto& c : o.components()) comps.push_back(c.get());
  });
  for (Component* c : comps)
    if (c->awoken) c->OnDestroy();
  root.reset();
}

void Engine::setScene(const std::string& name, std::unique_ptr<SceneObject> root) {
  removeDestroyed();
  teardown(scene_);
  destroyQueue_.clear();
  compactComponents();
  scene_ = std::move(root);
  sceneName_ = name;
  trace_.emit("scene", name);
  awakeSubtree(*scene_);
  if (onSceneSwitched) onSceneSwitched(name);
}

void Engine::reset() {
  routines_.clear();
  tweens_.clear();
  MainThread::clear();
  teardown(scene_);
  teardown(keep_);
  keep_ = std::make_unique<SceneObject>("");
  components_.clear();
  clicks_.clear();
  destroyQueue_.clear();
  pendingScene_.clear();
  asyncLoad_.reset();
  sceneName_.clear();
  failedScene_.clear();
  sceneFailures_ = 0;
  nextStoreRetry_ = 0;
  time_ = 0;
  frame_ = 0;
  paused_ = false;
  Input::reset();
}

}  // namespace er

namespace er {
Engine::~Engine() { reset(); }
}  // namespace er
