// The sound switches (effects, music, the opening's single switch) and their pictures; never saved.
#pragma once

#include "platform/component.h"
#include "platform/process_state.h"

namespace er {

class VolumeControl : public Component {
 public:
  static inline ProcessStatic<bool> isVolumeOn{true};
  static inline ProcessStatic<bool> isBGMVolumeOn{true};
  static inline ProcessStatic<bool> isOpeningVolumeOn{true};

  SceneObject* SE_ON = nullptr;
  SceneObject* SE_OFF = nullptr;
  SceneObject* BGM_ON = nullptr;
  SceneObject* BGM_OFF = nullptr;
  SceneObject* SoundOn = nullptr;
  SceneObject* SoundOff = nullptr;

  void VolumeChange();
  void BGMVolumeChange();
  void OpeningVolumeChange();

  static void Register();
};

class AudioSource;

// Keeps the output's mix at the player's volume setting `key` (a PlayerSettings key) while `owner` listens;
// the owner stops listening when it goes.
void FollowVolumeSetting(const void* owner, AudioSource* source, const char* key);

}  // namespace er
