// Dials advance one symbol per tap; their judge compares every dial with the answer on the lock's view.
#include "locks/dial_lock.h"

namespace er {

using namespace lock_util;

void DialInput::OnTap() {
  if (_IsOpen || Objects.empty()) return;
  PlaySound(row->tapSound);
  ShowObject(Objects[_index], false);
  _index = (_index + 1) % int(Objects.size());
  ShowObject(Objects[_index], true);
}

bool DialJudge::DialsMatch() const {
  for (std::size_t i = 0; i < Inputs.size(); ++i) {
    // A missing answer entry never matches, so a short answer list keeps the lock shut.
    if (i >= AnswerIndexes.size() || !Inputs[i] || Inputs[i]->Index() != AnswerIndexes[i]) return false;
  }
  return true;
}

void DialJudge::Update() {
  if (row->kind != LockKind::Dial) return;  // the button-judged ones wait for their button
  if (_IsOpen || !OnInputView() || !PrerequisiteMet() || !DialsMatch()) return;
  Solve(false);  // the gate keeps the dials still; the lock's hide list removes them at the end
}

void DialJudge::JudgeNow() {
  // The button has already checked the lock's flag.
  if (_IsOpen || !OnInputView() || !DialsMatch()) return;
  Solve(false);
}

void PushDialButton::OnTap() {
  if (row->judgedAtTap) {
    // Judged on every tap, also while the press animation of an earlier tap still runs.
    if (!isMovingButton) StartRoutine(ButtonMove());
    prerequisiteCopy = Flag(row->prerequisite);
    if (prerequisiteCopy) AskJudge();
  } else {
    // Judged at the end of the animation; a tap during it only refreshes the flag copy.
    prerequisiteCopy = Flag(row->prerequisite);
    if (!isMovingButton) StartRoutine(ButtonMove());
  }
}

Routine PushDialButton::ButtonMove() {
  isMovingButton = true;
  PlaySound(row->buttonSound);
  ShowObject(ButtonPicture, true);
  co_await Wait(row->pressTime);
  ShowObject(ButtonPicture, false);
  if (!row->judgedAtTap && prerequisiteCopy) AskJudge();
  isMovingButton = false;
}

void PushDialButton::AskJudge() {
  if (!JudgeObject) return;
  const std::string judgeType = JudgeTypeName(*row);
  for (auto& c : JudgeObject->components())
    if (c->type() && c->type()->name == judgeType)
      if (auto* j = dynamic_cast<DialJudge*>(c.get())) j->JudgeNow();
}

void DialInput::Register(const LockRow& s) {
  TypeInfo& t = TapTargetType<DialInput>(InputTypeName(s))
                    .field("_IsOpen", &DialInput::_IsOpen)
                    .field("Objects", &DialInput::Objects)
                    .done();
  LockJudge::BindRow<DialInput>(t, s);
}

void DialJudge::Register(const LockRow& s) {
  auto b = LockJudge::JudgeType(s, &DialJudge::Inputs);
  b.field("AnswerIndexes", &DialJudge::AnswerIndexes);
  if (s.kind == LockKind::ButtonDial) b.method(std::string(s.judgeOperation), &DialJudge::JudgeNow);
  LockJudge::BindRow<DialJudge>(b.done(), s);
}

void PushDialButton::Register(const LockRow& s) {
  const std::string judgeField(s.buttonJudgeField);
  TypeInfo& t = TapTargetType<PushDialButton>(std::string(s.buttonType))
                    .field(std::string(s.buttonPicture), &PushDialButton::ButtonPicture)
                    .field(judgeField, &PushDialButton::JudgeObject)
                    .done();
  LockJudge::BindRow<PushDialButton>(t, s);
}

}  // namespace er
