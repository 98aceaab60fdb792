// The title scene: its language objects, and the new-game button with its confirmation and the continue rule.
#pragma once

#include <vector>

#include "flow/scene_loading.h"

namespace er {

class TitleSceneManagement : public Component {
 public:
  std::vector<SceneObject*> ENObjects, JPObjects, CTObjects, KRObjects;
  void Start() override;
  static void Register();
};

class StartNewGame : public SceneLoading {
 public:
  SceneObject* Confirmation = nullptr;
  SceneObject* LoadGameButton = nullptr;  // the continue button
  bool isInitializeOnce = false;
  bool isGoingOnGame = false;
  bool isTapYesButton = false;  // a new game was started from this visit of the title

  void Start() override;
  void Update() override;
  void OnClick();
  void TapYesButton();
  void TapNoButton();
  void ShowConfirmation();

  static void Register();

 private:
  void BeginNewGame();
  void ReadGameKeys();
  unsigned storeSerial_ = 0;
};

}  // namespace er
