// Use-and-get targets (an item traded for another) and the faucet with and without the hose.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/sequence_steps.h"
#include "core/tap_collider.h"

namespace er {

// A tap arrives through OnTap, which either trades at once or plays the steps of the row found by
// Flg. PlaySteps then comes back through the StepOwner methods for pictures, object lists and the
// trade itself.
class TapItemUseAndGet : public TapCollider, public StepOwner {
 public:
  SceneObject* UseItemImage = nullptr;
  // Completes the saved keys: "has" plus this name is cleared by the trade.
  std::string UseItemName;
  SceneObject* GetItemImage = nullptr;
  std::string GetItemName;
  std::vector<SceneObject*> GetItemDetailImage;
  // May be left unset; the hand-over then enables no buttons.
  std::optional<std::vector<SceneObject*>> ChangeButtons;
  SceneObject* CoverPanel = nullptr;
  SceneObject* ItemImageCloseButton = nullptr;
  // Serves twice, as the saved key of the trade and as the key of its row in the table.
  std::string Flg;
  std::optional<std::vector<SceneObject*>> HideObjects, ShowObjects;
  SceneObject* Stage1_1_8_Image_Houki = nullptr;
  SceneObject* Stage1_1_8_Image_NoJougi = nullptr;
  SceneObject* Stage1_1_8_Image_Jougi1 = nullptr;
  SceneObject* Stage1_1_8_Image_Jougi2 = nullptr;
  SceneObject* Stage1_1_8_Image_Jougi3 = nullptr;
  SceneObject* Stage1_5_13_Image_PencilSet = nullptr;

  void OnTap() override;
  void ShowDetailItemAnimation();
  void ShowAndHideObjects();
  Routine UseHouki();
  Routine UsePencil();
  static void Register();

  // The sequences' pictures are the fields above, by name; "SaveExchange" and "HandOver" are their calls.
  SceneObject* StepObject(std::string_view field) const override;
  void StepLists() override { ShowAndHideObjects(); }
  void StepCall(std::string_view operation) override;

 private:
  void SaveExchange();
  void HandOverItem();    // receiving steps 1 to 3
  void FinishHandOver();  // receiving steps 4 and 5
};

class TapFaucet : public TapCollider, public StepOwner {
 public:
  // This and turnOnTheFaucet are overwritten from the saved flags at every tap.
  bool useHose = false;
  bool turnOnTheFaucet = false;
  // Changed only by taps made before the hose is attached.
  bool isFlowingWater = false;
  SceneObject* Stage1_5_5_Image_FlowWater = nullptr;
  SceneObject* Stage1_5_4_Image_HoseSet = nullptr;
  SceneObject* Stage1_5_4_Image_HoseSetWater = nullptr;
  std::optional<std::vector<SceneObject*>> HideObjects, ShowObjects;

  void OnTap() override;
  void ShowAndHideObjects();
  Routine FlowWaterWithHose();
  static void Register();

  SceneObject* StepObject(std::string_view field) const override;
  void StepLists() override { ShowAndHideObjects(); }
  // The faucet has no operations of its own, so a call step does nothing here.
  void StepCall(std::string_view) override {}
};

}  // namespace er
