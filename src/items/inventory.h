// The inventory strip: picking up, selecting, the detail view with its zoom, and the one combination.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/tap_collider.h"
#include "platform/process_state.h"

namespace er {

// Shows a received item's detail picture rising into place over the cover, with the close button.
void ShowDetailItemAnimation(SceneObject* coverPanel, const std::vector<SceneObject*>& detailImages,
                             SceneObject* closeButton);

// A pick-up in a view: the item goes into the strip, unselected, and its picture is shown.
class TapItemGet : public TapCollider {
 public:
  SceneObject* CoverPanel = nullptr;
  SceneObject* NA_ItemImage = nullptr;
  std::vector<SceneObject*> DetailItemImage;
  std::optional<std::vector<SceneObject*>> ChangeButtons;
  SceneObject* MessageButton = nullptr;
  SceneObject* JoinButton = nullptr;
  SceneObject* ItemImageCloseButton = nullptr;
  std::string ItemName;
  std::optional<std::vector<SceneObject*>> HideObjects, ShowObjects;

  void OnTap() override;
  void ShowDetailItemAnimation();
  void ShowAndHideObjects();
  static void Register();
};

// The unselected image of an item in the strip: a click selects the item.
class TapNonActiveItemImage : public Component {
 public:
  static inline ProcessStatic<SceneObject*> SelectedObject{nullptr, ResetAt::EveryStage};
  static inline ProcessStatic<SceneObject*> PreSelectedObject{nullptr, ResetAt::EveryStage};
  SceneObject* ActiveItemImage = nullptr;
  void OnClick();
  static void Register();
};

// The selected image of an item: a click opens its detail view.
class TapItemImage : public Component {
 public:
  static inline ProcessStatic<SceneObject*> SelectedDetailObject{nullptr, ResetAt::EveryStage};
  static inline ProcessStatic<SceneObject*> PreSelectedDetailObject{nullptr, ResetAt::EveryStage};
  static inline ProcessStatic<std::vector<SceneObject*>> DetailItemImageOpenNow{{}, ResetAt::EveryStage};

  std::vector<SceneObject*> DetailItemImage;
  SceneObject* ItemImageCloseButton = nullptr;
  SceneObject* ZoomPanel = nullptr;
  SceneObject* CoverPanel = nullptr;
  bool enableMessage = false, enableJoin = false, enableChange = false;
  SceneObject* MessageButton = nullptr;
  SceneObject* JoinButton = nullptr;
  std::vector<SceneObject*> ChangeButtons, ChangeButtonsForNotChangeItem;
  SceneObject* ZoomBackButton = nullptr;

  void OnClick();
  static void Register();
};

// The detail view's close button.
class TapItemImageCloseButton : public TapColliderForUI {
 public:
  SceneObject* ItemImageCloseButton = nullptr;
  SceneObject* CoverPanel = nullptr;
  SceneObject* ZoomPanel = nullptr;
  SceneObject* MessageButton = nullptr;
  SceneObject* JoinButton = nullptr;
  std::optional<std::vector<SceneObject*>> ChangeButtons;
  SceneObject* ZoomBackButton = nullptr;
  void OnTap() override;
  static void Register();
};

// The change and zoom-back buttons of the detail view.
class TapItemChange : public Component {
 public:
  SceneObject* Detail_Impact = nullptr;
  SceneObject* Detail_Zoom_Impact = nullptr;
  SceneObject* Detail_Zoom_ImpactSet = nullptr;
  SceneObject* Detail_ImpactDriver = nullptr;
  SceneObject* JoinButton = nullptr;
  SceneObject* ChangeButton = nullptr;
  SceneObject* MessageButton = nullptr;
  SceneObject* ZoomBackButton = nullptr;
  void OnClick();
  void ChangeBack();
  static void Register();
};

// The join button: combines Impact with the selected ScrewDriverBroken.
class TapItemJoin : public Component {
 public:
  SceneObject* NA_Impact = nullptr;
  SceneObject* Selected_Impact = nullptr;
  SceneObject* Detail_Zoom_Impact = nullptr;
  SceneObject* Detail_Zoom_ImpactSet = nullptr;
  SceneObject* NA_ImpactDriver = nullptr;
  SceneObject* Selected_ImpactDriver = nullptr;
  SceneObject* NA_ScrewDriverBroken = nullptr;
  SceneObject* Selected_ScrewDriverBroken = nullptr;
  void OnClick();
  static void Register();
};

}  // namespace er
