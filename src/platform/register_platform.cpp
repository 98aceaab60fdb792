// Registers the platform's own components and the program-start reset of the platform's services.
#include "platform/register_platform.h"

#include "platform/ads/ad_network.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/main_thread.h"
#include "platform/process_state.h"
#include "platform/registry.h"
#include "platform/settings.h"
#include "platform/text_table.h"
#include "platform/video.h"

namespace er {
void RegisterPlatformComponents() {
  TypeBuilder<AudioSource>("AudioSource").field("clip", &AudioSource::clip).field("loop", &AudioSource::loop).done();
  VideoPlayer::Register();
  OnProcessReset([] {
    TextTable::resetLoaded();
    Settings::Reset();
    ads::AdNetwork::reset();
    MainThread::setWaitForWork(false);
    Engine::get().setInternetReachable(true);
  });
}
}  // namespace er
