// Files are "screenshot" + count + ".png" in the player's data folder; the first is screenshot1.png.
#include "menus/shot_screen.h"

#include "platform/device_services.h"
#include "platform/input.h"
#include "platform/registry.h"
#include "platform/singleton.h"

namespace er {

void ShotScreen::Awake() { ClaimSingleton(instance, this, true); }
void ShotScreen::OnDestroy() { ReleaseSingleton(instance, this); }

void ShotScreen::Update() {
  if (!Input::GetKey("space")) return;
  ++count;
  SaveScreenshot("screenshot" + std::to_string(count) + ".png");
}

void ShotScreen::Register() { TypeBuilder<ShotScreen>("ShotScreen").done(); }

}  // namespace er
