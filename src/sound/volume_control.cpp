// The three switches: each flips its flags and swaps its on/off pictures.
#include "sound/volume_control.h"

#include "platform/audio.h"
#include "platform/player_settings.h"
#include "platform/registry.h"
#include "sound/play_bgm.h"
#include "sound/play_se.h"

namespace er {

namespace {
void show(SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void VolumeControl::VolumeChange() {
  const bool wasOn = isVolumeOn;
  isVolumeOn = !wasOn;
  isOpeningVolumeOn = !wasOn;
  show(SE_OFF, wasOn);
  show(SE_ON, !wasOn);
}

void VolumeControl::BGMVolumeChange() {
  if (isBGMVolumeOn) {
    if (PlayBGM::instance) PlayBGM::instance->PlaySound("StopSound");
    isBGMVolumeOn = false;
    isOpeningVolumeOn = false;
    show(BGM_OFF, true);
    show(BGM_ON, false);
  } else {
    isBGMVolumeOn = true;
    isOpeningVolumeOn = true;
    show(BGM_OFF, false);
    show(BGM_ON, true);
    if (PlayBGM::instance) PlayBGM::instance->PlaySound("BackGroundMusic");
  }
}

void VolumeControl::OpeningVolumeChange() {
  if (isOpeningVolumeOn) {
    if (PlayBGM::instance) PlayBGM::instance->PlaySound("StopSound");
    if (PlaySE::instance) PlaySE::instance->PlaySound("StopSound");
    isVolumeOn = isBGMVolumeOn = isOpeningVolumeOn = false;
    show(SoundOff, true);
    show(SoundOn, false);
  } else {
    isVolumeOn = isBGMVolumeOn = isOpeningVolumeOn = true;
    show(SoundOff, false);
    show(SoundOn, true);
  }
}

void FollowVolumeSetting(const void* owner, AudioSource* source, const char* key) {
  if (!source) return;
  const std::string k = key;
  auto apply = [source, k] {
    source->SetMix(float(k == PlayerSettings::kMusicVolume ? PlayerSettings::MusicVolume() : PlayerSettings::EffectsVolume()) / 100.f);
  };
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
