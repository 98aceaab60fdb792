// Files are "screenshot" + number + ".png" in the player's data folder, numbered on after the highest already there.
#include "menus/shot_screen.h"

#include <algorithm>
#include <cctype>

#include "platform/device_services.h"
#include "platform/input.h"
#include "platform/registry.h"
#include "platform/singleton.h"

namespace er {

void ShotScreen::Awake() { ClaimSingleton(instance, this, true); }
void ShotScreen::OnDestroy() { ReleaseSingleton(instance, this); }

void ShotScreen::Update() {
  // Space saves a file every frame it is held; F12 one a press.
  if (Input::GetKey("space") || Input::GetKeyDown("f12")) Take();
}

void ShotScreen::Take() {
  ++count;
  // The player's earlier screenshots stay: the folder is read once, numbering goes on after its highest file.
  if (_lastNumber < 0) _lastNumber = HighestNumber(ScreenshotFiles());
  ++_lastNumber;
  SaveScreenshot("screenshot" + std::to_string(_lastNumber) + ".png");
}

int ShotScreen::HighestNumber(const std::vector<std::string>& files) {
  static const std::string prefix = "screenshot", suffix = ".png";
  int highest = 0;
  for (const std::string& f : files) {
    if (f.size() <= prefix.size() + suffix.size() || f.compare(0, prefix.size(), prefix) != 0 ||
        f.compare(f.size() - suffix.size(), suffix.size(), suffix) != 0)
      continue;
    const std::string digits = f.substr(prefix.size(), f.size() - prefix.size() - suffix.size());
    if (digits.size() > 9 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
      continue;
    highest = std::max(highest, std::stoi(digits));
  }
  return highest;
}

void ShotScreen::Register() { TypeBuilder<ShotScreen>("ShotScreen").done(); }

}  // namespace er
