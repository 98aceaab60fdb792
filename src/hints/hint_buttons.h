// The hint panel's buttons: the three entry buttons, back to the buttons, and close.
#pragma once

#include "platform/component.h"
#include "platform/process_state.h"

namespace er {

// On each entry button: opens a seen entry at once, or asks the rewarded slot for an ad first.
class TapHintButton : public Component {
 public:
  SceneObject* ShowHintPanelObject = nullptr;  // "ShowHintPanel" in scene data
  SceneObject* RewardAds = nullptr;
  SceneObject* ShowHintObject = nullptr;  // "ShowHint" in scene data
  int HintButtonNum = 0;                  // 1, 2 or 3
  bool isShowHint1Already = false, isShowHint2Already = false, isShowAnswerAlready = false;
  static inline ProcessStatic<int> HintButtonNumForHint{0};  // the entry button tapped last

  void OnClick();
  static void Register();
};

class HintBack : public Component {
 public:
  SceneObject* HintButton = nullptr;
  SceneObject* HintText = nullptr;
  SceneObject* HintBackButton = nullptr;
  SceneObject* HintGuidanceText = nullptr;

  void PushHintBackButton();
  static void Register();
};

class CloseHintPanel : public Component {
 public:
  SceneObject* HintPanel = nullptr;
  SceneObject* HintText = nullptr;
  SceneObject* HintGuidanceText = nullptr;
  SceneObject* HintBackButton = nullptr;
  SceneObject* HintError = nullptr;

  void OnClick();
  static void Register();
};

}  // namespace er
