// Number-entry locks: digits light one display mark each; a complete entry opens the lock or is cancelled and cleared.
#pragma once

#include <array>
#include <vector>

#include "core/tap_collider.h"
#include "locks/lock_judge.h"
#include "platform/process_state.h"

namespace er {

// What the buttons of one entry lock share (WhitePaperShelfNumbers, WhiteShelfButtonPushCount, ...).
struct EntryShared {
  std::vector<int> numbers;     // the digits entered, first digit first
  int pushCount = 0;            // marks shown
  bool isMovingButton = false;  // a press animation runs (locks with one)
};

// One digit button (InputWhitePaperShelf, InputOutdoorUnit).
class EntryButton : public TapCollider {
 public:
  const LockRow* row = nullptr;
  bool _IsOpen = false;  // declared by the outdoor unit's buttons; nothing reads it
  int Digit = 0;         // ButtonDiv or UnitButtonNum
  // What this button shows when pressed as the first, second, ... digit.
  std::array<SceneObject*, 6> PositionObjects{};
  SceneObject* ButtonOn = nullptr;

  void OnTap() override;
  void ShowNumber();
  Routine ButtonOnMove();

  static inline ProcessStatic<PerLock<EntryShared>> Shared{{}, ResetAt::EveryStage};
  static void Register(const LockRow& s);
};

class EntryJudge : public LockJudge {
 public:
  std::vector<EntryButton*> Inputs;
  std::vector<int> CorrectAnswerNumbers;
  std::array<SceneObject*, 6> Marks{};  // the display marks a reset hides
  bool isGoingReset = false;

  void Update() override;
  // Called by name half a second after a wrong or early entry.
  void ResetNumbers();

  static void Register(const LockRow& s);

 protected:
  void BeforeStartUp() override;
  std::vector<TapCollider*> InputTargets() const override { return {Inputs.begin(), Inputs.end()}; }

 private:
  bool EntryIsCode() const;
  void CancelLater();
};

}  // namespace er
