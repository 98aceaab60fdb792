// Push-button sequence locks: every recorded press extends the lock's history; the last presses must equal the answer.
#pragma once

#include <vector>

#include "core/tap_collider.h"
#include "locks/lock_judge.h"
#include "platform/process_state.h"

namespace er {

// What the buttons of one sequence lock share (HeartDrawerNumbers, isMovingHeartDrawerButton, ...).
struct SequenceShared {
  std::vector<int> numbers;     // the press history, oldest first
  bool isMovingButton = false;  // one press of the lock runs; the lock's other buttons take none
};

// One button of a sequence lock (InputHeartDrawer, ...).
class SequenceButton : public TapCollider {
 public:
  const LockRow* row = nullptr;
  int ButtonDiv = 0;
  SceneObject* ButtonOn = nullptr;

  void OnTap() override;
  Routine PushButton();

  static inline ProcessStatic<PerLock<SequenceShared>> Shared{{}, ResetAt::EveryStage};
  static void Register(const LockRow& s);

 private:
  bool prerequisiteCopy = false;  // the lock's flag as read at the tap (usePencilKezuri, ...)
};

class SequenceJudge : public LockJudge {
 public:
  std::vector<SequenceButton*> Inputs;
  std::vector<int> AnswerIndexes;

  void Update() override;
  static void Register(const LockRow& s);

 protected:
  void BeforeStartUp() override;
  std::vector<TapCollider*> InputTargets() const override { return {Inputs.begin(), Inputs.end()}; }
};

}  // namespace er
