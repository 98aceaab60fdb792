// The sound-effect player: plays effects by name as one-shots on its audio source, for the whole run.
#pragma once

#include <array>
#include <string>

#include "platform/audio.h"
#include "platform/component.h"
#include "sound/sound_names.h"

namespace er {

class PlaySE : public Component {
 public:
  static inline PlaySE* instance = nullptr;
  static PlaySE* Instance() { return instance; }

  AudioSource* audioSource = nullptr;
  // One clip per effect name, in the order of kSoundEffectNames (scene data).
  std::array<AudioClip, kSoundEffectNames.size()> clips;

  void Awake() override;
  void OnDestroy() override;
  // Plays the named effect; "FadeOutSE" and "StopSound" end what plays. Unknown names do nothing.
  void PlaySound(const std::string& name);

  static void Register();

 private:
  Routine FadeOutAndStopSE();
  void StopAll();
};

}  // namespace er
