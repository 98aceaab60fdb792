// Scene object tree operations: children, activation, lookup by path, components.
#include "scene_object.h"

#include <algorithm>

#include "component.h"
#include "engine.h"

namespace er {

// Keeps the scene tree and answers questions about it. Each object owns its children and
// components and holds a plain pointer to its parent: Find walks down, while path, worldPosition
// and activeInHierarchy climb up, so addChild and detach must keep both links in step.
// AddComponent registers components with the Engine, and the destructor withdraws them.
SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

// Tweens, routines and registrations go while the components still exist. During a tick stopAll
// only marks routines done, which keeps them from being resumed until the closing sweep destroys
// their frames.
SceneObject::~SceneObject() {
  auto& e = Engine::get();
  e.tweens().killTarget(this);
  for (auto& c : components_) {
    e.routines().stopAll(c.get());
    e.unregisterComponent(c.get());
  }
  // Children first, so a child never outlives the parent it points to.
  children_.clear();
  components_.clear();
}

SceneObject* SceneObject::addChild(std::unique_ptr<SceneObject> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
  return children_.back().get();
}

// Searches direct children only and hands ownership to the caller.
std::unique_ptr<SceneObject> SceneObject::detach(SceneObject* child) {
  for (auto it = children_.begin(); it != children_.end(); ++it) {
    if (it->get() == child) {
      auto out = std::move(*it);
      children_.erase(it);
      out->parent_ = nullptr;
      return out;
    }
  }
  return nullptr;
}

bool SceneObject::activeInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

// Under an inactive ancestor only the flag changes. It is set first because activeInHierarchy
// reads it.
void SceneObject::SetActive(bool on) {
  if (active_ == on) return;
  active_ = on;
  // Components of an object seen active for the first time are created now.
  if (on && activeInHierarchy()) Engine::get().awakeSubtree(*this);
}

// "Menu/Play" is matched as Menu, then as Play from position 5. Objects marked destroyed are
// passed over, so a replacement of the same name is found.
SceneObject* SceneObject::Find(const std::string& path) const {
  const SceneObject* cur = this;
  std::size_t pos = 0;
  while (cur && pos <= path.size()) {
    std::size_t slash = path.find('/', pos);
    std::string part = path.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
    const SceneObject* next = nullptr;
    for (auto& c : cur->children_)
      if (c->name_ == part && !c->destroyed_) {
        next = c.get();
        break;
      }
    cur = next;
    if (slash == std::string::npos) break;
    pos = slash + 1;
  }
  return const_cast<SceneObject*>(cur);
}

// Leaves out the root's name, so the result fits the root's Find.
std::string SceneObject::path() const {
  if (!parent_ || !parent_->parent_) return name_;
  return parent_->path() + "/" + name_;
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> c) {
  c->object_ = this;
  components_.push_back(std::move(c));
  Component* raw = components_.back().get();
  Engine::get().registerComponent(raw);
  return raw;
}

void SceneObject::SetAlpha(float a) {
  if (!image) image = Image{};
  image->color.a = a;
}

// Adds up positions only; no rotation or scale enters.
Vec3 SceneObject::worldPosition() const {
  Vec3 p;
  for (const SceneObject* o = this; o; o = o->parent_) {
    p.x += o->localPosition.x;
    p.y += o->localPosition.y;
    p.z += o->localPosition.z;
  }
  return p;
}

// Visits parents before children. The size is read anew at each step, so children appended by fn
// are visited too.
void ForEachObject(SceneObject& root, const std::function<void(SceneObject&)>& fn) {
  fn(root);
  for (std::size_t i = 0; i < root.children().size(); ++i) ForEachObject(*root.children()[i], fn);
}

}  // namespace er
