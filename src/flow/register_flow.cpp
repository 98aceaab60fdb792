// Registers the title scene, new game, continue, scene moves and the stage change under their scene-file names.
#include "flow/register_flow.h"

#include "flow/scene_moves.h"
#include "flow/title_scene.h"

namespace er {
void RegisterFlowComponents() {
  TitleSceneManagement::Register();
  StartNewGame::Register();
  LoadGame::Register();
  MoveScene::Register();
  InterstitialForStageChange::Register();
  StageChangeButton::Register();
}
}  // namespace er
