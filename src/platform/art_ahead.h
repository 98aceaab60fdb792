// Word to the frontend of what will soon be seen, so that its pictures are made ready before they are drawn.
#pragma once

#include "platform/types.h"

namespace er {

class SceneObject;

class ArtAhead {
 public:
  virtual ~ArtAhead() = default;
  // The subtree will soon be shown with its root at this local position (a view panel moved to a neighbour).
  virtual void soonAt(SceneObject& root, Vec3 localPosition) = 0;
};

// The frontend's listener, or null (headless runs draw nothing, so there is nothing to prepare).
ArtAhead* Ahead();
// The window installs its own; it must clear it before it goes.
void SetArtAhead(ArtAhead* listener);

}  // namespace er
