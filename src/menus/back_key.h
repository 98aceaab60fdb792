// The back key (Escape on the desktop, the phone's Back): it closes the panel on top, or opens the menu when
// none is open; on the title it asks before quitting. Which panels, in which order, is scene data.
#pragma once

#include <vector>

#include "platform/component.h"

namespace er {

class BackKey : public Component {
 public:
  // Pairs, topmost first: while Panels[i] is shown, Back taps CloseButtons[i].
  std::vector<SceneObject*> Panels;
  std::vector<SceneObject*> CloseButtons;
  // Shown boards that close with a tap anywhere (a typed remark): Back taps the screen for them.
  std::vector<SceneObject*> PressPanels;
  SceneObject* OpenButton = nullptr;  // tapped when nothing is open (the menu button)
  SceneObject* OpenPanel = nullptr;   // shown when nothing is open and there is no button (the quit question)

  void Update() override;
  static void Register();

  // Whether the back key went down in this frame.
  static bool Pressed();
};

// The yes button of the quit question.
class QuitGame : public Component {
 public:
  void OnClick();
  static void Register();
};

// The no button of the quit question: the title stays.
class CloseQuitPanel : public Component {
 public:
  SceneObject* QuitPanel = nullptr;
  void OnClick();
  static void Register();
};

}  // namespace er
