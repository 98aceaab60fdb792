// The opening scene's controller: language objects, the sound switch's picture, and the start of the story.
#pragma once

#include <vector>

#include "platform/component.h"

namespace er {

class OpeningManagement : public Component {
 public:
  std::vector<SceneObject*> ENObjects, JPObjects, CTObjects, KRObjects;
  SceneObject* SoundOn = nullptr;
  SceneObject* SoundOff = nullptr;
  SceneObject* TextWriterOpening = nullptr;  // carries the sequence component

  void Start() override;
  static void Register();
};

}  // namespace er
