// Music requests by name; each is traced as "bgm", with "silent" when it changes nothing audible.
#include "sound/play_bgm.h"

#include "platform/engine.h"
#include "platform/player_settings.h"
#include "platform/registry.h"
#include "platform/singleton.h"
#include "sound/volume_control.h"

namespace er {

// Turns named requests into operations on one audio source. Awake claims the shared instance, and
// only the component that holds it ties its source to the player's music volume; OnDestroy ends
// both ties. PlaySound checks the music switch in VolumeControl first, so a stop has to be
// requested while that switch is still on.
void PlayBGM::Awake() {
  ClaimSingleton(instance, this, true);
  if (instance == this) FollowVolumeSetting(this, audioSource1, PlayerSettings::kMusicVolume);
}
void PlayBGM::OnDestroy() {
  PlayerSettings::StopListening(this);
  ReleaseSingleton(instance, this);
}

void PlayBGM::PlaySound(const std::string& name) {
  const bool on = VolumeControl::isBGMVolumeOn && audioSource1;
  const bool withMusic = on && BackGroundMusic.set();
  bool acted = false;
  if (name == "BackGroundMusic" && withMusic) {
    audioSource1->clip = BackGroundMusic;
    audioSource1->loop = true;
    // A fade-out leaves the source at volume 0, so a fresh start has to raise it again.
    audioSource1->SetVolume(1);
    audioSource1->Play();
    acted = true;
  } else if (name == "PauseBackGroundMusic" && withMusic) {
    audioSource1->Pause();
    acted = true;
  } else if (name == "UnPauseBackGroundMusic" && withMusic) {
    audioSource1->UnPause();
    acted = true;
  } else if (name == "FadeInBackGroundMusic" && on) {
    audioSource1->SetVolume(0);
    audioSource1->Play();
    Tweens::Volume(audioSource1, 1, 2);
    // The fade from 0 to 1 takes 2 seconds; without a music clip the request is traced as silent.
    acted = BackGroundMusic.set();
  } else if (name == "FadeOutBackGroundMusic" && on) {
    Tweens::Volume(audioSource1, 0, 4);
    acted = true;
  } else if (name == "StopSound" && on) {
    audioSource1->Stop();
    acted = true;
  }
  Engine::get().trace().emit("bgm", acted ? name : name + " silent");
}

void PlayBGM::BackGroundMusicVolumeChange(float volume) {
  // Sets the same volume the fades drive, apart from the mix that follows the player's setting.
  if (audioSource1) audioSource1->SetVolume(volume);
}

void PlayBGM::Register() {
  TypeBuilder<PlayBGM>("PlayBGM")
      .field("audioSource1", &PlayBGM::audioSource1)
      .field("BackGroundMusic", &PlayBGM::BackGroundMusic)
      .done();
}

}  // namespace er
