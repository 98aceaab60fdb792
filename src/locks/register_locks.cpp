// Registers every lock's input, judge and button types from the lock table.
#include "locks/register_locks.h"

#include "locks/arrow_lock.h"
#include "locks/dial_lock.h"
#include "locks/lock_table.h"
#include "locks/number_entry_lock.h"
#include "locks/sequence_lock.h"
#include "locks/swap_lock.h"

namespace er {

// Passes each static table row by reference, so the types registered for a lock can stay bound to
// its row. A kind added to LockKind needs its own case here, as the switch has no default and
// would skip it silently.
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
      // ResetArrows takes no row, so its registration runs once only because the table holds a
      // single ArrowRoute lock.
      case LockKind::ArrowRoute:
        InputStatueArrowShelf::Register(s);
        JudgeStatueArrowShelf::Register(s);
        ResetArrows::Register();
        break;
    }
  }
}

}  // namespace er
