// Inventory behaviour: every save happens before the pictures change, and selection lives only in process state.
#include "items/inventory.h"

#include "core/bool_save_data.h"
#include "core/control_tap_object.h"
#include "core/sequence_steps.h"
#include "core/ui_calls.h"
#include "items/tap_item_use.h"
#include "platform/tween.h"

namespace er {

// Puts away the pictures of earlier items, then shows the cover, the new picture and the close
// button. Only the first of detailImages is shown; with an empty list or a null first element the
// cover and button appear without a picture.
void ShowDetailItemAnimation(SceneObject* coverPanel, const std::vector<SceneObject*>& detailImages,
                             SceneObject* closeButton) {
  // Closing a detail view hides only the panel over it; a picture shown earlier (the selected item's, or an
  // earlier pick-up's) is still set shown and would come back behind the new item with the panel.
  if (SceneObject* sel = TapItemImage::SelectedDetailObject)
    if (auto* prev = sel->GetComponent<TapItemImage>()) SetAllActive(prev->DetailItemImage, false);
  SetAllActive(TapItemImage::DetailItemImageOpenNow, false);
  // Emptied after hiding, so the list can next be filled with the new item's pictures alone.
  TapItemImage::DetailItemImageOpenNow->clear();
  Show(coverPanel);
  if (!detailImages.empty() && detailImages[0]) {
    SceneObject* pic = detailImages[0];
    // The picture starts 25 units below its resting place and moves up to it in half a second.
    pic->localPosition = {0, -25, 0};
    pic->SetActive(true);
    Tweens::Move(pic, {0, 0, 0}, 0.5f);
  }
  Show(closeButton);
}

// Saves the item as owned and as obtained before touching the scene. The two flags part ways
// later: TapItemJoin clears "has" for the items it consumes and leaves "get" alone.
void TapItemGet::OnTap() {
  BoolSaveData::SetBool("has" + ItemName, true);
  BoolSaveData::SetBool("get" + ItemName, true);
  Show(NA_ItemImage);
  PlayEffect("ItemGetSound");
  ShowDetailItemAnimation();
  ShowAndHideObjects();
  if (ChangeButtons) SetAllActive(*ChangeButtons, true);
  Show(MessageButton);
  Show(JoinButton);
  // Must come after ShowDetailItemAnimation, which hides and empties this list; added earlier, the
  // new picture would be hidden and forgotten. The next detail view or pick-up uses the list to
  // put these pictures away.
  for (SceneObject* d : DetailItemImage) TapItemImage::DetailItemImageOpenNow->push_back(d);
  gameObject().SetActive(false);
}

// The er:: prefix is needed: inside the class the plain name finds this method, which hides the
// free function of the same name.
void TapItemGet::ShowDetailItemAnimation() {
  er::ShowDetailItemAnimation(CoverPanel, DetailItemImage, ItemImageCloseButton);
}

void TapItemGet::ShowAndHideObjects() {
  // The pick-up hides first, then shows (the use targets do it the other way round).
  if (HideObjects) SetAllActive(*HideObjects, false);
  // An object named in both lists ends up shown, because this runs second.
  if (ShowObjects) SetAllActive(*ShowObjects, true);
}

// Moves the selection to this item. SelectedObject holds the unselected image, not the highlighted
// one, and the highlighted image is reached through its ActiveItemImage.
void TapNonActiveItemImage::OnClick() {
  if (ControlTapObject::onGoingEvent) return;
  PlayEffect("GameUISound");
  if (SelectedObject) {
    PreSelectedObject = SelectedObject;
    // Normally the previous item returns to its unselected image. When useItem is set this is
    // skipped once, so the previous item's image is not brought back, and the flag is lowered for
    // the next click.
    if (!TapItemUse::useItem) {
      Show(PreSelectedObject);
      if (auto* prev = PreSelectedObject->GetComponent<TapNonActiveItemImage>()) Hide(prev->ActiveItemImage);
    }
    TapItemUse::useItem = false;
  }
  gameObject().SetActive(false);
  Show(ActiveItemImage);
  SelectedObject = object();
}

// Puts away the pictures of the last detail view and of the last pick-up before showing its own.
// Clicking the same item twice works only in this order, since the item then hides its own picture
// first.
void TapItemImage::OnClick() {
  if (ControlTapObject::onGoingEvent) return;
  PlayEffect("GameUISound");
  if (SelectedDetailObject) {
    PreSelectedDetailObject = SelectedDetailObject;
    if (auto* prev = SelectedDetailObject->GetComponent<TapItemImage>()) SetAllActive(prev->DetailItemImage, false);
  }
  SetAllActive(DetailItemImageOpenNow, false);
  DetailItemImageOpenNow->clear();
  Show(ZoomPanel);
  Show(CoverPanel);
  // Both buttons are set on or off explicitly, so one left on by another item does not stay. The
  // change buttons are handled by two lists instead, one to show and one to hide.
  if (MessageButton) MessageButton->SetActive(enableMessage);
  if (JoinButton) JoinButton->SetActive(enableJoin);
  Hide(ZoomBackButton);
  if (enableChange) SetAllActive(ChangeButtons, true);
  SetAllActive(ChangeButtonsForNotChangeItem, false);
  ControlTapObject::isOpenDetailImage = true;
  if (!DetailItemImage.empty()) Show(DetailItemImage[0]);
  Show(ItemImageCloseButton);
  SelectedDetailObject = object();
}

// Hides the panels but leaves the detail picture itself set shown, along with
// SelectedDetailObject. The next detail view or pick-up hides it through that pointer or the open
// list.
void TapItemImageCloseButton::OnTap() {
  if (ControlTapObject::onGoingEvent) return;
  PlayEffect("GameUISound");
  gameObject().SetActive(false);
  for (SceneObject* o : {ItemImageCloseButton, MessageButton, JoinButton}) Hide(o);
  if (ChangeButtons) SetAllActive(*ChangeButtons, false);
  for (SceneObject* o : {ZoomBackButton, CoverPanel, ZoomPanel}) Hide(o);
  ControlTapObject::isOpenDetailImage = false;
}

// No separate flag tells which item is open: the picture currently shown decides. Only the zoom of
// Impact brings up the join button; the zoom of ImpactDriver does not.
void TapItemChange::OnClick() {
  PlayEffect("GameUISound");
  if (Shown(Detail_Impact)) {
    Hide(Detail_Impact);
    Show(Detail_Zoom_Impact);
    Show(JoinButton);
  } else if (Shown(Detail_ImpactDriver)) {
    Hide(Detail_ImpactDriver);
    Show(Detail_Zoom_ImpactSet);
  }
  Hide(ChangeButton);
  Show(ZoomBackButton);
}

// The reverse of OnClick. After a join in the zoomed view Detail_Zoom_ImpactSet is the picture
// shown, so going back leads to ImpactDriver and not to Impact.
void TapItemChange::ChangeBack() {
  PlayEffect("GameUISound");
  if (Shown(Detail_Zoom_Impact)) {
    Hide(Detail_Zoom_Impact);
    Show(Detail_Impact);
    Hide(JoinButton);
  } else if (Shown(Detail_Zoom_ImpactSet)) {
    Hide(Detail_Zoom_ImpactSet);
    Show(Detail_ImpactDriver);
  }
  Show(ChangeButton);
  Hide(ZoomBackButton);
}

// Needs the zoomed Impact open and ScrewDriverBroken selected at the same time; otherwise the tap
// does nothing, not even a sound.
void TapItemJoin::OnClick() {
  if (!Shown(Detail_Zoom_Impact) || !Shown(Selected_ScrewDriverBroken)) return;
  PlayEffect("JoinSound");
  Hide(Detail_Zoom_Impact);
  Show(Detail_Zoom_ImpactSet);
  for (SceneObject* o : {NA_Impact, Selected_Impact, NA_ScrewDriverBroken, Selected_ScrewDriverBroken}) Hide(o);
  Show(NA_ImpactDriver);
  // Both pointers move from the consumed parts to the new item, so the next click in the strip or
  // on a detail view puts the new item away and does not bring a part back.
  TapNonActiveItemImage::SelectedObject = NA_ImpactDriver;
  TapItemImage::SelectedDetailObject = Selected_ImpactDriver;
  // Ownership passes from the two parts to the product; the four flags belong together, or the
  // saved strip would hold both or neither.
  BoolSaveData::SetBool("hasImpact", false);
  BoolSaveData::SetBool("hasScrewDriverBroken", false);
  BoolSaveData::SetBool("hasImpactDriver", true);
  BoolSaveData::SetBool("joinImpactDriver", true);
  gameObject().SetActive(false);
}

void TapItemGet::Register() {
  TapTargetType<TapItemGet>("TapItemGet")
      .role("pick-up")
      .field("CoverPanel", &TapItemGet::CoverPanel)
      .field("NA_ItemImage", &TapItemGet::NA_ItemImage)
      .field("DetailItemImage", &TapItemGet::DetailItemImage)
      .field("ChangeButtons", &TapItemGet::ChangeButtons)
      .field("MessageButton", &TapItemGet::MessageButton)
      .field("JoinButton", &TapItemGet::JoinButton)
      .field("ItemImageCloseButton", &TapItemGet::ItemImageCloseButton)
      .field("ItemName", &TapItemGet::ItemName)
      .field("HideObjects", &TapItemGet::HideObjects)
      .field("ShowObjects", &TapItemGet::ShowObjects)
      .done();
}

// OnClick is registered by name because this is a plain component, without the OnTap override that
// the tap colliders have.
void TapNonActiveItemImage::Register() {
  TypeBuilder<TapNonActiveItemImage>("TapNonActiveItemImage")
      .field("ActiveItemImage", &TapNonActiveItemImage::ActiveItemImage)
      .method("OnClick", &TapNonActiveItemImage::OnClick)
      .done();
}

void TapItemImage::Register() {
  TypeBuilder<TapItemImage>("TapItemImage")
      .field("DetailItemImage", &TapItemImage::DetailItemImage)
      .field("ItemImageCloseButton", &TapItemImage::ItemImageCloseButton)
      .field("ZoomPanel", &TapItemImage::ZoomPanel)
      .field("CoverPanel", &TapItemImage::CoverPanel)
      .field("enableMessage", &TapItemImage::enableMessage)
      .field("enableJoin", &TapItemImage::enableJoin)
      .field("enableChange", &TapItemImage::enableChange)
      .field("MessageButton", &TapItemImage::MessageButton)
      .field("JoinButton", &TapItemImage::JoinButton)
      .field("ChangeButtons", &TapItemImage::ChangeButtons)
      .field("ChangeButtonsForNotChangeItem", &TapItemImage::ChangeButtonsForNotChangeItem)
      .field("ZoomBackButton", &TapItemImage::ZoomBackButton)
      .method("OnClick", &TapItemImage::OnClick)
      .done();
}

// Registers no click method: the tap arrives through OnTap, inherited from the registered base.
void TapItemImageCloseButton::Register() {
  TypeBuilder<TapItemImageCloseButton>("TapItemImageCloseButton")
      .base("TapColliderForUI")
      .field("ItemImageCloseButton", &TapItemImageCloseButton::ItemImageCloseButton)
      .field("CoverPanel", &TapItemImageCloseButton::CoverPanel)
      .field("ZoomPanel", &TapItemImageCloseButton::ZoomPanel)
      .field("MessageButton", &TapItemImageCloseButton::MessageButton)
      .field("JoinButton", &TapItemImageCloseButton::JoinButton)
      .field("ChangeButtons", &TapItemImageCloseButton::ChangeButtons)
      .field("ZoomBackButton", &TapItemImageCloseButton::ZoomBackButton)
      .done();
}

// Two methods are exposed because two buttons drive this component, one for each direction of the
// zoom.
void TapItemChange::Register() {
  TypeBuilder<TapItemChange>("TapItemChange")
      .field("Detail_Impact", &TapItemChange::Detail_Impact)
      .field("Detail_Zoom_Impact", &TapItemChange::Detail_Zoom_Impact)
      .field("Detail_Zoom_ImpactSet", &TapItemChange::Detail_Zoom_ImpactSet)
      .field("Detail_ImpactDriver", &TapItemChange::Detail_ImpactDriver)
      .field("JoinButton", &TapItemChange::JoinButton)
      .field("ChangeButton", &TapItemChange::ChangeButton)
      .field("MessageButton", &TapItemChange::MessageButton)
      .field("ZoomBackButton", &TapItemChange::ZoomBackButton)
      .method("OnClick", &TapItemChange::OnClick)
      .method("ChangeBack", &TapItemChange::ChangeBack)
      .done();
}

void TapItemJoin::Register() {
  TypeBuilder<TapItemJoin>("TapItemJoin")
      .field("NA_Impact", &TapItemJoin::NA_Impact)
      .field("Selected_Impact", &TapItemJoin::Selected_Impact)
      .field("Detail_Zoom_Impact", &TapItemJoin::Detail_Zoom_Impact)
      .field("Detail_Zoom_ImpactSet", &TapItemJoin::Detail_Zoom_ImpactSet)
      .field("NA_ImpactDriver", &TapItemJoin::NA_ImpactDriver)
      .field("Selected_ImpactDriver", &TapItemJoin::Selected_ImpactDriver)
      .field("NA_ScrewDriverBroken", &TapItemJoin::NA_ScrewDriverBroken)
      .field("Selected_ScrewDriverBroken", &TapItemJoin::Selected_ScrewDriverBroken)
      .method("OnClick", &TapItemJoin::OnClick)
      .done();
}

}  // namespace er
