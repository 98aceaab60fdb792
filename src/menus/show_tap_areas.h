// Shows, for a moment, where the current view can be tapped: on a long press on empty space, or from the menu.
#pragma once

#include "platform/component.h"

namespace er {

class ShowTapAreas : public Component {
 public:
  SceneObject* Views = nullptr;    // the targets below it are the ones shown (the stage's views)
  SceneObject* Overlay = nullptr;  // the marks are made below it, over the scene
  float ShowSeconds = 2.5f;

  void Update() override;
  // The menu's entry: the menu is closed by its own handler first, then the marks show.
  void Show();
  static void Register();

 private:
  Routine Showing();
  void clear();
  RoutineId _showing;
};

}  // namespace er
