// The judge frame: the open flag is saved the moment a lock is solved, and the opening only shows it afterwards.
#include "locks/lock_judge.h"

#include "core/bool_save_data.h"
#include "core/camera_manager.h"
#include "core/control_tap_object.h"
#include "core/fade_common_ui.h"
#include "core/sequence_steps.h"
#include "core/ui_calls.h"
#include "sound/play_se.h"

namespace er {

namespace lock_util {
void PlaySound(std::string_view name) { PlayEffect(std::string(name)); }
bool Flag(std::string_view key) { return BoolSaveData::GetBool(std::string(key), false); }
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
    if (!row->takenItemFlag.empty() && Flag(row->takenItemFlag)) ShowObject(Opened(row->takenItemField), false);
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
  co_await PlaySteps(row->steps, *this);
  if (auto* ui = FadeCommonUI::Instance()) ui->FadeInUIObjects(0.5f);
  co_await Wait(0.5);
  ShowAndHideObjects();
  ControlTapObject::StopEvent();
}

void LockJudge::ShowAndHideObjects() {
  SetAllActive(ShowObjects, true);
  SetAllActive(HideObjects, false);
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

}  // namespace er
