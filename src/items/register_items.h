// Entry point that registers the inventory and item-action components.
#pragma once
namespace er {
void RegisterItemsComponents();
}
