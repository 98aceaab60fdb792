// Exchanges save everything at the tap; the faucet runs water through the hose once and remembers it.
#include "items/tap_faucet.h"

#include "core/bool_save_data.h"
#include "core/control_tap_object.h"
#include "core/fade_common_ui.h"
#include "core/sequence_steps.h"
#include "core/ui_calls.h"
#include "items/inventory.h"
#include "items/tap_item_use.h"
#include "platform/tween.h"

namespace er {

namespace {
void fadeUI(bool in, float t) {
  if (auto* ui = FadeCommonUI::Instance()) in ? ui->FadeInUIObjects(t) : ui->FadeOutUIObjects(t);
}
}  // namespace

void TapItemUseAndGet::SaveExchange() {
  TapItemUse::useItem = true;
  BoolSaveData::SetBool("get" + GetItemName, true);
  BoolSaveData::SetBool("has" + GetItemName, true);
  BoolSaveData::SetBool("has" + UseItemName, false);
}

void TapItemUseAndGet::HandOverItem() {
  Show(GetItemImage);
  Hide(UseItemImage);
  PlayEffect("ItemGetSound");
  ShowDetailItemAnimation();
}

void TapItemUseAndGet::FinishHandOver() {
  if (ChangeButtons) SetAllActive(*ChangeButtons, true);
  for (SceneObject* d : GetItemDetailImage) TapItemImage::DetailItemImageOpenNow->push_back(d);
}

void TapItemUseAndGet::ShowDetailItemAnimation() { er::ShowDetailItemAnimation(CoverPanel, GetItemDetailImage, ItemImageCloseButton); }

void TapItemUseAndGet::ShowAndHideObjects() { ShowAndHide(ShowObjects, HideObjects); }

void TapItemUseAndGet::OnTap() {
  if (!Shown(UseItemImage)) {
    if (Flg == "useHouki") StartStageMessage("ShowStageMessage_Houki");
    return;
  }
  if (!Flg.empty()) BoolSaveData::SetBool(Flg, true);
  if (Flg == "useHouki") { StartRoutine(UseHouki()); return; }
  if (Flg == "usePencil") { StartRoutine(UsePencil()); return; }
  SaveExchange();
  HandOverItem();
  ShowAndHideObjects();
  FinishHandOver();
  gameObject().SetActive(false);
}

// Both trade sequences open alike: the exchange is saved first, then the UI fades out.
Routine TapItemUseAndGet::BeginExchange() {
  SaveExchange();
  ControlTapObject::StartEvent();
  fadeUI(false, 0.5f);
  co_await Wait(0.5);
}

// ... and close alike: the item is handed over, and the gate opens before the lists apply.
Routine TapItemUseAndGet::HandOverAndClose() {
  HandOverItem();
  FinishHandOver();
  fadeUI(true, 0.5f);
  co_await Wait(0.5);
  ControlTapObject::StopEvent();
  ShowAndHideObjects();
}

Routine TapItemUseAndGet::UseHouki() {
  co_await BeginExchange();
  co_await Wait(0.5);
  FadeInImage(Stage1_1_8_Image_Houki, 0.5f);
  co_await Wait(1);
  Tweens::Move(Stage1_1_8_Image_Houki, {-341, -280, 0}, 0.7f, Ease::Linear, -1);
  PlayEffect("HoukiSound");
  co_await Wait(2.8);
  PlayEffect("FadeOutSE");
  co_await Wait(0.5);
  FadeOutImage(Stage1_1_8_Image_Houki, 0.3f);
  FadeInImage(Stage1_1_8_Image_NoJougi, 0.3f);
  FadeInImage(Stage1_1_8_Image_Jougi1, 0.3f);
  co_await Wait(0.6);
  FadeOutImage(Stage1_1_8_Image_Jougi1, 0.3f);
  FadeInImage(Stage1_1_8_Image_Jougi2, 0.3f);
  co_await Wait(0.6);
  FadeOutImage(Stage1_1_8_Image_Jougi2, 0.3f);
  FadeInImage(Stage1_1_8_Image_Jougi3, 0.3f);
  co_await Wait(0.6);
  FadeOutImage(Stage1_1_8_Image_Jougi3, 0.3f);
  co_await Wait(0.5);
  PlayEffect("FallItemSound");
  co_await Wait(1);
  co_await HandOverAndClose();
}

Routine TapItemUseAndGet::UsePencil() {
  co_await BeginExchange();
  co_await Wait(0.5);
  FadeInImage(Stage1_5_13_Image_PencilSet, 0.5f);
  co_await Wait(0.8);
  PlayEffect("EnpitsuKezuriSound");
  co_await Wait(2);
  FadeOutImage(Stage1_5_13_Image_PencilSet, 0.5f);
  PlayEffect("FadeOutSE");
  co_await Wait(0.5);
  co_await HandOverAndClose();
}

void TapFaucet::OnTap() {
  useHose = BoolSaveData::GetBool("useHose", false);
  turnOnTheFaucet = BoolSaveData::GetBool("turnOnTheFaucet", false);
  if (useHose) {
    if (!turnOnTheFaucet) {
      StartRoutine(FlowWaterWithHose());
      BoolSaveData::SetBool("turnOnTheFaucet", true);
    }
    return;
  }
  isFlowingWater = !isFlowingWater;
  if (Stage1_5_5_Image_FlowWater) Stage1_5_5_Image_FlowWater->SetActive(isFlowingWater);
  PlayEffect("TapFaucetOnceSound");
}

void TapFaucet::ShowAndHideObjects() { ShowAndHide(ShowObjects, HideObjects); }

Routine TapFaucet::FlowWaterWithHose() {
  ControlTapObject::StartEvent();
  fadeUI(false, 0.5f);
  co_await Wait(0.5);
  PlayEffect("TapFaucetSound");
  co_await Wait(0.5);
  ChangeCamera("5_4");
  co_await Wait(0.8);
  FadeOutImage(Stage1_5_4_Image_HoseSet, 1);
  FadeInImage(Stage1_5_4_Image_HoseSetWater, 1.5f);
  co_await Wait(2);
  PlayEffect("FadeOutSE");
  co_await Wait(0.5);
  fadeUI(true, 0.5f);
  co_await Wait(0.5);
  ShowAndHideObjects();
  ControlTapObject::StopEvent();
}

void TapItemUseAndGet::Register() {
  TapTargetType<TapItemUseAndGet>("TapItemUseAndGet")
      .role("use and get")
      .field("UseItemImage", &TapItemUseAndGet::UseItemImage)
      .field("UseItemName", &TapItemUseAndGet::UseItemName)
      .field("GetItemImage", &TapItemUseAndGet::GetItemImage)
      .field("GetItemName", &TapItemUseAndGet::GetItemName)
      .field("GetItemDetailImage", &TapItemUseAndGet::GetItemDetailImage)
      .field("ChangeButtons", &TapItemUseAndGet::ChangeButtons)
      .field("CoverPanel", &TapItemUseAndGet::CoverPanel)
      .field("ItemImageCloseButton", &TapItemUseAndGet::ItemImageCloseButton)
      .field("Flg", &TapItemUseAndGet::Flg)
      .field("HideObjects", &TapItemUseAndGet::HideObjects)
      .field("ShowObjects", &TapItemUseAndGet::ShowObjects)
      .field("Stage1_1_8_Image_Houki", &TapItemUseAndGet::Stage1_1_8_Image_Houki)
      .field("Stage1_1_8_Image_NoJougi", &TapItemUseAndGet::Stage1_1_8_Image_NoJougi)
      .field("Stage1_1_8_Image_Jougi1", &TapItemUseAndGet::Stage1_1_8_Image_Jougi1)
      .field("Stage1_1_8_Image_Jougi2", &TapItemUseAndGet::Stage1_1_8_Image_Jougi2)
      .field("Stage1_1_8_Image_Jougi3", &TapItemUseAndGet::Stage1_1_8_Image_Jougi3)
      .field("Stage1_5_13_Image_PencilSet", &TapItemUseAndGet::Stage1_5_13_Image_PencilSet)
      .routine("UseHouki", &TapItemUseAndGet::UseHouki)
      .routine("UsePencil", &TapItemUseAndGet::UsePencil)
      .done();
}

void TapFaucet::Register() {
  TapTargetType<TapFaucet>("TapFaucet")
      .role("faucet")
      .field("useHose", &TapFaucet::useHose)
      .field("turnOnTheFaucet", &TapFaucet::turnOnTheFaucet)
      .field("isFlowingWater", &TapFaucet::isFlowingWater)
      .field("Stage1_5_5_Image_FlowWater", &TapFaucet::Stage1_5_5_Image_FlowWater)
      .field("Stage1_5_4_Image_HoseSet", &TapFaucet::Stage1_5_4_Image_HoseSet)
      .field("Stage1_5_4_Image_HoseSetWater", &TapFaucet::Stage1_5_4_Image_HoseSetWater)
      .field("HideObjects", &TapFaucet::HideObjects)
      .field("ShowObjects", &TapFaucet::ShowObjects)
      .routine("FlowWaterWithHose", &TapFaucet::FlowWaterWithHose)
      .done();
}

}  // namespace er
