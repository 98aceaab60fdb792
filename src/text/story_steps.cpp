// Fades set a start alpha and tween to a target with the platform's default easing.
#include "text/story_steps.h"

#include "platform/tween.h"

namespace er {

void FadeInImage(SceneObject* go, float seconds, float from, float to) {
  if (!go) return;
  go->SetAlpha(from);
  go->SetActive(true);
  Tweens::Fade(go, to, seconds);
}

void FadeOutImage(SceneObject* go, float seconds, float from, float to) {
  if (!go) return;
  go->SetAlpha(from);
  Tweens::Fade(go, to, seconds);
}

SceneObject* FirstWhere(SceneObject* root, const std::function<bool(const SceneObject&)>& match) {
  if (!root) return nullptr;
  SceneObject* found = nullptr;
  ForEachObject(*root, [&](SceneObject& o) {
    if (!found && match(o)) found = &o;
  });
  return found;
}

void FadeFirstImageTo(SceneObject* root, float to, float seconds) {
  if (SceneObject* img = FirstImageIn(root)) Tweens::Fade(img, to, seconds);
}

}  // namespace er
