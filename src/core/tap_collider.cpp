// Tap targets add their click listener at start and recompute their gate every frame.
#include "core/tap_collider.h"

#include "core/bool_save_data.h"
#include "core/camera_manager.h"
#include "core/control_tap_object.h"
#include "sound/play_se.h"

namespace er {

// Decides when a tap on the stage counts and what it does. Each frame a gated target sets its hit
// area from the current view and three shared ControlTapObject flags; a click that gets through
// reaches the virtual OnTap, where a hot spot moves the camera, plays its sound and may save an
// arrival flag. UI targets use the same listener pattern on a button but skip the gate. Start has
// to run before Update, which uses the hit area that Start makes sure exists.
bool TapCollider::GateOpenFor(const std::string& view) {
  return view == CameraManager::CurrentView() && !ControlTapObject::isOpenDetailImage && !ControlTapObject::isOpenUI &&
         !ControlTapObject::onGoingEvent;
}

void TapCollider::Start() {
  SceneObject& o = gameObject();
  if (!o.hitArea) o.hitArea = HitArea{};
  // The listener stays in the list while the component is disabled, so the click itself has to
  // check the state.
  o.hitArea->onClick.push_back([this] {
    if (isActiveAndEnabled()) OnTap();
  });
}

void TapCollider::Update() { gameObject().hitArea->enabled = GateOpenFor(EnableCameraPositionName); }

void TapColliderForUI::Start() {
  SceneObject& o = gameObject();
  if (!o.button) o.button = Button{};
  o.button->onClick.push_back([this] {
    if (isActiveAndEnabled()) OnTap();
  });
}

std::span<const ArrivalFlag> ArrivalFlags() {
  static constexpr ArrivalFlag kFlags[] = {{"5_6", "checkHoseSide"}, {"6_6", "checkStoneStatue"}};
  return kFlags;
}

void TapCameraMove::OnTap() {
  if (auto* cam = CameraManager::Instance()) cam->ChangeCameraPosition(MovePositionName);
  if (PlaySE::instance) PlaySE::instance->PlaySound(PlaySoundName);
  // Read after the move, so the flag follows the view now current, not the one asked for: standing
  // in "5_6" saves "checkHoseSide".
  const std::string& now = CameraManager::CurrentView();
  for (const ArrivalFlag& a : ArrivalFlags())
    if (now == a.view) BoolSaveData::SetBool(std::string(a.flag), true);
}

void PlayMoveSound::OnClick() {
  if (!ControlTapObject::onGoingEvent && PlaySE::instance) PlaySE::instance->PlaySound("MoveSound");
}

void TapCollider::Register() {
  TypeBuilder<TapCollider>("TapCollider")
      .field("EnableCameraPositionName", &TapCollider::EnableCameraPositionName)
      .done();
}
void TapColliderCircle::Register() { TapTargetType<TapColliderCircle>("TapColliderCircle").done(); }
void TapColliderForUI::Register() { TypeBuilder<TapColliderForUI>("TapColliderForUI").done(); }
void TapCameraMove::Register() {
  TapTargetType<TapCameraMove>("TapCameraMove")
      .role("hot spot")
      .field("MovePositionName", &TapCameraMove::MovePositionName)
      .field("PlaySoundName", &TapCameraMove::PlaySoundName)
      .done();
}
void PlayMoveSound::Register() {
  TypeBuilder<PlayMoveSound>("PlayMoveSound").method("OnClick", &PlayMoveSound::OnClick).done();
}

}  // namespace er
