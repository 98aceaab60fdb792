// The common UI is the first eight objects; the scroll view fades in only to a faint 0.26.
#include "core/fade_common_ui.h"

#include "platform/registry.h"
#include "platform/singleton.h"
#include "platform/tween.h"

namespace er {

void FadeCommonUI::Awake() { ClaimSingleton(instance, this, false); }
void FadeCommonUI::OnDestroy() { ReleaseSingleton(instance, this); }

// Starts one fade per object, all over the same time. Fading out takes all eight to 0; fading in
// takes seven to 1 and ScrollView to kScrollViewAlpha.
void FadeCommonUI::FadeCommon(bool in, float t) {
  SceneObject* const objects[] = {MenuButton, HintButton,  MemoButton, ScrollView,
                                  UpCursor,   UnderCursor, LeftCursor, RightCursor};
  for (SceneObject* o : objects) {
    // Direction is tested before the object, so the scroll view's special value applies only when
    // fading in.
    const float target = !in ? 0.f : (o == ScrollView ? kScrollViewAlpha : 1.f);
    Tweens::Fade(o, target, t);
  }
}

void FadeCommonUI::FadeOutUIObjects(float t) { FadeCommon(false, t); }
void FadeCommonUI::FadeInUIObjects(float t) { FadeCommon(true, t); }
// UnderPanel is not among the objects FadeCommon handles, so it gets its own fade with the same
// duration to keep them in step.
void FadeCommonUI::FadeOutUIWithUnderPanel(float t) {
  FadeCommon(false, t);
  Tweens::Fade(UnderPanel, 0, t);
}
// Unlike the scroll view, the under panel returns to full alpha.
void FadeCommonUI::FadeInUIWithUnderPanel(float t) {
  FadeCommon(true, t);
  Tweens::Fade(UnderPanel, 1, t);
}
void FadeCommonUI::FadeInInitializePanel(float t) {
  if (!InitializePanel) return;
  // Alpha goes to 0 before the panel is activated, so it cannot appear for a moment at whatever
  // alpha it had before.
  InitializePanel->SetAlpha(0);
  InitializePanel->SetActive(true);
  Tweens::Fade(InitializePanel, 1, t);
}
void FadeCommonUI::FadeOutInitializePanel(float t) {
  if (!InitializePanel) return;
  // Starting from 1 makes the fade cover the full range even if an earlier fade-in was cut short.
  // Only alpha changes here; the panel is not deactivated.
  InitializePanel->SetAlpha(1);
  Tweens::Fade(InitializePanel, 0, t);
}

void FadeCommonUI::Register() {
  // The methods registered by name take no duration, so each lambda fixes it at 0.5. Code that
  // calls the members directly can choose its own.
  TypeBuilder<FadeCommonUI>("FadeCommonUI")
      .order(-150)
      .field("MenuButton", &FadeCommonUI::MenuButton)
      .field("HintButton", &FadeCommonUI::HintButton)
      .field("MemoButton", &FadeCommonUI::MemoButton)
      .field("ScrollView", &FadeCommonUI::ScrollView)
      .field("UpCursor", &FadeCommonUI::UpCursor)
      .field("UnderCursor", &FadeCommonUI::UnderCursor)
      .field("LeftCursor", &FadeCommonUI::LeftCursor)
      .field("RightCursor", &FadeCommonUI::RightCursor)
      .field("UnderPanel", &FadeCommonUI::UnderPanel)
      .field("InitializePanel", &FadeCommonUI::InitializePanel)
      .method("FadeOutUIWithUnderPanel", [](FadeCommonUI& f) { f.FadeOutUIWithUnderPanel(0.5f); })
      .method("FadeInUIWithUnderPanel", [](FadeCommonUI& f) { f.FadeInUIWithUnderPanel(0.5f); })
      .method("FadeInInitializePanel", [](FadeCommonUI& f) { f.FadeInInitializePanel(0.5f); })
      .done();
}

// Linear easing makes the light's alpha change at a constant rate over the 0.75 duration.
void FadeLight::Start() { Tweens::Fade(Image_Light, 0, 0.75f, Ease::Linear, -1); }

void FadeLight::Register() { TypeBuilder<FadeLight>("FadeLight").field("Image_Light", &FadeLight::Image_Light).done(); }

}  // namespace er
