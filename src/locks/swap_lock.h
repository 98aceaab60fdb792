// Swap-order locks: tapping lifts an object, tapping a second swaps the two; the judge reads their left-to-right order.
#pragma once

#include <vector>

#include "core/tap_collider.h"
#include "locks/lock_judge.h"
#include "platform/process_state.h"

namespace er {

// What the objects of one swap lock share (FirstTapBook, FirstBookPos, SecondBookPos, isBookMoveUp, ...).
struct SwapShared {
  SceneObject* firstTap = nullptr;  // the object lifted
  Vec2 firstPos;                    // while lifted: its position; during a swap: where it is set down
  Vec2 secondPos;                   // where the second object goes during a swap
  bool isMoveUp = false;            // an object is lifted
};

// One book (InputAltar) or motif (InputAltarBack).
class SwapInput : public TapCollider {
 public:
  static constexpr float kLift = 100;

  const LockRow* row = nullptr;
  bool _IsOpen = false;  // only the scene sets it
  int Number = 0;        // BookNumber or MotifNumber

  void OnTap() override;

  static inline ProcessStatic<PerLock<SwapShared>> Shared{{}, ResetAt::EveryStage};
  static void Register(const LockRow& s);
};

class SwapJudge : public LockJudge {
 public:
  std::vector<SwapInput*> Inputs;

  void Update() override;
  static void Register(const LockRow& s);

 protected:
  void AfterStartUp() override;
  std::vector<TapCollider*> InputTargets() const override { return {Inputs.begin(), Inputs.end()}; }

 private:
  bool InOrder() const;
  std::vector<Vec3> positions;  // Book1Pos .. / Motif1Pos ..: each numbered object's position as last read
};

}  // namespace er
