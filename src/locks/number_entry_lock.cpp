// Entry is judged once it holds the code's length; anything but the code, or the code too early, is cancelled.
#include "locks/number_entry_lock.h"

#include "core/control_tap_object.h"

namespace er {

using namespace lock_util;

void EntryButton::OnTap() {
  EntryShared& shared = Shared[*row];
  if (row->pressTime > 0) {
    // Buttons with a press animation let one press through per animation, and stop taking digits
    // once the entry holds one more than the code.
    if ((row->entryCap > 0 && int(shared.numbers.size()) > row->entryCap) || shared.isMovingButton) return;
    StartRoutine(ButtonOnMove());
  } else {
    PlaySound(row->tapSound);
  }
  if (!row->entryFlag.empty() && !Flag(row->entryFlag)) return;  // clicks, but enters nothing
  ShowNumber();
  shared.numbers.push_back(Digit);
}

void EntryButton::ShowNumber() {
  EntryShared& shared = Shared[*row];
  if (shared.pushCount < row->length) {
    ShowObject(PositionObjects[std::size_t(shared.pushCount)], true);
    ++shared.pushCount;
  }
}

Routine EntryButton::ButtonOnMove() {
  EntryShared& shared = Shared[*row];
  shared.isMovingButton = true;
  PlaySound(row->tapSound);
  ShowObject(ButtonOn, true);
  co_await Wait(row->pressTime);
  ShowObject(ButtonOn, false);
  shared.isMovingButton = false;
}

void EntryJudge::BeforeStartUp() {
  EntryShared& shared = EntryButton::Shared[*row];
  shared.numbers.clear();
  shared.pushCount = 0;
}

bool EntryJudge::EntryIsCode() const {
  // An entry longer than the code (two taps between two judgements) is not the code: its extra digit has
  // no counterpart, so it is cancelled like any other mismatch.
  const std::vector<int>& entry = EntryButton::Shared[*row].numbers;
  for (std::size_t p = 0; p < entry.size(); ++p)
    if (p >= CorrectAnswerNumbers.size() || CorrectAnswerNumbers[p] != entry[p]) return false;
  return true;
}

void EntryJudge::CancelLater() {
  Invoke("ResetNumbers", 0.5);
  isGoingReset = true;
}

void EntryJudge::Update() {
  if (_IsOpen || !OnInputView()) return;
  if (int(EntryButton::Shared[*row].numbers.size()) < row->length || isGoingReset) return;
  if (!EntryIsCode() || !PrerequisiteMet()) {
    CancelLater();  // the right code before the prerequisite is answered like a wrong one
    return;
  }
  Solve(true);
}

void EntryJudge::ResetNumbers() {
  PlaySound("CancelSound");
  for (int i = 0; i < row->length; ++i) ShowObject(Marks[std::size_t(i)], false);
  EntryShared& shared = EntryButton::Shared[*row];
  shared.numbers.clear();
  shared.pushCount = 0;
  isGoingReset = false;
  ControlTapObject::StopEvent();
}

void EntryButton::Register(const LockRow& s) {
  auto b = TapTargetType<EntryButton>(InputTypeName(s));
  b.field(std::string(s.digitField), &EntryButton::Digit);
  AddPositionFields(b, s.length, &EntryButton::PositionObjects);
  if (s.pressTime > 0) b.field("ButtonOn", &EntryButton::ButtonOn).field("_IsOpen", &EntryButton::_IsOpen);
  LockJudge::BindRow<EntryButton>(b.done(), s);
}

void EntryJudge::Register(const LockRow& s) {
  auto b = LockJudge::JudgeType(s, &EntryJudge::Inputs);
  b.field("CorrectAnswerNumbers", &EntryJudge::CorrectAnswerNumbers).method("ResetNumbers", &EntryJudge::ResetNumbers);
  AddPositionFields(b, s.length, &EntryJudge::Marks);
  LockJudge::BindRow<EntryJudge>(b.done(), s);
}

}  // namespace er
