// The progress caches: the event/lock flags (Action) and the item flags (Item), reloaded from the store on request.
#pragma once

#include <array>
#include <string_view>

#include "platform/component.h"
#include "platform/process_state.h"

namespace er {

inline constexpr std::array<std::string_view, 15> kItemNames = {
    "Houki", "Jougi",      "Pencil", "PencilKezuri", "WhitePaper", "Gaban",   "Hangaro", "PrepareKey",
    "Hose",  "Fertilizer", "Sponge", "NomiHammer",   "Statue",     "Battery", "ExitKey"};

// X-list of the event and lock flags, in their declared order.
#define ER_ACTION_FLAGS(X)                                                                                            \
  X(isClearedStage1)                                                                                                  \
  X(openChokeBox) X(openCleanLocker) X(openBalconyDoor) X(openArtDesk) X(resetAircon) X(openJunkBox)                  \
      X(openBulletinBoard) X(openOutdoorUnit) X(openPencilSharpener) X(openPlasterStatueShelf) X(openShowCase)        \
          X(openWhitePaperShelf) X(openHeartDrawer) X(openHangaroShelf) X(openKeyBox) X(openPalette) X(openHoseShelf) \
              X(turnOnTheFaucet) X(checkHoseSide) X(openGardeningToolShelf) X(openSpongeShelf) X(openPaintBucketLock) \
                  X(openAltar) X(checkStoneStatue) X(openCalenderLock) X(openClothLock) X(openStatueArrowShelf)       \
                      X(openAltarBack)

// X-list of the item flags: "get", then "has", then "use", each in item order.
#define ER_ITEM_FLAGS_OF(X, P)                                                                                       \
  X(P##Houki)                                                                                                        \
  X(P##Jougi) X(P##Pencil) X(P##PencilKezuri) X(P##WhitePaper) X(P##Gaban) X(P##Hangaro) X(P##PrepareKey) X(P##Hose) \
      X(P##Fertilizer) X(P##Sponge) X(P##NomiHammer) X(P##Statue) X(P##Battery) X(P##ExitKey)
#define ER_ITEM_FLAGS(X) ER_ITEM_FLAGS_OF(X, get) ER_ITEM_FLAGS_OF(X, has) ER_ITEM_FLAGS_OF(X, use)

struct FlagEntry {
  std::string_view key;
  bool* value;
};

class Action : public Component {
 public:
  static inline Action* instance = nullptr;
  static Action* Instance() { return instance; }
#define ER_DECLARE(name) static inline ProcessStatic<bool> name{false};
  ER_ACTION_FLAGS(ER_DECLARE)
  static const std::array<FlagEntry, 29>& Flags();

  void Awake() override;
  void OnDestroy() override;
  static void CheckActionStatus();
  static void Register();
};

class Item : public Component {
 public:
  static inline Item* instance = nullptr;
  static Item* Instance() { return instance; }
  ER_ITEM_FLAGS(ER_DECLARE)
#undef ER_DECLARE
  static const std::array<FlagEntry, 45>& Flags();
  // The cached flag of "get"/"has"/"use" + item name; null for another key.
  static bool* Find(std::string_view key);

  void Awake() override;
  void OnDestroy() override;
  static void CheckItemStatus();
  static void Register();
};

}  // namespace er
