// Stage start-up: brings a freshly built stage to the saved game's state, then fades in from the cover.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/progress_flags.h"
#include "platform/component.h"

namespace er {

// The flags with show (SO_) and hide (HO_) lists, in the order they are applied.
inline constexpr std::array<std::string_view, 33> kStartupFlags = {
    "getHouki",   "useHouki",        "getJougi",      "useJougi",      "getPencil",       "resetAircon",
    "usePencil",  "getPencilKezuri", "getWhitePaper", "useWhitePaper", "usePencilKezuri", "getGaban",
    "useGaban",   "getHangaro",      "useHangaro",    "getPrepareKey", "usePrepareKey",   "getHose",
    "useHose",    "turnOnTheFaucet", "checkHoseSide", "getFertilizer", "useFertilizer",   "getSponge",
    "useSponge",  "getNomiHammer",   "useNomiHammer", "getStatue",     "useStatue",       "getBattery",
    "useBattery", "getExitKey",      "useExitKey"};

class InitializeStatus : public Component {
 public:
  SceneObject* InitializePanel = nullptr;
  std::vector<SceneObject*> ENObjects, JPObjects, CTObjects, KRObjects;
  // Per startup flag: the objects to show and to hide when it is true (absent lists are skipped).
  std::array<std::optional<std::vector<SceneObject*>>, kStartupFlags.size()> SO, HO;
  // The inventory object of each item, in item order.
  std::array<SceneObject*, kItemNames.size()> ItemObjects{};

  void Start() override;

  // Mends the saved game before it is read (a kill between the saves of one tap in an older store).
  static void SetSaveRepair(std::function<void()> repair);
  static void Register();

 private:
  void SetUpPanelStatus();
  void SetUpItemStatus();
  void SetUpLanguageStatus();
  Routine InitializePanelFade();
};

}  // namespace er
