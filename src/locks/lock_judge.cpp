// The judge frame: the open flag is saved the moment a lock is solved, and the opening only shows it afterwards.
#include "locks/lock_judge.h"

#include "core/ui_calls.h"

#include "core/bool_save_data.h"
#include "core/camera_manager.h"
#include "core/control_tap_object.h"
#include "core/fade_common_ui.h"
#include "platform/tween.h"
#include "sound/play_se.h"

namespace er {

namespace lock_util {
void PlaySound(std::string_view name) {
  PlayEffect(std::string(name));
}
bool Flag(std::string_view key) { return BoolSaveData::GetBool(std::string(key), false); }
void SetShown(SceneObject* o, bool shown) {
  if (o) o->SetActive(shown);
}
void SwitchOff(TapCollider& target) {
  // Its own gating would switch the area back on, so the component goes off too.
  target.SetEnabled(false);
  if (target.gameObject().hitArea) target.gameObject().hitArea->enabled = false;
}
}  // namespace lock_util

using namespace lock_util;

void LockJudge::Start() {
  BeforeStartUp();
  _IsOpen = BoolSaveData::GetBool(OpenFlg, false);
  if (_IsOpen) {
    // Restored silently: the opening played (or was cut short) in an earlier run.
    DisableInputs();
    ShowAndHideObjects();
    if (!row->takenItemFlag.empty() && Flag(row->takenItemFlag)) SetShown(Opened(row->takenItemField), false);
  }
  AfterStartUp();
}

void LockJudge::Solve(bool disableInputs) {
  if (disableInputs) DisableInputs();
  ControlTapObject::StartEvent();
  _IsOpen = true;
  BoolSaveData::SetBool(OpenFlg, true);
  Invoke(std::string(row->correctMove), 0.5);
}

void LockJudge::DoCorrectMove() {
  PlaySound("CorrectSound");
  StartRoutine(OpenLock());
}

Routine LockJudge::OpenLock() {
  if (auto* ui = FadeCommonUI::Instance()) ui->FadeOutUIObjects(0.5f);
  co_await Wait(0.5);
  for (const LockStep& s : row->steps) {
    switch (s.op) {
      case LockStep::Op::Wait: co_await Wait(s.seconds); break;
      case LockStep::Op::Show: SetShown(Opened(s.name), true); break;
      case LockStep::Op::Hide: SetShown(Opened(s.name), false); break;
      case LockStep::Op::FadeIn: FadeInImage(Opened(s.name), float(s.seconds)); break;
      case LockStep::Op::FadeOut: FadeOutImage(Opened(s.name), float(s.seconds)); break;
      case LockStep::Op::Sound: PlaySound(s.name); break;
      case LockStep::Op::View: ChangeCamera(std::string(s.name)); break;
    }
  }
  if (auto* ui = FadeCommonUI::Instance()) ui->FadeInUIObjects(0.5f);
  co_await Wait(0.5);
  ShowAndHideObjects();
  ControlTapObject::StopEvent();
}

void LockJudge::ShowAndHideObjects() {
  for (SceneObject* o : ShowObjects) SetShown(o, true);
  for (SceneObject* o : HideObjects) SetShown(o, false);
}

void LockJudge::DisableInputs() {
  for (TapCollider* t : InputTargets())
    if (t) SwitchOff(*t);
}

bool LockJudge::OnInputView() const { return CameraManager::CurrentView() == InputPositionName.value; }

bool LockJudge::PrerequisiteMet() const { return row->prerequisite.empty() || Flag(row->prerequisite); }

SceneObject* LockJudge::Opened(std::string_view field) const {
  auto it = OpenedObjects.find(field);
  return it == OpenedObjects.end() ? nullptr : it->second;
}

void LockJudge::FadeInImage(SceneObject* go, float fadeSeconds) {
  if (!go) return;
  go->SetAlpha(0);
  go->SetActive(true);
  Tweens::Fade(go, 1, fadeSeconds);
}

void LockJudge::FadeOutImage(SceneObject* go, float fadeSeconds) {
  if (!go) return;
  go->SetAlpha(1);
  Tweens::Fade(go, 0, fadeSeconds);
}

void LockJudge::ChangeCamera(const std::string& CameraPos) {
  // The view controller refuses moves while an event runs, so the gate is lifted for this one call.
  ControlTapObject::StopEvent();
  if (auto* cam = CameraManager::Instance()) cam->ChangeCameraPosition(CameraPos);
  ControlTapObject::StartEvent();
}

}  // namespace er
