// Registers the item components and the stage start-up's reset of the selection state.
#include "items/register_items.h"

#include "core/initialize_status.h"
#include "items/inventory.h"
#include "items/saved_progress_repair.h"
#include "items/show_item_name.h"
#include "items/tap_faucet.h"
#include "items/tap_item_use.h"
#include "platform/process_state.h"

namespace er {

namespace {
void resetSelection() {
  TapItemImage::SelectedDetailObject = nullptr;
  TapItemImage::PreSelectedDetailObject = nullptr;
  TapItemImage::DetailItemImageOpenNow = {};
  TapNonActiveItemImage::SelectedObject = nullptr;
  TapNonActiveItemImage::PreSelectedObject = nullptr;
  TapItemUse::useItem = false;
}
}  // namespace

void RegisterItemsComponents() {
  TapItemGet::Register();
  TapNonActiveItemImage::Register();
  TapItemImage::Register();
  TapItemImageCloseButton::Register();
  TapItemChange::Register();
  TapItemJoin::Register();
  TapItemUse::Register();
  TapItemUseAndGet::Register();
  TapFaucet::Register();
  ShowItemName::Register();
  InitializeStatus::AddStageReset(resetSelection);
  InitializeStatus::SetSaveRepair(RepairSavedProgress);
  OnProcessReset(resetSelection);
}

}  // namespace er
