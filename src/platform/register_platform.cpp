// Registers the platform's own components.
#include "platform/register_platform.h"

#include "platform/audio.h"
#include "platform/process_state.h"
#include "platform/registry.h"
#include "platform/text_table.h"
#include "platform/video.h"

namespace er {
void RegisterPlatformComponents() {
  TypeBuilder<AudioSource>("AudioSource").field("clip", &AudioSource::clip).field("loop", &AudioSource::loop).done();
  VideoPlayer::Register();
  OnProcessReset([] { TextTable::ResetLoaded(); });
}
}  // namespace er
