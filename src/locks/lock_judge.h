// The lock judge frame every lock shares: open state from the saved key, the solve, and the table-driven opening.
#pragma once

#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/sequence_steps.h"
#include "core/tap_collider.h"
#include "locks/lock_table.h"
#include "platform/component.h"
#include "platform/registry.h"

namespace er {

class LockJudge : public Component, public StepOwner {
 public:
  const LockRow* row = nullptr;

  bool _IsOpen = false;
  ViewName InputPositionName;
  std::string OpenFlg;
  std::vector<SceneObject*> HideObjects, ShowObjects;
  // The objects the opening changes, by the judge field that names them (Stage1_1_7_2, ...).
  std::map<std::string, SceneObject*, std::less<>> OpenedObjects;

  void Start() override;

  bool IsOpen() const { return _IsOpen; }
  // Plays "CorrectSound" and starts the opening; called by name half a second after the solve.
  void DoCorrectMove();
  Routine OpenLock();
  void ShowAndHideObjects();

  // Registers the judge type of a lock with the fields and operations every judge has,
  // the input list (InputChokeBoxes, ...) filling `inputs`.
  template <class J, class I>
  static TypeBuilder<J> JudgeType(const LockRow& s, std::vector<I*> J::*inputs);
  // Makes every component created for the type know its lock.
  template <class C>
  static void BindRow(TypeInfo& t, const LockRow& s);

 protected:
  // What a kind of lock adds to the start-up, before and after the common one.
  virtual void BeforeStartUp() {}
  virtual void AfterStartUp() {}
  // The lock's input targets, switched off for good once the lock is open.
  virtual std::vector<TapCollider*> InputTargets() const = 0;

  // Gate set, open state saved now, opening half a second later.
  void Solve(bool disableInputs);
  void DisableInputs();
  bool OnInputView() const;
  bool PrerequisiteMet() const;
  SceneObject* Opened(std::string_view field) const;

  // The opening's steps play on the judge's opened objects and its lists.
  SceneObject* StepObject(std::string_view field) const override { return Opened(field); }
  void StepLists() override { ShowAndHideObjects(); }
  void StepCall(std::string_view) override {}
};

// Small helpers the lock classes share.
namespace lock_util {
void PlaySound(std::string_view name);
bool Flag(std::string_view key);
void SwitchOff(TapCollider& target);

// A list field of references to objects that carry the component `typeName`.
template <class C>
std::string SetComponents(std::vector<C*>& out, const nlohmann::json& v, LoadContext& ctx,
                          const std::string& typeName) {
  std::vector<SceneObject*> objs;
  std::string err = fields::setObjects(objs, v, ctx);
  if (!err.empty()) return err;
  out.clear();
  for (SceneObject* o : objs) {
    C* found = nullptr;
    if (o)
      for (auto& c : o->components())
        if (c->type() && c->type()->isA(typeName)) found = dynamic_cast<C*>(c.get());
    if (o && !found) return "the object '" + o->path() + "' has no " + typeName;
    out.push_back(found);
  }
  return "";
}

// The fields "FirstObject" .. for the first `count` positions, filling `objects`.
template <class C, std::size_t N>
void AddPositionFields(TypeBuilder<C>& b, int count, std::array<SceneObject*, N> C::*objects) {
  for (int i = 0; i < count && std::size_t(i) < N; ++i) {
    b.custom(std::string(PositionField(i)), "object reference",
             [i, objects](C& c, const nlohmann::json& v, LoadContext& ctx) {
               return fields::setObject((c.*objects)[std::size_t(i)], v, ctx);
             });
  }
}
}  // namespace lock_util

template <class J, class I>
TypeBuilder<J> LockJudge::JudgeType(const LockRow& s, std::vector<I*> J::*inputs) {
  TypeBuilder<J> b(JudgeTypeName(s));
  b.role("lock");
  const std::string inputType = InputTypeName(s);
  b.custom(InputListField(s), "list of " + inputType,
           [inputType, inputs](J& j, const nlohmann::json& v, LoadContext& ctx) {
             return lock_util::SetComponents(j.*inputs, v, ctx, inputType);
           });
  b.template field<ViewName>("InputPositionName", &J::InputPositionName)
      .template field<std::string>("OpenFlg", &J::OpenFlg)
      .template field<std::vector<SceneObject*>>("HideObjects", &J::HideObjects)
      .template field<std::vector<SceneObject*>>("ShowObjects", &J::ShowObjects);
  for (const std::string& f : OpenedObjectFields(s)) {
    b.custom(f, "object reference", [f](J& j, const nlohmann::json& v, LoadContext& ctx) {
      return fields::setObject(j.OpenedObjects[f], v, ctx);
    });
  }
  b.method(std::string(s.correctMove), &J::DoCorrectMove);
  b.routine(std::string(s.openRoutine), &J::OpenLock);
  return b;
}

template <class C>
void LockJudge::BindRow(TypeInfo& t, const LockRow& s) {
  t.create = [row = &s]() -> std::unique_ptr<Component> {
    auto c = std::make_unique<C>();
    c->row = row;
    return c;
  };
}

}  // namespace er
