// Use targets: the selected item is consumed, the target's flag saved, and its sequence played.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/sequence_steps.h"
#include "core/tap_collider.h"
#include "items/item_use_table.h"
#include "platform/process_state.h"

namespace er {

class TapItemUse : public TapCollider, public StepOwner {
 public:
  static inline ProcessStatic<bool> useItem{false, ResetAt::EveryStage};

  SceneObject* ItemImage = nullptr;
  std::string ItemName;
  std::string Flg;
  std::string PlaySoundName;
  ViewName OpenPositionName;
  std::optional<std::vector<SceneObject*>> HideObjects, ShowObjects;
  SceneObject* PrepareKey_Selected = nullptr;
  SceneObject* Pencil_Selected = nullptr;  // the blunt pencil's selection, answered with a remark at the rubbing
  SceneObject* TapFaucetObject = nullptr;
  // The pictures the sequences show, fade and move, by their field names (the use table's, with
  // InitializePanel, the panel faded in before the ending).
  std::map<std::string, SceneObject*, std::less<>> pictures;

  void OnTap() override;
  void ShowAndHideObjects();
  void CameraMove();
  // Plays the sequence of a row: its need first (a refused use is taken back), then its steps.
  Routine Use(const ItemUseRow& row);

  static void Register();

  SceneObject* StepObject(std::string_view field) const override;
  void StepLists() override { ShowAndHideObjects(); }
  void StepCall(std::string_view operation) override;

 private:
  const ItemUseRow* Row() const { return FindItemUse(Flg); }
  std::string RemarkWithoutItem(const ItemUseRow& row) const;
  // The selection picture a row's remark waits for, by its field name.
  SceneObject* SelectionNamed(std::string_view field) const;
  bool NeedMet(const ItemUseRow& row) const;
  void TakeBack();
};

// Starts a stage remark by name on the message writer (nothing when there is none).
void StartStageMessage(const std::string& routineName);

}  // namespace er
