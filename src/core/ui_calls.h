// The calls panels and flows make all the time: find a component on an object that scene data may leave out,
// and ask the sound players for a sound by name (nothing when the player is not there).
#pragma once

#include <string>

#include "platform/scene_object.h"
#include "sound/play_bgm.h"
#include "sound/play_se.h"

namespace er {

inline void PlayEffect(const std::string& name) {
  if (PlaySE::instance) PlaySE::instance->PlaySound(name);
}
inline void PlayMusic(const std::string& name) {
  if (PlayBGM::instance) PlayBGM::instance->PlaySound(name);
}
// The component of a type on an object that scene data may leave out.
template <class T>
T* ComponentOn(const SceneObject* o) {
  return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace er
