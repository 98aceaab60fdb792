// A click is a press and a release on the same handler, as on a phone; strokes follow a drag on a canvas.
#include "platform/window/pointer_router.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/window/text_wrap.h"

namespace er {

// Presses, drags and releases are matched to scene objects through the DrawList passed in. down()
// notes whether a canvas, a click target, an input field or nothing lies under the pointer; move()
// extends the stroke, tick() times a hold on nothing, and up() queues a click if the target is
// still the pressed one. Object pointers are kept between calls, so validate() has to drop the
// stale ones as lists change.
void PointerRouter::down(Vec2 p, const DrawList& list) {
  Input::pressNextFrame();
  const DrawItem* top = list.topmostAt(p);
  canvas_ = nullptr;
  if (top && top->obj->canvas) {
    canvas_ = top->obj;
    canvasCentre_ = {top->rect.cx, top->rect.cy};
    canvas_->canvas->strokes.push_back({{p.x - canvasCentre_.x, p.y - canvasCentre_.y}});
  }
  pressed_ = list.clickTargetAt(p);
  setFocus(top && top->obj->isInputField ? top->obj : nullptr);
  // Reads field_, so setFocus() has to come first.
  emptyPress_ = !pressed_ && !canvas_ && !field_;
  emptyAt_ = p;
  emptyHeld_ = 0;
}

void PointerRouter::tick(double seconds) {
  if (!emptyPress_) return;
  emptyHeld_ += seconds;
  if (emptyHeld_ < kLongPressSeconds) return;
  Input::longPressNextFrame();
  emptyPress_ = false;  // once a press
}

void PointerRouter::move(Vec2 p, const DrawList& list) {
  // The wander is the sum of both axes: 20 across and 10 up still holds, 20 and 11 ends the press.
  if (emptyPress_ && std::abs(p.x - emptyAt_.x) + std::abs(p.y - emptyAt_.y) > kLongPressSlack) emptyPress_ = false;
  if (!canvas_ || !list.contains(canvas_)) return;
  auto& stroke = canvas_->canvas->strokes.back();
  const Vec2 local{p.x - canvasCentre_.x, p.y - canvasCentre_.y};
  // Points closer than a couple of units add nothing visible.
  const Vec2 last = stroke.back();
  // Measured squared from the last kept point, so a slow drag adds up: an offset of (1, 1) gives 2
  // and is skipped, (2, 0) gives 4 and is kept.
  if ((local.x - last.x) * (local.x - last.x) + (local.y - last.y) * (local.y - last.y) >= 4.f) stroke.push_back(local);
}

void PointerRouter::up(Vec2 p, const DrawList& list) {
  if (canvas_) move(p, list);
  canvas_ = nullptr;
  emptyPress_ = false;
  SceneObject* target = list.clickTargetAt(p);
  if (target && target == pressed_) Engine::get().queueClick(target, target->path());
  pressed_ = nullptr;
}

void PointerRouter::validate(const DrawList& list) {
  if (pressed_ && !list.contains(pressed_)) pressed_ = nullptr;
  if (canvas_ && !list.contains(canvas_)) canvas_ = nullptr;
  // Goes through setFocus() so that onFocusChange hears of the loss.
  if (field_ && !list.contains(field_)) setFocus(nullptr);
}

void PointerRouter::setFocus(SceneObject* field) {
  if (field == field_) return;
  field_ = field;
  if (onFocusChange) onFocusChange(field_);
}

void TypeInto(SceneObject& field, const std::string& utf8) {
  if (!field.label) field.label = Label{"", 40, {0, 0, 0, 1}, "left"};
  field.label->text += utf8;
}

void EraseInField(SceneObject& field) {
  if (field.label) EraseLastCharacter(field.label->text);
}

}  // namespace er
