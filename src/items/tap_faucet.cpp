// Exchanges save everything at the tap; the faucet runs water through the hose once and remembers it.
#include "items/tap_faucet.h"

#include "core/bool_save_data.h"
#include "core/sequence_steps.h"
#include "core/ui_calls.h"
#include "items/inventory.h"
#include "items/item_use_table.h"
#include "items/tap_item_use.h"

namespace er {

namespace {
// The picture fields of the two classes, by the names their steps use.
using AndGetPicture = std::pair<std::string_view, SceneObject * TapItemUseAndGet::*>;
// Steps name their pictures by text, so this table ties each name to its member. A picture added
// to the class needs a row here as well as a field in Register, or its steps get null from
// StepObject.
constexpr AndGetPicture kAndGetPictures[] = {
    {"Stage1_1_8_Image_Houki", &TapItemUseAndGet::Stage1_1_8_Image_Houki},
    {"Stage1_1_8_Image_NoJougi", &TapItemUseAndGet::Stage1_1_8_Image_NoJougi},
    {"Stage1_1_8_Image_Jougi1", &TapItemUseAndGet::Stage1_1_8_Image_Jougi1},
    {"Stage1_1_8_Image_Jougi2", &TapItemUseAndGet::Stage1_1_8_Image_Jougi2},
    {"Stage1_1_8_Image_Jougi3", &TapItemUseAndGet::Stage1_1_8_Image_Jougi3},
    {"Stage1_5_13_Image_PencilSet", &TapItemUseAndGet::Stage1_5_13_Image_PencilSet},
};
using FaucetPicture = std::pair<std::string_view, SceneObject * TapFaucet::*>;
constexpr FaucetPicture kFaucetPictures[] = {
    {"Stage1_5_5_Image_FlowWater", &TapFaucet::Stage1_5_5_Image_FlowWater},
    {"Stage1_5_4_Image_HoseSet", &TapFaucet::Stage1_5_4_Image_HoseSet},
    {"Stage1_5_4_Image_HoseSetWater", &TapFaucet::Stage1_5_4_Image_HoseSetWater},
};

// Searches the table in order and returns the member's present value in `owner`. Null therefore
// means either an unknown name or a field that was left unassigned; the caller can't tell which.
template <class T, std::size_t N>
SceneObject* PictureOf(const T& owner, const std::pair<std::string_view, SceneObject * T::*> (&table)[N],
                       std::string_view field) {
  for (const auto& [name, member] : table)
    if (name == field) return owner.*member;
  return nullptr;
}
}  // namespace

SceneObject* TapItemUseAndGet::StepObject(std::string_view field) const {
  return PictureOf(*this, kAndGetPictures, field);
}

// Lets a sequence decide when the trade is saved and when it is seen. "HandOver" runs both
// receiving halves back to back; an operation with another name does nothing.
void TapItemUseAndGet::StepCall(std::string_view operation) {
  if (operation == "SaveExchange") SaveExchange();
  if (operation == "HandOver") {
    HandOverItem();
    FinishHandOver();
  }
}

SceneObject* TapFaucet::StepObject(std::string_view field) const { return PictureOf(*this, kFaucetPictures, field); }

// Writes the trade but not Flg, which OnTap has saved before. Trading "A" for "B" gives getB = 1,
// hasB = 1 and hasA = 0. RepairsFor expects the same result: with the flag at 1 it sets "get" of
// the received item and clears "has" of the given one.
void TapItemUseAndGet::SaveExchange() {
  TapItemUse::useItem = true;
  BoolSaveData::SetBool("get" + GetItemName, true);
  BoolSaveData::SetBool("has" + GetItemName, true);
  BoolSaveData::SetBool("has" + UseItemName, false);
}

// Swaps the two item images before the detail view opens. OnTap tests UseItemImage to see whether
// the item is in hand, so hiding it also ends the trade for later taps.
void TapItemUseAndGet::HandOverItem() {
  Show(GetItemImage);
  Hide(UseItemImage);
  PlayEffect("ItemGetSound");
  ShowDetailItemAnimation();
}

void TapItemUseAndGet::FinishHandOver() {
  if (ChangeButtons) SetAllActive(*ChangeButtons, true);
  // Adds the new detail images to the list shared through TapItemImage; entries already there
  // stay.
  for (SceneObject* d : GetItemDetailImage) TapItemImage::DetailItemImageOpenNow->push_back(d);
}

void TapItemUseAndGet::ShowDetailItemAnimation() {
  // The er:: is needed: without it the name would find this method, which takes no arguments,
  // instead of the free function.
  er::ShowDetailItemAnimation(CoverPanel, GetItemDetailImage, ItemImageCloseButton);
}

void TapItemUseAndGet::ShowAndHideObjects() { ShowAndHide(ShowObjects, HideObjects); }

void TapItemUseAndGet::OnTap() {
  const ItemUseRow* row = FindUseAndGet(Flg);
  // Possession is judged by the shown image, not by the saved "has" value. Without the item
  // nothing is saved, and a target without a row or remark stays silent.
  if (!Shown(UseItemImage)) {
    if (row && !row->remark.empty()) StartStageMessage(std::string(row->remark));
    return;
  }
  // The flag is saved first on both paths, before a sequence starts. An empty Flg saves nothing
  // here.
  if (!Flg.empty()) BoolSaveData::SetBool(Flg, true);
  if (row) {
    // The steps take over the saving and the hand-over through StepCall, so the return keeps the
    // plain trade below from doing them a second time.
    StartRoutine(PlaySteps(row->steps, *this));
    return;
  }
  SaveExchange();
  HandOverItem();
  ShowAndHideObjects();
  FinishHandOver();
  // Comes last: the plain target removes itself once the trade is complete.
  gameObject().SetActive(false);
}

// Plays the steps alone, without OnTap's item test or flag save. The table must hold the
// "useHouki" row, as the pointer is used unchecked.
Routine TapItemUseAndGet::UseHouki() { co_await PlaySteps(FindUseAndGet("useHouki")->steps, *this); }

Routine TapItemUseAndGet::UsePencil() { co_await PlaySteps(FindUseAndGet("usePencil")->steps, *this); }

void TapFaucet::OnTap() {
  // Both flags are read again at each tap, so a hose attached since the last tap counts at once; a
  // flag never saved reads as false.
  useHose = BoolSaveData::GetBool("useHose", false);
  turnOnTheFaucet = BoolSaveData::GetBool("turnOnTheFaucet", false);
  if (useHose) {
    if (!turnOnTheFaucet) {
      StartRoutine(FlowWaterWithHose());
      // Saved at the tap rather than at the end of the run. A second tap finds useHose and
      // turnOnTheFaucet both true and returns without starting another run.
      BoolSaveData::SetBool("turnOnTheFaucet", true);
    }
    return;
  }
  // Without the hose each tap flips the water: from false the first tap shows it, the second hides
  // it. This state is not saved.
  isFlowingWater = !isFlowingWater;
  ShowObject(Stage1_5_5_Image_FlowWater, isFlowingWater);
  PlayEffect("TapFaucetOnceSound");
}

void TapFaucet::ShowAndHideObjects() { ShowAndHide(ShowObjects, HideObjects); }

Routine TapFaucet::FlowWaterWithHose() { co_await PlaySteps(FaucetRun(), *this); }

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
