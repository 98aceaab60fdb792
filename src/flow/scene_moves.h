// Moving between scenes: continue from the title behind its ad, the scene-change buttons, and the stage change
// that moves to another view behind an ad and fades the stage back in.
#pragma once

#include <string>

#include "flow/scene_loading.h"
#include "platform/registry.h"

namespace er {

// The title's continue button.
class LoadGame : public SceneLoading {
 public:
  SceneObject* InterstitialAds = nullptr;  // carries the continue slot
  SceneObject* WhitePanel = nullptr;       // covers the title while the ad runs

  void OnClick();
  // Called by the slot once its ad is over, or when there was none.
  void LoadGameStatus();
  static void Register();
};

// Button handlers that leave a scene, each with its sounds.
class MoveScene : public SceneLoading {
 public:
  SceneObject* InterstitialAds = nullptr;  // carries the back-home slot

  void MoveToTitleScene();
  void MoveToTitleFromStageScene();
  void MoveToTitleSceneWithAds();
  void MoveToLicenseScene();
  void MoveToStage1Scene();
  static void Register();
};

class InterstitialForStageChange : public Component {
 public:
  static inline InterstitialForStageChange* instance = nullptr;
  static InterstitialForStageChange* Instance() { return instance; }

  std::string MovePositionName;
  SceneObject* InitializePanel = nullptr;

  void Awake() override;
  void OnDestroy() override;
  // Remembers the view and asks the stage-change slot on this object for its ad.
  void ShowInterstitalAd(const std::string& positionName);
  // Called by the slot when the ad is over: moves to the view past the gate and fades the stage back in.
  void BackGameAfterShowAd();
  Routine FadeInUIs();
  static void Register();
};

// A control that changes the view behind the stage-change ad; its target view is scene data.
class StageChangeButton : public Component {
 public:
  ViewName MovePositionName;
  void OnClick();
  static void Register();
};

}  // namespace er
