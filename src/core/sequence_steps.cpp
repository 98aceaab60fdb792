// Sequence steps shared by every class that plays a timed sequence on the stage.
#include "core/sequence_steps.h"

#include "core/camera_manager.h"
#include "core/control_tap_object.h"
#include "platform/tween.h"

namespace er {

void FadeInImage(SceneObject* go, float seconds) {
  if (!go) return;
  go->SetAlpha(0);
  go->SetActive(true);
  Tweens::Fade(go, 1, seconds);
}

void FadeOutImage(SceneObject* go, float seconds) {
  if (!go) return;
  go->SetAlpha(1);
  Tweens::Fade(go, 0, seconds);
}

void ChangeCamera(const std::string& view) {
  ControlTapObject::StopEvent();
  if (auto* cam = CameraManager::Instance()) cam->ChangeCameraPosition(view);
  ControlTapObject::StartEvent();
}

void SetAllActive(const std::vector<SceneObject*>& objects, bool on) {
  for (SceneObject* o : objects)
    if (o) o->SetActive(on);
}

void ShowAndHide(const std::optional<std::vector<SceneObject*>>& show, const std::optional<std::vector<SceneObject*>>& hide) {
  if (show) SetAllActive(*show, true);
  if (hide) SetAllActive(*hide, false);
}

}  // namespace er
