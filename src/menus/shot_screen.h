// Screenshots while the Space key is held (one file a frame) or one a press of F12, numbered on across scenes
// after the files already saved, by the device where it keeps the player's files.
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/process_state.h"

namespace er {

class ShotScreen : public Component {
 public:
  static inline ShotScreen* instance = nullptr;
  static inline ProcessStatic<int> count{0};         // screenshots taken in this process
  static inline ProcessStatic<int> _lastNumber{-1};  // number of the newest file; -1 until the folder has been read

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  // The highest N of the files named screenshotN.png among `files` (0 for none).
  static int HighestNumber(const std::vector<std::string>& files);
  static void Register();

 private:
  void Take();
};

}  // namespace er
