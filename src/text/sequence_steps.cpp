// Fades set a start alpha and tween to a target with the platform's default easing.
#include "text/sequence_steps.h"

#include "platform/scene_object.h"
#include "platform/tween.h"
#include "sound/play_se.h"

namespace er {

void ShowObject(SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}

void PlayEffect(const char* name) {
  if (PlaySE::instance) PlaySE::instance->PlaySound(name);
}

void FadeInImage(SceneObject* go, float seconds) { FadeInImage(go, seconds, 0, 1); }
void FadeOutImage(SceneObject* go, float seconds) { FadeOutImage(go, seconds, 1, 0); }

void FadeInImage(SceneObject* go, float seconds, float from, float to) {
  if (!go) return;
  // The start alpha is set before the object is activated, so it can't appear for a moment at its
  // old alpha.
  go->SetAlpha(from);
  go->SetActive(true);
  Tweens::Fade(go, to, seconds);
}

void FadeOutImage(SceneObject* go, float seconds, float from, float to) {
  if (!go) return;
  // SetActive isn't called here, so fading a hidden object changes its alpha but leaves it hidden.
  go->SetAlpha(from);
  Tweens::Fade(go, to, seconds);
}

SceneObject* FirstImageIn(SceneObject* root) {
  if (!root) return nullptr;
  SceneObject* found = nullptr;
  ForEachObject(*root, [&](SceneObject& o) {
    // The callback can't end the walk, so the test on found keeps the first match and ignores
    // later images.
    if (!found && o.image) found = &o;
  });
  return found;
}

void FadeFirstImageTo(SceneObject* root, float to, float seconds) {
  if (SceneObject* img = FirstImageIn(root)) Tweens::Fade(img, to, seconds);
}

}  // namespace er
