// The music player: the background music by name, for the whole run.
#pragma once

#include <string>

#include "platform/audio.h"
#include "platform/component.h"

namespace er {

class PlayBGM : public Component {
 public:
  static inline PlayBGM* instance = nullptr;
  static PlayBGM* Instance() { return instance; }

  AudioSource* audioSource1 = nullptr;
  AudioClip BackGroundMusic;

  void Awake() override;
  void OnDestroy() override;
  void PlaySound(const std::string& name);
  void BackGroundMusicVolumeChange(float volume);

  static void Register();
};

}  // namespace er
