// Registers the sound components under their scene-file names.
#include "sound/register_sound.h"

#include "sound/play_bgm.h"
#include "sound/play_se.h"
#include "sound/volume_control.h"

namespace er {
void RegisterSoundComponents() {
  PlaySE::Register();
  PlayBGM::Register();
  VolumeControl::Register();
}
}  // namespace er
