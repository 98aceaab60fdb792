// Turns pointer presses, drags and releases (in scene units) into the engine's presses and clicks,
// memo strokes and the focus of text input fields.
#pragma once

#include <functional>

#include "platform/window/draw_list.h"

namespace er {

class PointerRouter {
 public:
  // Called when the focused input field changes (null: none); the window starts or stops text input.
  std::function<void(SceneObject* field)> onFocusChange;

  void down(Vec2 p, const DrawList& list);
  void move(Vec2 p, const DrawList& list);
  void up(Vec2 p, const DrawList& list);
  // Forgets objects that are no longer shown (they may be gone); call once per frame with its list.
  void validate(const DrawList& list);
  // Counts how long a press on nothing tappable has been held; at kLongPressSeconds it becomes a long press.
  void tick(double seconds);
  static constexpr double kLongPressSeconds = 0.6;
  static constexpr float kLongPressSlack = 30;  // scene units the finger may wander

  // The button held down under the pointer (drawn with its pressed look).
  const SceneObject* pressed() const { return pressed_; }
  SceneObject* focusedField() const { return field_; }
  void setFocus(SceneObject* field);

 private:
  SceneObject* pressed_ = nullptr;
  SceneObject* canvas_ = nullptr;
  SceneObject* field_ = nullptr;
  Vec2 canvasCentre_;
  bool emptyPress_ = false;  // a press on nothing tappable is held
  Vec2 emptyAt_;
  double emptyHeld_ = 0;
};

// Adds typed text to an input field (its label holds the text).
void TypeInto(SceneObject& field, const std::string& utf8);
// Removes the last character of an input field's text.
void EraseInField(SceneObject& field);

}  // namespace er
