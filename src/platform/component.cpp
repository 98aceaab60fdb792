// Component lifecycle helpers and routine/invoke entry points by name.
#include "component.h"

#include "engine.h"
#include "registry.h"

namespace er {

Component::~Component() = default;

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  // Stored before the hook runs, so OnEnable and OnDisable see the new state and setting the same
  // state again inside them does nothing.
  enabled_ = on;
  if (on) OnEnable();
  else OnDisable();
}

RoutineId Component::StartRoutine(Routine r) { return Engine::get().routines().start(this, std::move(r)); }

// A component without a type, or a name its type does not list, starts nothing and gives a default
// RoutineId.
RoutineId Component::StartRoutine(const std::string& name) {
  if (!type_) return {};
  auto it = type_->routines.find(name);
  if (it == type_->routines.end()) return {};
  return StartRoutine(it->second(*this));
}

void Component::StopRoutine(RoutineId id) { Engine::get().routines().stop(id); }
void Component::StopAllRoutines() { Engine::get().routines().stopAll(this); }

// Methods are looked up before routines, so a name found in both runs the method. True means the
// name was found, not that a started routine has finished.
bool Component::Call(const std::string& name) {
  if (!type_) return false;
  auto it = type_->methods.find(name);
  if (it != type_->methods.end()) {
    it->second(*this);
    return true;
  }
  auto r = type_->routines.find(name);
  if (r != type_->routines.end()) {
    StartRoutine(r->second(*this));
    return true;
  }
  return false;
}

namespace {
// The name is taken by value because the coroutine outlives the caller's string.
Routine InvokeLater(Component* self, std::string name, double seconds) {
  co_await Wait(seconds);
  self->Call(name);
}
}  // namespace

void Component::Invoke(const std::string& name, double seconds) { StartRoutine(InvokeLater(this, name, seconds)); }

void Destroy(SceneObject* obj) {
  if (obj) Engine::get().requestDestroy(obj);
}

void DontDestroyOnLoad(SceneObject* obj) {
  if (obj) Engine::get().keepAlive(obj);
}

}  // namespace er
