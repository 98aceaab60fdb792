// Two face taps draw one directed arrow; a wrong four-arrow drawing vanishes half a second later.
#include "locks/arrow_lock.h"

namespace er {

using namespace lock_util;

// Taps on two different faces draw an arrow, and the judge checks the drawing once four have been
// counted. The faces share the selection and the count through the judge's static members, so the
// second face can finish what the first began. Update either schedules ResetArrows for a wrong
// drawing or, with the prerequisite met, calls Solve. The reset button clears the same state at
// once.
int InputStatueArrowShelf::ArrowNumber(int from, int to) {
  if (from < 1 || from > kFaces || to < 1 || to > kFaces || from == to) return 0;
  // Row by first face, the second face's column skipping the diagonal.
  return 4 * (from - 1) + (to < from ? to : to - 1);
}

void InputStatueArrowShelf::OnTap() {
  if (_IsOpen) return;
  PlaySound(row->tapSound);
  using J = JudgeStatueArrowShelf;
  if (!J::isTouchStatueArrowLock) {
    J::isTouchStatueArrowLock = true;
    J::TouchFaceDiv = FaceDiv;
    // The second tap runs on another face object, so this face's pictures are left here for it to
    // restore.
    J::TouchFaceOff = Off;
    J::TouchFaceOn = On;
    ShowObject(Off, false);
    ShowObject(On, true);
    return;
  }
  if (J::TouchFaceDiv == FaceDiv) return;  // the selected face stays selected
  J::isTouchStatueArrowLock = false;
  // Arrow numbers start at 1 and the array at 0, hence k - 1; the picture comes from the face
  // where the arrow ends.
  if (int k = ArrowNumber(J::TouchFaceDiv, FaceDiv)) ShowObject(Arrows[std::size_t(k - 1)], true);
  ShowObject(J::TouchFaceOn, false);
  ShowObject(J::TouchFaceOff, true);
  // Only the number of entries is read. Drawing the same arrow twice adds two, so four entries
  // need not mean four visible arrows.
  J::ArrowRouteTouchCount->push_back(1);
}

// Forgets the selection without touching the pictures; ResetArrows repaints the faces before it
// gets here.
void JudgeStatueArrowShelf::ClearSelection() {
  TouchFaceOn = TouchFaceOff = nullptr;
  TouchFaceDiv = 0;
  isTouchStatueArrowLock = false;
}

void JudgeStatueArrowShelf::ResetShared() {
  ClearSelection();
  ArrowRouteTouchCount->clear();
}

void JudgeStatueArrowShelf::AfterStartUp() { ResetShared(); }

void JudgeStatueArrowShelf::Update() {
  if (_IsOpen || !OnInputView()) return;
  if (ArrowRouteTouchCount->size() < 4) return;
  for (std::size_t i = 0; i < 4; ++i) {
    // The test looks at which pictures are active, so the order of drawing does not matter. An
    // answer list shorter than four can never open the lock.
    if (i >= CorrectArrows.size() || !CorrectArrows[i] || !CorrectArrows[i]->activeSelf()) {
      // The count restarts at once; the drawing stays up for half a second so the player sees it.
      Invoke("ResetArrows", 0.5);
      // Without this clear, Update would find four entries again next frame and schedule another
      // reset each time.
      ArrowRouteTouchCount->clear();
      return;
    }
  }
  if (!PrerequisiteMet()) return;  // the right drawing stays and is judged again next frame
  // The faces are not switched off here; Solve sets _IsOpen, which stops this judging from the
  // next frame on.
  Solve(false);
}

void JudgeStatueArrowShelf::ResetArrows() {
  for (SceneObject* o : TouchFaceOffs) ShowObject(o, true);
  for (SceneObject* o : TouchFaceOns) ShowObject(o, false);
  for (SceneObject* o : Arrows) ShowObject(o, false);
  ResetShared();
}

void ResetArrows::OnTap() {
  // Looked up afresh at each tap; the cancel sound plays even when no judge is found.
  jsas = JudgeStatueArrowShelfObject ? JudgeStatueArrowShelfObject->GetComponent<JudgeStatueArrowShelf>() : nullptr;
  if (jsas) jsas->ResetArrows();
  PlaySound("CancelSound");
}

void InputStatueArrowShelf::Register(const LockRow& s) {
  auto b = TapTargetType<InputStatueArrowShelf>(InputTypeName(s));
  b.field("_IsOpen", &InputStatueArrowShelf::_IsOpen)
      .field("Off", &InputStatueArrowShelf::Off)
      .field("On", &InputStatueArrowShelf::On)
      .field("FaceDiv", &InputStatueArrowShelf::FaceDiv);
  for (std::size_t i = 0; i < 20; ++i) {
    // Index 0 is registered as "Arrow1", matching the k - 1 lookup in OnTap.
    b.custom("Arrow" + std::to_string(i + 1), "object reference",
             [i](InputStatueArrowShelf& f, const nlohmann::json& v, LoadContext& ctx) {
               return fields::setObject(f.Arrows[i], v, ctx);
             });
  }
  // Binding gives each created face its row, which OnTap reads for the tap sound.
  LockJudge::BindRow<InputStatueArrowShelf>(b.done(), s);
}

void JudgeStatueArrowShelf::Register(const LockRow& s) {
  auto b = LockJudge::JudgeType(s, &JudgeStatueArrowShelf::Inputs);
  // The ResetArrows entry below is what lets Update's delayed call find the method by name.
  b.field("TouchFaceOffs", &JudgeStatueArrowShelf::TouchFaceOffs)
      .field("TouchFaceOns", &JudgeStatueArrowShelf::TouchFaceOns)
      .field("Arrows", &JudgeStatueArrowShelf::Arrows)
      .field("CorrectArrows", &JudgeStatueArrowShelf::CorrectArrows)
      .method("ResetArrows", &JudgeStatueArrowShelf::ResetArrows);
  LockJudge::BindRow<JudgeStatueArrowShelf>(b.done(), s);
}

void ResetArrows::Register() {
  TapTargetType<ResetArrows>("ResetArrows")
      .field("JudgeStatueArrowShelfObject", &ResetArrows::JudgeStatueArrowShelfObject)
      .done();
}

}  // namespace er
