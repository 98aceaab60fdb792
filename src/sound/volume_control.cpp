// The three switches: each flips its flags and swaps its on/off pictures.
#include "sound/volume_control.h"

#include "platform/audio.h"
#include "platform/player_settings.h"
#include "platform/registry.h"
#include "sound/play_bgm.h"
#include "sound/play_se.h"

namespace er {

// Flips static flags that PlaySE and PlayBGM read before they act, and shows the matching picture
// of each on/off pair. The effects and music switches also write the opening flag, so it holds the
// result of whichever switch was used last. FollowVolumeSetting is separate: it scales a source by
// the player's setting and leaves the flags alone.
void VolumeControl::VolumeChange() {
  const bool wasOn = isVolumeOn;
  isVolumeOn = !wasOn;
  isOpeningVolumeOn = !wasOn;
  ShowObject(SE_OFF, wasOn);
  ShowObject(SE_ON, !wasOn);
}

void VolumeControl::BGMVolumeChange() {
  if (isBGMVolumeOn) {
    // The stop must come before the flag is cleared, because PlayBGM ignores requests while music
    // is off.
    if (PlayBGM::instance) PlayBGM::instance->PlaySound("StopSound");
    isBGMVolumeOn = false;
    isOpeningVolumeOn = false;
    ShowObject(BGM_OFF, true);
    ShowObject(BGM_ON, false);
  } else {
    isBGMVolumeOn = true;
    isOpeningVolumeOn = true;
    ShowObject(BGM_OFF, false);
    ShowObject(BGM_ON, true);
    // Here the flag is already on, so the request gets through and the music restarts.
    if (PlayBGM::instance) PlayBGM::instance->PlaySound("BackGroundMusic");
  }
}

void VolumeControl::OpeningVolumeChange() {
  if (isOpeningVolumeOn) {
    if (PlayBGM::instance) PlayBGM::instance->PlaySound("StopSound");
    if (PlaySE::instance) PlaySE::instance->PlaySound("StopSound");
    isVolumeOn = isBGMVolumeOn = isOpeningVolumeOn = false;
    ShowObject(SoundOff, true);
    ShowObject(SoundOn, false);
  } else {
    // Switching on sets all three flags but requests no music.
    isVolumeOn = isBGMVolumeOn = isOpeningVolumeOn = true;
    ShowObject(SoundOff, false);
    ShowObject(SoundOn, true);
  }
}

void FollowVolumeSetting(const void* owner, AudioSource* source, const char* key) {
  if (!source) return;
  // The key is copied because the listener outlives this call.
  const std::string k = key;
  auto apply = [source, k] {
    // A setting of 80 gives a mix of 0.8; a key other than the music one reads the effects volume.
    source->SetMix(
        float(k == PlayerSettings::kMusicVolume ? PlayerSettings::MusicVolume() : PlayerSettings::EffectsVolume()) /
        100.f);
  };
  // Applied once now, so the source has the right mix before any change is reported.
  apply();
  PlayerSettings::Listen(owner, [apply, k](const std::string& changed) {
    if (changed == k) apply();
  });
}

void VolumeControl::Register() {
  TypeBuilder<VolumeControl>("VolumeControl")
      .field("SE_ON", &VolumeControl::SE_ON)
      .field("SE_OFF", &VolumeControl::SE_OFF)
      .field("BGM_ON", &VolumeControl::BGM_ON)
      .field("BGM_OFF", &VolumeControl::BGM_OFF)
      .field("SoundOn", &VolumeControl::SoundOn)
      .field("SoundOff", &VolumeControl::SoundOff)
      .method("VolumeChange", &VolumeControl::VolumeChange)
      .method("BGMVolumeChange", &VolumeControl::BGMVolumeChange)
      .method("OpeningVolumeChange", &VolumeControl::OpeningVolumeChange)
      .done();
}

}  // namespace er
