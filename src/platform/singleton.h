// The singleton rule of the game's managers: the first live one registers, a later duplicate destroys its own object.
#pragma once

#include "platform/component.h"

namespace er {

// Registers `self` in `instance` unless another is registered; then the duplicate's object is destroyed
// and false is returned. `keepAcrossScenes` keeps the registered one alive across scene loads.
template <class T>
bool ClaimSingleton(T*& instance, T* self, bool keepAcrossScenes) {
  if (instance && instance != self) {
    Destroy(self->object());
    return false;
  }
  instance = self;
  if (keepAcrossScenes) DontDestroyOnLoad(self->object());
  return true;
}

// Clears the registration when the registered object goes.
template <class T>
void ReleaseSingleton(T*& instance, T* self) {
  if (instance == self) instance = nullptr;
}

}  // namespace er
