// Registers the stage core's components and tells the scene loader which view names exist.
#include "core/register_core.h"

#include "core/camera_manager.h"
#include "core/control_tap_object.h"
#include "core/fade_common_ui.h"
#include "core/game_notice.h"
#include "core/initialize_status.h"
#include "core/progress_flags.h"
#include "core/tap_collider.h"
#include "core/view_graph.h"
#include "platform/scene_loader.h"

namespace er {
void RegisterCoreComponents() {
  SetViewNameCheck([](const std::string& v) { return ViewGraph::Contains(v); });
  Action::Register();
  Item::Register();
  CameraManager::Register();
  TapCollider::Register();
  TapColliderCircle::Register();
  TapColliderForUI::Register();
  TapCameraMove::Register();
  PlayMoveSound::Register();
  FadeCommonUI::Register();
  FadeLight::Register();
  InitializeStatus::Register();
  GameNotice::Register();
}
}  // namespace er
