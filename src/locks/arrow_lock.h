// The arrow-route lock: arrows drawn face to face; four drawn arrows are judged against the answer route.
#pragma once

#include <array>
#include <vector>

#include "core/tap_collider.h"
#include "locks/lock_judge.h"
#include "platform/process_state.h"

namespace er {

// One face of the statue arrow shelf.
class InputStatueArrowShelf : public TapCollider {
 public:
  static constexpr int kFaces = 5;

  const LockRow* row = nullptr;
  bool _IsOpen = false;  // only the scene sets it
  SceneObject* Off = nullptr;
  SceneObject* On = nullptr;
  int FaceDiv = 0;
  // Arrow1 .. Arrow20; only the arrows that end at this face are shown from here.
  std::array<SceneObject*, 20> Arrows{};

  void OnTap() override;
  // The arrow field (1 to 20) of the arrow from face `from` to face `to`; 0 when there is none.
  static int ArrowNumber(int from, int to);
  static void Register(const LockRow& s);
};

class JudgeStatueArrowShelf : public LockJudge {
 public:
  std::vector<InputStatueArrowShelf*> Inputs;
  std::vector<SceneObject*> TouchFaceOffs, TouchFaceOns, Arrows, CorrectArrows;

  // The selection and the drawing, shared with the faces.
  static inline ProcessStatic<SceneObject*> TouchFaceOn{nullptr, ResetAt::EveryStage};
  static inline ProcessStatic<SceneObject*> TouchFaceOff{nullptr, ResetAt::EveryStage};
  static inline ProcessStatic<int> TouchFaceDiv{0, ResetAt::EveryStage};
  static inline ProcessStatic<bool> isTouchStatueArrowLock{false, ResetAt::EveryStage};
  static inline ProcessStatic<std::vector<int>> ArrowRouteTouchCount{
      {}, ResetAt::EveryStage};  // one entry per arrow drawn since the last clear

  void Update() override;
  // Clears the drawing: every face back to normal, every arrow hidden, nothing selected.
  void ResetArrows();

  static void ClearSelection();
  static void ResetShared();
  static void Register(const LockRow& s);

 protected:
  void AfterStartUp() override;
  std::vector<TapCollider*> InputTargets() const override { return {Inputs.begin(), Inputs.end()}; }
};

// The reset button next to the faces.
class ResetArrows : public TapCollider {
 public:
  SceneObject* JudgeStatueArrowShelfObject = nullptr;
  JudgeStatueArrowShelf* jsas = nullptr;

  void OnTap() override;
  static void Register();
};

}  // namespace er
