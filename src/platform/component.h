// The component base: behaviour attached to a scene object, with the engine's lifecycle and routines.
#pragma once

#include <map>
#include <string>

#include "routine.h"
#include "scene_object.h"

namespace er {

class TypeInfo;

class Component {
 public:
  virtual ~Component();

  SceneObject& gameObject() const { return *object_; }
  SceneObject* object() const { return object_; }
  const TypeInfo* type() const { return type_; }

  // Created: when the object is first active (singleton registration belongs here).
  virtual void Awake() {}
  // Started: before the first update, once the scene has started.
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDestroy() {}
  // Called when `enabled` changes.
  virtual void OnEnable() {}
  virtual void OnDisable() {}

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  void SetEnabledQuiet(bool on) { enabled_ = on; }
  // Scene-file values of the fields, as written (for lookups by field value).
  std::map<std::string, std::string> sceneValues;
  bool isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy() && !object_->destroyed(); }

  // Routines die with their owner.
  RoutineId StartRoutine(Routine r);
  // Starts the routine the class registered under `name`; a name the class lacks starts nothing.
  RoutineId StartRoutine(const std::string& name);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();
  // Calls the operation the class registered under `name` after `seconds` of game time.
  void Invoke(const std::string& name, double seconds);
  // Calls a registered operation now; false when the class has none of that name.
  bool Call(const std::string& name);

  // Lifecycle bookkeeping used by the engine.
  bool awoken = false;
  bool started = false;
  int order = 0;          // execution order of the type: lower starts and updates first
  std::uint64_t seq = 0;  // creation order, ties broken by it
  std::size_t slot = 0;   // index in the engine's component list

 private:
  friend class SceneObject;
  friend class Registry;
  SceneObject* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
  bool enabled_ = true;
};

// Destroys an object after the frame (with its subtree and components).
void Destroy(SceneObject* obj);
// Keeps an object alive across scene loads.
void DontDestroyOnLoad(SceneObject* obj);

}  // namespace er
