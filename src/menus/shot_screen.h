// Screenshots while the Space key is held: one file a frame, numbered on across scenes, saved by the device
// where it keeps the player's files.
#pragma once

#include "platform/component.h"
#include "platform/process_state.h"

namespace er {

class ShotScreen : public Component {
 public:
  static inline ShotScreen* instance = nullptr;
  static inline ProcessStatic<int> count{0};  // screenshots taken in this process

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  static void Register();
};

}  // namespace er
