// Registers the platform's own components.
#include "platform/register_platform.h"

#include "platform/audio.h"
#include "platform/registry.h"

namespace er {
void RegisterPlatformComponents() {
  TypeBuilder<AudioSource>("AudioSource").field("clip", &AudioSource::clip).field("loop", &AudioSource::loop).done();
}
}  // namespace er
