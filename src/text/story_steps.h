// The steps of the story sequences beyond the stage's: fades between any two alphas, fades of a subtree's
// first picture, and sound effects by name. Fades start and return; the caller waits itself.
#pragma once

#include "core/ui_calls.h"

#include <functional>

#include "core/sequence_steps.h"

namespace er {

// Alpha to `from`, show, fade to `to`.
void FadeInImage(SceneObject* go, float seconds, float from, float to);
// Alpha to `from`, fade to `to`, without showing the object.
void FadeOutImage(SceneObject* go, float seconds, float from, float to);
// The first object of a subtree (depth first, the root included) that `match` accepts.
SceneObject* FirstWhere(SceneObject* root, const std::function<bool(const SceneObject&)>& match);
// The first object with an image in a subtree, the root included.
inline SceneObject* FirstImageIn(SceneObject* root) {
  return FirstWhere(root, [](const SceneObject& o) { return o.image.has_value(); });
}
// Fades the alpha of the subtree's first image to `to` from whatever it is now.
void FadeFirstImageTo(SceneObject* root, float to, float seconds);
// Plays a sound effect by name while the effect player exists.

}  // namespace er
