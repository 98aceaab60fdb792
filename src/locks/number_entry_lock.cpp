// Entry is judged once it holds the code's length; anything but the code, or the code too early, is cancelled.
#include "locks/number_entry_lock.h"

#include "core/control_tap_object.h"

namespace er {

using namespace lock_util;

void EntryButton::OnTap() {
  EntryShared& shared = Shared[*spec];
  if (spec->pressTime > 0) {
    // Buttons with a press animation let one press through per animation, and stop taking digits
    // once the entry holds one more than the code.
    if ((spec->entryCap > 0 && int(shared.numbers.size()) > spec->entryCap) || shared.isMovingButton) return;
    StartRoutine(ButtonOnMove());
  } else {
    PlaySound(spec->tapSound);
  }
  if (!spec->entryFlag.empty() && !Flag(spec->entryFlag)) return;  // clicks, but enters nothing
  ShowNumber();
  shared.numbers.push_back(Digit);
}

void EntryButton::ShowNumber() {
  EntryShared& shared = Shared[*spec];
  if (shared.pushCount < spec->length) {
    SetShown(PositionObjects[std::size_t(shared.pushCount)], true);
    ++shared.pushCount;
  }
}

Routine EntryButton::ButtonOnMove() {
  EntryShared& shared = Shared[*spec];
  shared.isMovingButton = true;
  PlaySound(spec->tapSound);
  SetShown(ButtonOn, true);
  co_await Wait(spec->pressTime);
  SetShown(ButtonOn, false);
  shared.isMovingButton = false;
}

void EntryJudge::BeforeStartUp() {
  EntryShared& shared = EntryButton::Shared[*spec];
  shared.numbers.clear();
  shared.pushCount = 0;
}

bool EntryJudge::EntryIsCode() const {
  // An entry longer than the code (two taps between two judgements) is not the code: its extra digit has
  // no counterpart, so it is cancelled like any other mismatch.
  const std::vector<int>& entry = EntryButton::Shared[*spec].numbers;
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
  if (int(EntryButton::Shared[*spec].numbers.size()) < spec->length || isGoingReset) return;
  if (!EntryIsCode() || !PrerequisiteMet()) {
    CancelLater();  // the right code before the prerequisite is answered like a wrong one
    return;
  }
  Solve(true);
}

void EntryJudge::ResetNumbers() {
  PlaySound("CancelSound");
  for (int i = 0; i < spec->length; ++i) SetShown(Marks[std::size_t(i)], false);
  EntryShared& shared = EntryButton::Shared[*spec];
  shared.numbers.clear();
  shared.pushCount = 0;
  isGoingReset = false;
  ControlTapObject::StopEvent();
}

void EntryButton::Register(const LockSpec& s) {
  auto b = TapTargetType<EntryButton>(InputTypeName(s));
  b.field(std::string(s.digitField), &EntryButton::Digit);
  AddPositionFields(b, s.length, &EntryButton::PositionObjects);
  if (s.pressTime > 0) b.field("ButtonOn", &EntryButton::ButtonOn).field("_IsOpen", &EntryButton::_IsOpen);
  LockJudge::BindSpec<EntryButton>(b.done(), s);
}

void EntryJudge::Register(const LockSpec& s) {
  auto b = LockJudge::JudgeType(s, &EntryJudge::Inputs);
  b.field("CorrectAnswerNumbers", &EntryJudge::CorrectAnswerNumbers).method("ResetNumbers", &EntryJudge::ResetNumbers);
  AddPositionFields(b, s.length, &EntryJudge::Marks);
  LockJudge::BindSpec<EntryJudge>(b.done(), s);
}

}  // namespace er
