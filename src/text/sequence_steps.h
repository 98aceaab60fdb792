// The small steps the story sequences are made of: fades that start and return (the caller waits itself),
// showing and hiding, and sound effects by name.
#pragma once

namespace er {

class SceneObject;

// Shows or hides an object that scene data may have left out.
void ShowObject(SceneObject* o, bool on);
// Plays a sound effect by name while the effect player exists.
void PlayEffect(const char* name);

// Alpha to 0 (colour kept), show, fade to 1.
void FadeInImage(SceneObject* go, float seconds);
// Alpha to 1, fade to 0; the object stays shown.
void FadeOutImage(SceneObject* go, float seconds);
// Alpha to `from`, show, fade to `to`.
void FadeInImage(SceneObject* go, float seconds, float from, float to);
// Alpha to `from`, fade to `to`, without showing the object.
void FadeOutImage(SceneObject* go, float seconds, float from, float to);
// The first object with an image in a subtree, the root included.
SceneObject* FirstImageIn(SceneObject* root);
// Fades the alpha of the subtree's first image to `to` from whatever it is now.
void FadeFirstImageTo(SceneObject* root, float to, float seconds);

}  // namespace er
