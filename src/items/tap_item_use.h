// Use targets: the selected item is consumed, the target's flag saved, and its sequence played.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/tap_collider.h"

namespace er {

class TapItemUse : public TapCollider {
 public:
  static inline bool useItem = false;

  SceneObject* ItemImage = nullptr;
  std::string ItemName;
  std::string Flg;
  std::string PlaySoundName;
  ViewName OpenPositionName;
  std::optional<std::vector<SceneObject*>> HideObjects, ShowObjects;
  SceneObject* PrepareKey_Selected = nullptr;
  SceneObject* Pencil_Selected = nullptr;  // the blunt pencil's selection, answered with a remark at the rubbing
  SceneObject* TapFaucetObject = nullptr;
  SceneObject* InitializePanel = nullptr;
  // The pictures the sequences show, fade and move, by their scene names.
  std::map<std::string, SceneObject*> pictures;

  void OnTap() override;
  void ShowAndHideObjects();
  void CameraMove();

  Routine UseJougi();
  Routine UsePencil();
  Routine UsePencilKezuri();
  Routine UseGaban();
  Routine UsePrepareKey();
  Routine UseHose();
  Routine UseFertilizer();
  Routine UseSponge();
  Routine UseNomiHammer();
  Routine UseStatue();
  Routine UseBattery();
  Routine UseExitKey();

  static void Register();

 private:
  SceneObject* pic(const char* name) const;
  void TakeBack();
  Routine Opening();
  Routine Closing();
};

// Starts a stage remark by name on the message writer (nothing when there is none).
void StartStageMessage(const std::string& routineName);

}  // namespace er
