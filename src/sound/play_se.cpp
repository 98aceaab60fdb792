// Effects are dispatched by name; every request is traced, with "silent" when nothing is heard.
#include "sound/play_se.h"

#include "platform/engine.h"
#include "platform/player_settings.h"
#include "platform/registry.h"
#include "platform/singleton.h"
#include "sound/volume_control.h"

namespace er {

// Looks up an effect by name and plays the clip at the same index, while two reserved names stop
// the source at once or after a short fade. Awake must fetch the audio source before it is tied to
// the effects volume. The effects switch in VolumeControl gates both paths, but requests with a
// name are traced even when muted.
void PlaySE::Awake() {
  audioSource = gameObject().GetComponent<AudioSource>();
  ClaimSingleton(instance, this, true);
  if (instance == this) FollowVolumeSetting(this, audioSource, PlayerSettings::kEffectsVolume);
}

void PlaySE::OnDestroy() {
  PlayerSettings::StopListening(this);
  ReleaseSingleton(instance, this);
}

void PlaySE::PlaySound(const std::string& name) {
  if (name.empty()) return;  // a target without a sound name asks for nothing
  auto& trace = Engine::get().trace();
  if (name == "FadeOutSE" || name == "StopSound") {
    const bool acts = VolumeControl::isVolumeOn && audioSource;
    trace.emit("se", acts ? name : name + " silent");
    if (!acts) return;
    if (name == "StopSound") StopAll();
    else StartRoutine(FadeOutAndStopSE());
    return;
  }
  for (std::size_t i = 0; i < kSoundEffectNames.size(); ++i) {
    if (kSoundEffectNames[i] != name) continue;
    const bool heard = VolumeControl::isVolumeOn && clips[i].set() && audioSource;
    // The index pairs name and clip: "MoveSound" is entry 3, so it plays clips[3].
    trace.emit("se", heard ? name : name + " silent");
    if (heard) audioSource->PlayOneShot(clips[i]);
    return;
  }
  trace.emit("se", name + " silent");
}

void PlaySE::StopAll() { audioSource->Stop(); }

Routine PlaySE::FadeOutAndStopSE() {
  Tweens::Volume(audioSource, 0, 0.5f);
  // The wait matches the 0.5 second fade. Volume returns to 1 only after the stop, or later
  // effects would stay inaudible.
  co_await Wait(0.5);
  StopAll();
  audioSource->SetVolume(1);
}

void PlaySE::Register() {
  TypeBuilder<PlaySE> b("PlaySE");
  for (std::size_t i = 0; i < kSoundEffectNames.size(); ++i) {
    // The index is captured by value, so each loader keeps its own clip slot after the loop ends.
    b.custom(std::string(kSoundEffectNames[i]), "sound file",
             [i](PlaySE& p, const nlohmann::json& v, LoadContext&) { return fields::setClip(p.clips[i], v); });
  }
  b.done();
}

}  // namespace er
