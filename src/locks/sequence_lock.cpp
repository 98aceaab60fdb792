// A press is recorded only once the lock's flag is set; the judge looks at the newest presses on its view.
#include "locks/sequence_lock.h"

namespace er {

using namespace lock_util;

void SequenceButton::OnTap() {
  prerequisiteCopy = Flag(row->prerequisite);
  if (!Shared[*row].isMovingButton) StartRoutine(PushButton());
}

Routine SequenceButton::PushButton() {
  SequenceShared& shared = Shared[*row];
  // Set before the wait so that taps on the lock's buttons during the animation start no second
  // press.
  shared.isMovingButton = true;
  PlaySound(row->tapSound);
  if (prerequisiteCopy) shared.numbers.push_back(ButtonDiv);
  ShowObject(ButtonOn, true);
  co_await Wait(row->pressTime);
  ShowObject(ButtonOn, false);
  shared.isMovingButton = false;
}

void SequenceJudge::BeforeStartUp() { SequenceButton::Shared[*row].numbers.clear(); }

// Needs no prerequisite check of its own, because the history holds only presses made with the
// flag set.
void SequenceJudge::Update() {
  if (_IsOpen || !OnInputView()) return;
  const std::vector<int>& history = SequenceButton::Shared[*row].numbers;
  const std::size_t n = history.size(), length = std::size_t(row->length);
  if (n < length) return;
  // Compares the tail of the history: with length 5 and 7 presses, entries 2 to 6 are checked, so
  // earlier wrong presses do no harm. An answer list shorter than length never matches, and the
  // index test keeps it from being read past its end.
  for (std::size_t i = 0; i < length; ++i)
    if (i >= AnswerIndexes.size() || AnswerIndexes[i] != history[n - length + i]) return;
  Solve(true);
}

void SequenceButton::Register(const LockRow& s) {
  TypeInfo& t = TapTargetType<SequenceButton>(InputTypeName(s))
                    .field("ButtonDiv", &SequenceButton::ButtonDiv)
                    .field("ButtonOn", &SequenceButton::ButtonOn)
                    .done();
  LockJudge::BindRow<SequenceButton>(t, s);
}

void SequenceJudge::Register(const LockRow& s) {
  auto b = LockJudge::JudgeType(s, &SequenceJudge::Inputs);
  b.field("AnswerIndexes", &SequenceJudge::AnswerIndexes);
  LockJudge::BindRow<SequenceJudge>(b.done(), s);
}

}  // namespace er
