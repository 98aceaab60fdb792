// One place for the frontends (the window's focus events, the simulator's `app` command) to report the app's state.
#include "platform/app_lifecycle.h"

#include "platform/ads/ad_network.h"
#include "platform/engine.h"

namespace er {

void AppToBackground() {
  auto& e = Engine::get();
  if (e.paused()) return;
  // Told before the clock stops; the SDK's subscribers hear it on the main loop once the app is back.
  ads::AdNetwork::notifyAppState(ads::AppState::Background);
  e.audio().pauseAll();
  e.setPaused(true);
  e.trace().emit("app", "paused");
}

void AppToForeground() {
  auto& e = Engine::get();
  if (!e.paused()) return;
  e.setPaused(false);
  e.audio().resumeAll();
  e.trace().emit("app", "resumed");
  ads::AdNetwork::notifyAppState(ads::AppState::Foreground);
}

bool AppInBackground() { return Engine::get().paused(); }

}  // namespace er
