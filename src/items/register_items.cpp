// Registers the item components: pick-ups, the strip and detail view, uses, use-and-gets, the faucet, item names.
#include "items/register_items.h"

#include "core/initialize_status.h"
#include "items/inventory.h"
#include "items/saved_progress_repair.h"
#include "items/show_item_name.h"
#include "items/tap_faucet.h"
#include "items/tap_item_use.h"

namespace er {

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
  InitializeStatus::SetSaveRepair(RepairSavedProgress);
}

}  // namespace er
