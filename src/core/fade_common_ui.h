// Fades of the stage's common UI (buttons, cursors, scroll view) and of its full-screen cover; a pulsing light.
#pragma once

#include "platform/component.h"

namespace er {

class FadeCommonUI : public Component {
 public:
  static inline FadeCommonUI* instance = nullptr;
  static FadeCommonUI* Instance() { return instance; }

  SceneObject* MenuButton = nullptr;
  SceneObject* HintButton = nullptr;
  SceneObject* MemoButton = nullptr;
  SceneObject* ScrollView = nullptr;
  SceneObject* UpCursor = nullptr;
  SceneObject* UnderCursor = nullptr;
  SceneObject* LeftCursor = nullptr;
  SceneObject* RightCursor = nullptr;
  SceneObject* UnderPanel = nullptr;
  SceneObject* InitializePanel = nullptr;

  static constexpr float kScrollViewAlpha = 0.26f;

  void Awake() override;
  void OnDestroy() override;

  // Each starts its fades at once and returns; callers wait themselves.
  void FadeOutUIObjects(float fadeTime);
  void FadeInUIObjects(float fadeTime);
  void FadeOutUIWithUnderPanel(float fadeTime);
  void FadeInUIWithUnderPanel(float fadeTime);
  void FadeInInitializePanel(float fadeTime);
  void FadeOutInitializePanel(float fadeTime);

  static void Register();

 private:
  void FadeCommon(bool in, float fadeTime);
};

// Makes one picture pulse: its alpha goes to 0 and back every 0.75 s, for as long as it lives.
class FadeLight : public Component {
 public:
  SceneObject* Image_Light = nullptr;
  void Start() override;
  static void Register();
};

}  // namespace er
