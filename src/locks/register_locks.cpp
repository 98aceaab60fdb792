// Registers every lock's input, judge and button types from the lock table, and the resets of their shared state.
#include "locks/register_locks.h"

#include "core/initialize_status.h"
#include "locks/arrow_lock.h"
#include "locks/dial_lock.h"
#include "locks/lock_table.h"
#include "locks/number_entry_lock.h"
#include "locks/sequence_lock.h"
#include "locks/swap_lock.h"
#include "platform/process_state.h"

namespace er {

namespace {
// The state a lock's inputs share outlives the scene; a press or selection cut off by leaving the stage
// must not carry into the next one.
void ResetSharedLockState() {
  SequenceButton::Shared.Reset();
  EntryButton::Shared.Reset();
  SwapInput::Shared.Reset();
  JudgeStatueArrowShelf::ResetShared();
}
}  // namespace

void RegisterLocksComponents() {
  for (const LockRow& s : Locks()) {
    switch (s.kind) {
      case LockKind::Dial:
        DialInput::Register(s);
        DialJudge::Register(s);
        break;
      case LockKind::ButtonDial:
        DialInput::Register(s);
        DialJudge::Register(s);
        PushDialButton::Register(s);
        break;
      case LockKind::Sequence:
        SequenceButton::Register(s);
        SequenceJudge::Register(s);
        break;
      case LockKind::NumberEntry:
        EntryButton::Register(s);
        EntryJudge::Register(s);
        break;
      case LockKind::Swap:
        SwapInput::Register(s);
        SwapJudge::Register(s);
        break;
      case LockKind::ArrowRoute:
        InputStatueArrowShelf::Register(s);
        JudgeStatueArrowShelf::Register(s);
        ResetArrows::Register();
        break;
    }
  }
  OnProcessReset(ResetSharedLockState);
  InitializeStatus::AddStageReset(ResetSharedLockState);
}

}  // namespace er
